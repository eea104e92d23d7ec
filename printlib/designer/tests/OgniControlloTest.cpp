// Every control of every property dialog sets its own keys and the page draws what it set:
// for one object of each kind of the sample documents, the dialog the designer opens on it
// is walked as it shows, and each control through which a value is set is changed alone, as
// a user does (typing, clicking, a chooser answered), then OK. The command string changes in
// the keys that control sets, stated below per control, and nowhere else; the object drawn
// by the engine differs from before, in the colour chosen where a colour was chosen, which
// the dialog's preview showed too. A control with no row here fails, so one added later
// gets its row.
#include "ControlliDeiDialoghi.h"
#include "RigheControlli.h"
#include "UsoControlli.h"
#include "DispatchComandi.h"
#include "OggettiCampione.h"
#include "Risponditore.h"
#include "EstraiValore.h"
#include "ProprietaSelezionati.h"
#include "TipiModelloOspite.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"
#include "platform/tests/LetturaPdf.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

bool ChiaveVertice(const QString &k)
{
    static const QRegularExpression v(QStringLiteral("^[xy][0-9]+$"));
    return v.match(k).hasMatch();
}

class OgniControllo : public DialogoDiProva
{
protected:
    void SetUp() override
    {
        DialogoDiProva::SetUp();
        file = ImmagineRossa(dir);
        ASSERT_FALSE(file.isEmpty());
    }
    // The object alone drawn by the engine on a white A4 page at 96 dpi, as the preview at 100 %.
    QImage Disegno(const QString &tipo, const QString &stringa)
    {
        return DisegnoSolo(cls, tipo, stringa, nullptr);
    }
    // Page 1 printed to a PDF and read back at 96 dpi.
    QImage Carta()
    {
        QPrinter &p = cls.dati().stampante;
        p.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = dir.filePath(QStringLiteral("carta.pdf"));
        QFile::remove(pdf);
        p.setOutputFileName(pdf);
        if (!StampaPagine(cls, 1, 1))
            return {};
        const QString base = dir.filePath(QStringLiteral("carta"));
        LetturaPdf::Esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"),
                                                        QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                                        QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
        return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }
    QTemporaryDir dir;
    QString file; // a red picture
};

// Pixels near pure red (a PDF's picture is resampled).
int Rossi(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            n += qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
        }
    return n;
}

