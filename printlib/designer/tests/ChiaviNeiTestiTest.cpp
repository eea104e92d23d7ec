// A key is matched whole wherever the designer reads or rewrites a command string: a text
// value that holds "x1=…", "Col=…" and every other key of its object comes back from a
// dialog's OK and from a paste byte for byte, and the key changed is written in its own place.
#include "OggettiCampione.h"
#include "Risponditore.h"
#include "ProprietaSelezionati.h"
#include "TipiModelloOspite.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The keys of each kind whose value is a text the user writes freely.
QStringList ChiaviDiTesto(const QString &tipo)
{
    if (tipo == QLatin1String("Testo") || tipo == QLatin1String("Testo Esteso")
        || tipo == QLatin1String("Titolo Documento"))
        return {QStringLiteral("Testo")};
    if (tipo == QLatin1String("Casella di Testo"))
        return {QStringLiteral("Valore"), QStringLiteral("Tabella"), QStringLiteral("Campo")};
    if (tipo == QLatin1String("Immagine"))
        return {QStringLiteral("Percorso")};
    return {};
}

QString Unisci(const CoppieChiave &coppie)
{
    QString s = QStringLiteral("|");
    for (const auto &[k, v] : coppie)
        s += k + QLatin1Char('=') + v + QLatin1Char('|');
    return s;
}

// `stringa` with the value of `chiave` set to `testo`, every other key as it stands.
QString ConTesto(const QString &stringa, const QString &chiave, const QString &testo)
{
    CoppieChiave c = CoppieDi(stringa);
    for (auto &kv : c)
        if (kv.first == chiave)
            kv.second = testo;
    return Unisci(c);
}

// A text holding every other key of the object with the value the object gives it, so that
// a rewrite of "key=value" anywhere in the string would find it in the text too.
QString TestoConLeChiavi(const QString &stringa, const QString &chiaveTesto)
{
    QStringList parti;
    for (const auto &[k, v] : CoppieDi(stringa))
        if (k != chiaveTesto)
            parti.append(k + QLatin1Char('=') + v);
    return parti.join(QLatin1Char(' '));
}

struct Caso
{
    OggettoCampione oggetto;
    QString chiave; // the text key
    QString stringa; // the object with its text holding the keys
};

class ChiaviNeiTesti : public DialogoDiProva
{
protected:
    // Every sample object with a free text, once per text key, the text holding its keys. A
    // picture's path names a file that exists, the keys in its name.
    QList<Caso> Casi()
    {
        QList<Caso> casi;
        for (const OggettoCampione &o : UnoPerTipo())
            for (const QString &k : ChiaviDiTesto(o.tipo)) {
                if (!o.stringa.contains(QLatin1Char('|') + k + QLatin1Char('=')))
                    continue;
                QString testo = TestoConLeChiavi(o.stringa, k);
                if (k == QLatin1String("Percorso")) {
                    testo = dir.filePath(testo + QStringLiteral(".bmp"));
                    QImage img(4, 4, QImage::Format_RGB32);
                    img.fill(Qt::blue);
                    EXPECT_TRUE(img.save(testo, "BMP")) << qPrintable(testo);
                }
                casi.append({o, k, ConTesto(o.stringa, k, testo)});
            }
        return casi;
    }
    void Prepara(const Caso &c)
    {
        cls.TipoDocumento(c.oggetto.tipoDocumento);
        if (!cls.tipoObjModel() || cls.tipoObjModel()->isEmpty())
            RegistraTipiModelloOspite(cls);
        Comandi().clear();
        Comandi().append(ClsComandi(c.oggetto.tipo, c.stringa));
        prompts.messaggi.clear();
    }
    QTemporaryDir dir;
};

// The position box of the dialogs that edit a text: the one whose label the user reads as "Pos. X".
QLineEdit *CasellaX(QDialog &d)
{
    for (QLineEdit *b : d.findChildren<QLineEdit *>())
        if (b->isVisible() && b->isEnabled() && NomeCasellaDialogo(b, &d) == QLatin1String("Pos. X"))
            return b;
    return nullptr;
}