TEST_F(OgniControllo, CiascunControlloImpostaLeSueChiaviESiDisegna)
{
    ScelteDiProva();
    const QList<OggettoCampione> oggetti = UnoPerTipo();
    ASSERT_GT(oggetti.size(), 30);
    int provati = 0;
    for (const OggettoCampione &o : oggetti) {
        cls.TipoDocumento(o.tipoDocumento);
        if (!cls.tipoObjModel() || cls.tipoObjModel()->isEmpty())
            RegistraTipiModelloOspite(cls);
        // What the object draws from: the objects a label array copies, the columns a row grid ruled.
        const QString compagno = o.tipo == QLatin1String("Array Etichette") ? QStringLiteral("Testo")
            : o.tipo == QLatin1String("Impostazioni Righe")                 ? QStringLiteral("Campo Colonna")
                                                                            : QString();
        const QString stringaCompagno = o.tipo == QLatin1String("Array Etichette")
            ? QStringLiteral("|Testo=Etichetta|x1=12|y1=95|Carattere=DejaVu Sans|Altezza=12,00|Col=0|")
            : QStringLiteral("|Campo=Descrizione|x1=20|x2=120|Y=87|Carattere=DejaVu Sans|Altezza=10,00|Col=0|DX=1|"
                             "NCar=30|");
        const auto prepara = [&] {
            Comandi().clear();
            Comandi().append(ClsComandi(o.tipo, o.stringa));
            if (!compagno.isEmpty())
                Comandi().append(ClsComandi(compagno, stringaCompagno));
            prompts.messaggi.clear();
            prompts.nomiFile = {file};
        };
        // The controls as the dialog shows on this object.
        QStringList nomi;
        QString classe;
        prepara();
        {
            Risponditore r({[&](QDialog &d) {
                classe = QString::fromLatin1(d.metaObject()->className());
                if (const QString png = qEnvironmentVariable("QUADREL_GRAB_DIR"); !png.isEmpty())
                    d.grab().save(png + QStringLiteral("/OgniControllo_%1_%2.png").arg(o.tipoDocumento, o.tipo));
                for (const ControlloDialogo &c : ControlliDiValore(d))
                    nomi.append(c.nome);
            }});
            if (!ApriProprietaOggetto(cls, 1, o.tipo, o.stringa))
                continue;
        }
        const QImage prima = Disegno(o.tipo, o.stringa);
        for (const QString &nome : nomi) {
            SCOPED_TRACE(qPrintable(o.origine + QStringLiteral(": ") + o.tipo + QStringLiteral(", ") + classe
                                    + QStringLiteral(" ") + nome + QStringLiteral(" — ") + o.stringa));
            const Riga *riga = RigaDi(classe, o.tipo, nome);
            prepara();
            QString etichetta;
            UsoControllo uso;
            bool azione = false;
            Risponditore r({[&](QDialog &d) {
                QWidget *w = d.findChild<QWidget *>(nome);
                if (!w)
                    return;
                etichetta = EtichettaControllo(w, d);
                if (!riga)
                    return;
                azione = true;
                uso = UsaControllo(d, w, nome, *riga, file);
                d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
            }});
            ASSERT_TRUE(ApriProprietaOggetto(cls, 1, o.tipo, o.stringa));
            if (!riga) {
                ADD_FAILURE() << "nessuna riga per il controllo \"" << qPrintable(etichetta) << "\"";
                continue;
            }
            ASSERT_TRUE(azione);
            ++provati;
            const QString attesa = QString::fromUtf8(riga->etichetta);
            if (attesa.endsWith(QLatin1Char('*'))) {
                EXPECT_TRUE(etichetta.startsWith(attesa.chopped(1))) << qPrintable(etichetta);
            } else {
                EXPECT_EQ(etichetta, attesa);
            }
            EXPECT_EQ(r.rifiutati, 0) << qPrintable(prompts.ultimoTesto());
            if (riga->messaggio) {
                EXPECT_EQ(prompts.ultimoTesto(), QString::fromUtf8(riga->messaggio));
            } else {
                EXPECT_TRUE(prompts.messaggi.isEmpty()) << qPrintable(prompts.ultimoTesto());
            }
            ASSERT_EQ(Comandi().size(), compagno.isEmpty() ? 1 : 2);
            const QString dopo = Comandi().at(0).StringaComando;
            // The keys the control sets, with their values.
            const QHash<QString, QString> chiavi = ChiaviAttese(*riga, uso, file);
            const auto impostata = [&chiavi](const QString &k) {
                return chiavi.contains(k) || (ChiaveVertice(k) && chiavi.contains(k.left(1) + QLatin1Char('*')));
            };
            // Every other key stands as it stood, in its order.
            CoppieChiave restoPrima, restoDopo;
            for (const auto &kv : CoppieDi(o.stringa))
                if (!impostata(kv.first))
                    restoPrima.append(kv);
            for (const auto &kv : CoppieDi(dopo))
                if (!impostata(kv.first))
                    restoDopo.append(kv);
            EXPECT_EQ(restoDopo, restoPrima) << qPrintable(dopo);
            // The keys set read as stated (the first of a key that stands twice, as readers take it).
            bool cambia = false;
            for (auto it = chiavi.cbegin(); it != chiavi.cend(); ++it) {
                if (it.key().endsWith(QLatin1Char('*')))
                    continue;
                const QString letto = clsEstrai_Valore(QLatin1Char('|') + it.key() + QLatin1Char('='), dopo);
                const QString stava = clsEstrai_Valore(QLatin1Char('|') + it.key() + QLatin1Char('='), o.stringa);
                if (it.value() != QLatin1String("*")) {
                    EXPECT_EQ(letto, it.value()) << qPrintable(it.key() + QStringLiteral(" in ") + dopo);
                }
                cambia = cambia || !StessoValore(letto, stava);
            }
            if (riga->attese == QLatin1String("nVert=*|x*=*|y*=*"))
                cambia = true;
            if (!cambia) {
                // The value set is the one the object held: nothing changes.
                EXPECT_EQ(dopo.toStdString(), o.stringa.toStdString());
                continue;
            }
            EXPECT_NE(dopo, o.stringa);
            // A key no renderer reads; an object that draws nothing (a date without its text).
            if (!riga->disegnato || (riga->nonDisegnatoSe && o.stringa.contains(QString::fromUtf8(riga->nonDisegnatoSe)))
                || PixelDelColore(prima, qRgb(255, 255, 255)) == prima.width() * prima.height())
                continue;
            const QImage ora = Disegno(o.tipo, dopo);
            EXPECT_NE(ora, prima) << "disegnato come prima";
            if (chiavi.values().contains(QString::number(Scelto)) || chiavi.values().contains(QStringLiteral("3.448.850"))) {
                EXPECT_GT(PixelDelColore(ora, SceltoRgb), PixelDelColore(prima, SceltoRgb)) << "il colore scelto non si vede sulla pagina";
                if (uso.anteprima >= 0) {
                    EXPECT_GT(uso.anteprima, 0) << "il colore scelto non si vede nell'anteprima";
                }
            }
            if (chiavi.value(QStringLiteral("Campitura")) == QLatin1String("8") || chiavi.contains(QStringLiteral("Percorso"))) {
                EXPECT_GT(PixelDelColore(ora, qRgb(255, 0, 0)), 100) << "l'immagine non si vede sulla pagina";
                EXPECT_GT(Rossi(Carta()), 100) << "l'immagine non si vede sul PDF";
            }
        }
    }
    EXPECT_GT(provati, 200);
}

} // namespace