TEST_F(ChiaviNeiTesti, IlTestoTornaDalDialogoComeEraELaChiaveAlSuoPosto)
{
    const QList<Caso> casi = Casi();
    QSet<QString> tipi;
    for (const Caso &c : casi)
        tipi.insert(c.oggetto.tipo);
    EXPECT_EQ(tipi.size(), 5) << qPrintable(QStringList(tipi.cbegin(), tipi.cend()).join(QStringLiteral(", ")));
    ImpostaSceltaCarattere([](QWidget *, const BloccoCarattere &a) -> std::optional<BloccoCarattere> {
        BloccoCarattere c = a;
        c.nome = QStringLiteral("Courier New");
        c.dimensione = a.dimensione + 3;
        c.colore = a.colore == 255 ? 16711680 : 255;
        c.grassetto = !a.grassetto;
        return c;
    });
    const QStringList chiaviCarattere{QStringLiteral("Carattere"), QStringLiteral("Altezza"), QStringLiteral("Col"),
                                      QStringLiteral("Grassetto"), QStringLiteral("Sottolineato"),
                                      QStringLiteral("Barrato"), QStringLiteral("Corsivo")};
    for (const Caso &c : casi) {
        SCOPED_TRACE(qPrintable(c.oggetto.origine + QStringLiteral(" ") + c.oggetto.tipo + QStringLiteral(" ")
                                + c.stringa));
        // Untouched: every byte stays.
        Prepara(c);
        {
            Risponditore r({[](QDialog &d) { d.findChild<QPushButton *>(QStringLiteral("Command1"))->click(); }});
            ASSERT_TRUE(ApriProprietaOggetto(cls, 1, c.oggetto.tipo, c.stringa));
            EXPECT_EQ(r.rifiutati, 0) << qPrintable(prompts.ultimoTesto());
            EXPECT_EQ(Comandi().at(0).StringaComando.toStdString(), c.stringa.toStdString());
        }
        // A new position: x1 changes in its place, the text and every other key stay.
        Prepara(c);
        {
            bool trovata = false;
            Risponditore r({[&](QDialog &d) {
                if (QLineEdit *x = CasellaX(d)) {
                    trovata = true;
                    x->selectAll();
                    QTest::keyClicks(x, QStringLiteral("47,5"));
                }
                d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
            }});
            ASSERT_TRUE(ApriProprietaOggetto(cls, 1, c.oggetto.tipo, c.stringa));
            EXPECT_TRUE(trovata);
            EXPECT_EQ(r.rifiutati, 0) << qPrintable(prompts.ultimoTesto());
            CoppieChiave attese = CoppieDi(c.stringa);
            for (auto &kv : attese)
                if (kv.first == QLatin1String("x1"))
                    kv.second = QStringLiteral("47,5");
            EXPECT_EQ(Comandi().at(0).StringaComando.toStdString(), Unisci(attese).toStdString());
        }
        // Another font: the font keys change where they stand, the text with them in it stays.
        Prepara(c);
        {
            bool carattere = false;
            Risponditore r({[&](QDialog &d) {
                for (QPushButton *b : d.findChildren<QPushButton *>())
                    if (b->text() == QLatin1String("Carattere") && b->isVisible() && b->isEnabled()) {
                        carattere = true;
                        b->click();
                    }
                d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
            }});
            ASSERT_TRUE(ApriProprietaOggetto(cls, 1, c.oggetto.tipo, c.stringa));
            EXPECT_EQ(r.rifiutati, 0) << qPrintable(prompts.ultimoTesto());
            if (!carattere)
                continue;
            const CoppieChiave prima = CoppieDi(c.stringa), dopo = CoppieDi(Comandi().at(0).StringaComando);
            ASSERT_GE(dopo.size(), prima.size()) << qPrintable(Comandi().at(0).StringaComando);
            for (qsizetype i = prima.size(); i < dopo.size(); ++i)
                EXPECT_TRUE(chiaviCarattere.contains(dopo.at(i).first)) << qPrintable(dopo.at(i).first);
            for (qsizetype i = 0; i < prima.size(); ++i) {
                EXPECT_EQ(dopo.at(i).first, prima.at(i).first);
                if (!chiaviCarattere.contains(prima.at(i).first)) {
                    EXPECT_EQ(dopo.at(i).second.toStdString(), prima.at(i).second.toStdString())
                        << qPrintable(prima.at(i).first);
                }
            }
            EXPECT_NE(Comandi().at(0).StringaComando, c.stringa);
        }
    }
}

// Two such objects selected together (the dialog of several objects, which replaces keys in
// the stored strings): another font changes the font keys in their places, each text stays.
TEST_F(ChiaviNeiTesti, IlTestoTornaDalDialogoDiPiuOggetti)
{
    ImpostaSceltaCarattere([](QWidget *, const BloccoCarattere &a) -> std::optional<BloccoCarattere> {
        BloccoCarattere c = a;
        c.nome = QStringLiteral("Courier New");
        c.colore = 255;
        return c;
    });
    const QStringList chiaviCarattere{QStringLiteral("Carattere"), QStringLiteral("Altezza"), QStringLiteral("Col"),
                                      QStringLiteral("Grassetto"), QStringLiteral("Sottolineato"),
                                      QStringLiteral("Barrato"), QStringLiteral("Corsivo")};
    int cambiati = 0;
    for (const Caso &c : Casi()) {
        SCOPED_TRACE(qPrintable(c.oggetto.tipo + QStringLiteral(" ") + c.stringa));
        Prepara(c);
        Comandi().append(ClsComandi(c.oggetto.tipo, c.stringa));
        for (ClsComandi &k : Comandi())
            k.StatoComando = QStringLiteral("Selezionato");
        Risponditore r(QList<Risponditore::Azione>(4, [](QDialog &d) {
            for (QPushButton *b : d.findChildren<QPushButton *>())
                if (b->text() == QLatin1String("Carattere") && b->isVisible() && b->isEnabled())
                    b->click();
            d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        }));
        ApriProprietaSelezionati(cls, 1);
        EXPECT_EQ(r.rifiutati, 0) << qPrintable(prompts.ultimoTesto());
        for (const ClsComandi &k : Comandi()) {
            const CoppieChiave prima = CoppieDi(c.stringa), dopo = CoppieDi(k.StringaComando);
            ASSERT_EQ(dopo.size(), prima.size()) << qPrintable(k.StringaComando);
            for (qsizetype i = 0; i < prima.size(); ++i) {
                EXPECT_EQ(dopo.at(i).first, prima.at(i).first);
                if (!chiaviCarattere.contains(prima.at(i).first)) {
                    EXPECT_EQ(dopo.at(i).second.toStdString(), prima.at(i).second.toStdString())
                        << qPrintable(prima.at(i).first);
                }
            }
            cambiati += k.StringaComando != c.stringa;
        }
    }
    EXPECT_GT(cambiati, 4);
}

// "Incolla Appunti" of objects whose texts hold the words of the clipboard's own form
// ("Pagina:", "Oggetto:", "Specifica:") and every key of the object, a position beyond the
// limits among them: each pasted string is the one copied, byte for byte.
TEST_F(ChiaviNeiTesti, LIncollaPrendeOgniStringaIntera)
{
    const QString linea = QStringLiteral("|x1=20,000|y1=20,000|x2=120,000|y2=60,000|Col=0|TipoCont=0|SpesCont=0,5|");
    const QList<Caso> casi = Casi();
    ASSERT_FALSE(casi.isEmpty());
    for (const Caso &c : casi) {
        if (c.chiave == QLatin1String("Percorso"))
            continue; // a path: a paste from another session names it as it stands
        const QString testo = QStringLiteral("Pagina:3 Oggetto:Linea Specifica:x1=999999 ")
            + TestoConLeChiavi(c.stringa, c.chiave) + QStringLiteral(" Oggetto:Testo");
        const QString stringa = ConTesto(c.stringa, c.chiave, testo);
        SCOPED_TRACE(qPrintable(c.oggetto.tipo + QStringLiteral(" ") + stringa));
        Prepara(c);
        Comandi().clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("Pagina:2 Oggetto:") + c.oggetto.tipo
                                              + QStringLiteral(" Specifica:") + stringa
                                              + QStringLiteral(" Oggetto:Linea Specifica:") + linea
                                              + QLatin1Char(' '));
        cls.IncollaAppunti();
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << qPrintable(prompts.ultimoTesto());
        ASSERT_EQ(Comandi().size(), 2);
        EXPECT_EQ(Comandi().at(0).NomeComando, c.oggetto.tipo);
        EXPECT_EQ(Comandi().at(0).StringaComando.toStdString(), stringa.toStdString());
        EXPECT_EQ(Comandi().at(1).NomeComando, QStringLiteral("Linea"));
        EXPECT_EQ(Comandi().at(1).StringaComando.toStdString(), linea.toStdString());
    }
}

} // namespace
