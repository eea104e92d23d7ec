// Every box of every style dialog, found at run time: each one-line box the user can type in
// is marked with what it takes (a measure, a count or a text); each box that takes a number
// keeps the limits table at its limit, one past it, at 1E300 and with letters, and says so
// at the box as the number is typed. Every dialog shows its caption whole on a 1366x768
// screen, and the button its boxes' Enter leads to is pressed by Enter.
#include "DocumentoDimostrativo.h"
#include "FinestraDiProva.h"
#include "Risponditore.h"
#include "CoordVert.h"
#include "FileModello.h"
#include "LimitiValori.h"
#include "ProprietaSelezionati.h"
#include "StiliPredefiniti.h"
#include "TipiModelloOspite.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Oggetto
{
    QString tipo;
    QString stringa;
    QString tipoDocumento;
};

// One object of each kind of the host's demonstration document and of the test template and
// document, with the document type it comes from.
QList<Oggetto> UnoPerTipo()
{
    QList<Oggetto> oggetti;
    QSet<QString> visti;
    const auto raccogli = [&](const QList<std::shared_ptr<ClsPagina>> &pagine, const QString &tipoDocumento) {
        for (const auto &p : pagine)
            for (const ClsComandi &c : p->Comandi) {
                const QString chiave = tipoDocumento.left(7) + QLatin1Char('/') + c.NomeComando;
                if (c.NomeComando != QLatin1String("New Page") && !visti.contains(chiave)) {
                    visti.insert(chiave);
                    oggetti.append({c.NomeComando, c.StringaComando, tipoDocumento});
                }
            }
    };
    const std::optional<QList<DocumentoCampione>> documenti = DocumentiCampione();
    if (!documenti)
        return {};
    for (const DocumentoCampione &d : *documenti)
        raccogli(d.pagine, d.tipoDocumento);
    return oggetti;
}

// The boxes of a dialog the user can type in, in a fixed order.
QList<QLineEdit *> Caselle(QDialog &d)
{
    QList<QLineEdit *> r;
    for (QLineEdit *b : d.findChildren<QLineEdit *>())
        if (b->isVisibleTo(&d) && b->isEnabled() && !b->isReadOnly() && !b->parentWidget()->inherits("QComboBox"))
            r.append(b);
    return r;
}

// The boxes whose lower edge is their own, by dialog, the object's kind (its start; empty
// for every kind) and box: the least value taken and the next one below, refused. A width
// is 0 or more, a picture's size above 0, a count of labels, rows, characters a line holds or
// a column prints at least 1, a label pitch 0 or more.
struct Proprio
{
    const char *dialogo, *tipo, *casella;
    const char *minimo, *sotto, *limiti;
};
const Proprio Propri[] = {
    {"TipoLinea", "", "Text1", "0", "-0,01", "da 0 a 100000"},
    {"TipoLinea", "Impostazioni Righe", "Text13", "1", "0", "da 1 a 32767"},
    {"TipoSuperficie", "", "Text1", "0", "-0,01", "da 0 a 100000"},
    {"TipoModulo_CasellaTesto", "", "Text5", "0", "-0,01", "da 0 a 100000"},
    {"TipoModulo_CasellaTesto", "", "Text6", "0", "-0,01", "da 0 a 100000"},
    {"TipoTesto", "Immagine", "Text5", "0,01", "0", "maggiore di 0, fino a 100000"},
    {"TipoTesto", "Immagine", "Text6", "0,01", "0", "maggiore di 0, fino a 100000"},
    {"TipoTesto", "Testo Esteso", "Text8", "1", "0", "da 1 a 32767"},
    // An extended text's line spacing (whole millimetres): each line below the one before, or
    // all at one place.
    {"TipoTesto", "Testo Esteso", "Text2", "0", "-1", "da 0 a 100000"},
    {"TipoTesto", "Array Etichette", "Text3", "1", "0", "da 1 a 32767"},
    {"TipoTesto", "Array Etichette", "Text5", "1", "0", "da 1 a 32767"},
    {"TipoTesto", "Array Etichette", "Text4", "0", "-0,01", "da 0 a 100000"},
    {"TipoTesto", "Array Etichette", "Text6", "0", "-0,01", "da 0 a 100000"},
    {"TipoTesto", "Campo Colonna", "Text7", "1", "0", "da 1 a 32767"},
    // The characters of a barcode's field: at least one.
    {"TipoCodBarre", "Codice a Barre", "Text8", "1", "0", "da 1 a 32767"},
};

// The box's own row of that table, if it has one.
const Proprio *ProprioDi(const QString &classe, const QString &tipo, const QString &casella)
{
    for (const Proprio &p : Propri)
        if (classe == QLatin1String(p.dialogo) && tipo.startsWith(QLatin1String(p.tipo))
            && casella == QLatin1String(p.casella))
            return &p;
    return nullptr;
}

// The range a box's mark and OK's refusal give.
QString LimitiAttesi(const Proprio *proprio, Grandezza g)
{
    return proprio ? QString::fromUtf8(proprio->limiti)
           : g == Grandezza::Conteggio ? QStringLiteral("da -32767 a 32767")
                                       : QStringLiteral("da -100000 a 100000");
}

// The kind of object a way to a dialog opens (empty for the vertex editors).
QString TipoDellaVia(const QString &via)
{
    return via.section(QStringLiteral(" / "), 1).remove(QStringLiteral(" (due)"));
}

using Azione = Risponditore::Azione;

class CaselleDialoghi : public DialogoDiProva
{
protected:
    // A way to a dialog: `apri` opens it, letting `azione` act on it, and says what the
    // page's command was before (empty when the dialog edits none).
    struct Via
    {
        QString nome;
        std::function<void(const Azione &)> apri;
    };

    // The dialog of each kind, for one object and for two alike; then the two vertex editors.
    QList<Via> Vie()
    {
        QList<Via> vie;
        for (const Oggetto &o : UnoPerTipo()) {
            for (const bool due : {false, true}) {
                vie.append({o.tipoDocumento + QStringLiteral(" / ") + o.tipo + (due ? QStringLiteral(" (due)") : QString()),
                            [this, o, due](const Azione &azione) {
                                Prepara(o, due ? 2 : 1);
                                Risponditore r({azione});
                                if (due)
                                    ApriProprietaSelezionati(cls, 1);
                                else
                                    ApriProprietaOggetto(cls, 1, o.tipo, o.stringa);
                            }});
                if (o.tipo == QLatin1String("Polilinea") && !due)
                    // The line dialog's own vertex editor, from its "edit vertex" button on the
                    // first vertex: both boxes hold a coordinate, so only the box tried decides.
                    vie.append({QStringLiteral("vertice di una polilinea"), [this, o](const Azione &azione) {
                                    Prepara(o, 1);
                                    // The editor opens inside the answer to the line dialog: its own
                                    // answerer takes it.
                                    Risponditore r({[azione](QDialog &d) {
                                        Risponditore interno({azione});
                                        if (auto *l = d.findChild<QListWidget *>(QStringLiteral("List1_0"));
                                            l && l->count() > 0)
                                            QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                                                              l->visualItemRect(l->item(0)).center());
                                        if (auto *b = d.findChild<QPushButton *>(QStringLiteral("Command3")))
                                            b->click();
                                    }});
                                    ApriProprietaOggetto(cls, 1, o.tipo, o.stringa);
                                }});
            }
        }
        vie.append({QStringLiteral("vertice di una superficie"), [](const Azione &azione) {
                        QWidget chiamante;
                        auto *x = new QListWidget(&chiamante);
                        x->setObjectName(QStringLiteral("List1_0"));
                        auto *y = new QListWidget(&chiamante);
                        y->setObjectName(QStringLiteral("List1_1"));
                        RichiestaVertice q;
                        q.titolo = QStringLiteral("Coordinate Vertici Rettangolo");
                        q.cornice = QStringLiteral("Inserisci Vertice dopo il N.4");
                        q.pulsante = QStringLiteral("Registra");
                        q.x = QStringLiteral("10");
                        q.y = QStringLiteral("20");
                        q.elenco = ElencoVertici::Vertici;
                        Risponditore r({azione});
                        ApriDialogoVertici(&chiamante, q);
                    }});
        return vie;
    }

    void Prepara(const Oggetto &o, int quanti)
    {
        cls.TipoDocumento(o.tipoDocumento);
        if (!cls.tipoObjModel() || cls.tipoObjModel()->isEmpty())
            RegistraTipiModelloOspite(cls);
        Comandi().clear();
        for (int i = 0; i < quanti; ++i) {
            Comandi().append(ClsComandi(o.tipo, o.stringa));
            if (quanti > 1)
                Comandi().last().StatoComando = QStringLiteral("Selezionato");
        }
    }
    QStringList Stringhe()
    {
        QStringList r;
        for (const ClsComandi &c : Comandi())
            r << c.StringaComando;
        return r;
    }
};

TEST_F(CaselleDialoghi, OgniCasellaNumericaTieneLaTabellaDeiLimiti)
{
    struct Caso
    {
        const char *nome;
        std::function<QString(Grandezza)> testo;
        bool fuori;     // a number beyond the limits: marked at the box, refused by OK naming box and bounds
        bool rifiutato; // OK leaves the dialog open and the objects as they were
    };
    const auto limite = [](Grandezza g) {
        return g == Grandezza::Conteggio ? QString::number(ConteggioMassimo) : QString::number(qint64(MisuraMassima));
    };
    const auto oltre = [](Grandezza g) {
        return g == Grandezza::Conteggio ? QString::number(ConteggioMassimo + 1)
                                         : QString::number(qint64(MisuraMassima) + 1);
    };
    // The refused cases first, all in one showing of the dialog; the limit last, as OK may
    // then close it.
    const Caso casi[] = {
        {"oltre il limite", oltre, true, true},
        {"dieci volte il limite", [&](Grandezza g) { return limite(g) + QLatin1Char('0'); }, true, true},
        {"1E300", [](Grandezza) { return QStringLiteral("1E300"); }, true, true},
        {"-1E300", [](Grandezza) { return QStringLiteral("-1E300"); }, true, true},
        {"lettere", [](Grandezza) { return QStringLiteral("abc"); }, false, true},
        {"al limite", limite, false, false},
    };
    int caselleProvate = 0;
    QSet<QString> dialoghiProvati;
    for (const Via &via : Vie()) {
        SCOPED_TRACE(qPrintable(via.nome));
        // What the dialog's boxes take, by their place among its boxes.
        QList<std::pair<QString, std::optional<Grandezza>>> caselle;
        QString titolo, classe;
        via.apri([&](QDialog &d) {
            titolo = d.windowTitle();
            classe = QString::fromLatin1(d.metaObject()->className());
            for (QLineEdit *b : Caselle(d)) {
                EXPECT_TRUE(CasellaMarcata(b)) << qPrintable(d.windowTitle() + QStringLiteral(": ") + b->objectName())
                                               << " takes no marked quantity";
                caselle.append({b->objectName(), GrandezzaCasella(b)});
            }
            d.reject();
        });
        const QStringList prima = Stringhe();
        for (qsizetype i = 0; i < caselle.size(); ++i) {
            if (!caselle.at(i).second)
                continue;
            const Grandezza g = *caselle.at(i).second;
            ++caselleProvate;
            dialoghiProvati.insert(titolo);
            SCOPED_TRACE(qPrintable(titolo + QStringLiteral(": ") + caselle.at(i).first));
            // A box that takes less than its quantity gives its own range.
            const QString limiti = LimitiAttesi(ProprioDi(classe, TipoDellaVia(via.nome), caselle.at(i).first), g);
            const auto messaggio = [&](const QString &valore) {
                return QStringLiteral("Il valore %1 è fuori dai limiti ammessi (%2).").arg(valore, limiti);
            };
            via.apri([&](QDialog &d) {
                QLineEdit *b = Caselle(d).value(i);
                ASSERT_NE(b, nullptr);
                // The window's activation, which hides a tip, comes first.
                EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
                // The captions the user reads in the dialog: the refusal names the box by one of them.
                QStringList didascalie;
                for (const QLabel *l : d.findChildren<QLabel *>())
                    if (l->isVisibleTo(&d))
                        didascalie << l->text().simplified();
                for (const QLineEdit *l : d.findChildren<QLineEdit *>())
                    if (l->isVisibleTo(&d) && l->isReadOnly())
                        didascalie << l->text().simplified();
                for (const Caso &c : casi) {
                    SCOPED_TRACE(c.nome);
                    const QString valore = c.testo(g);
                    // Typed key by key, as a user does: the box keeps every character.
                    b->clear();
                    b->setFocus();
                    QTest::keyClicks(b, valore);
                    EXPECT_EQ(b->text(), valore);
                    EXPECT_EQ(CasellaFuoriLimiti(b), c.fuori);
                    if (c.fuori) {
                        // Said at the box as it is typed.
                        EXPECT_TRUE(QTest::qWaitFor(
                            [&] { return QToolTip::isVisible() && QToolTip::text() == messaggio(valore); },
                            5000))
                            << QToolTip::text().toStdString();
                    }
                    prompts.messaggi.clear();
                    d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
                    QStringList testi;
                    for (const auto &m : prompts.messaggi)
                        testi << m.testo;
                    // OK names the box's own range, as its mark does: a count of labels is
                    // refused as "da 1 a 32767", not as any 16-bit number.
                    const QString fuori = messaggio(valore);
                    if (c.rifiutato) {
                        EXPECT_TRUE(d.isVisible());
                        EXPECT_FALSE(testi.isEmpty());
                        EXPECT_EQ(Stringhe(), prima);
                    }
                    if (c.fuori) {
                        ASSERT_FALSE(testi.isEmpty());
                        const QString &m = testi.first();
                        EXPECT_TRUE(m.endsWith(fuori)) << qPrintable(m);
                        // The box named by a caption of the dialog.
                        const QString nome = m.section(QLatin1Char('"'), 1, 1);
                        EXPECT_TRUE(m.startsWith(QStringLiteral("Casella \"")) && !nome.isEmpty()
                                    && std::any_of(didascalie.cbegin(), didascalie.cend(),
                                                   [&](const QString &t) { return t.startsWith(nome); }))
                            << qPrintable(m + QStringLiteral(" / ") + didascalie.join(QStringLiteral(" | ")));
                    } else {
                        EXPECT_FALSE(std::any_of(testi.cbegin(), testi.cend(),
                                                 [&](const QString &t) { return t.contains(fuori); }))
                            << qPrintable(testi.join(QStringLiteral(" / ")));
                    }
                    if (!d.isVisible())
                        break;
                }
                d.reject();
            });
        }
    }
    EXPECT_GT(caselleProvate, 60);
    // The dialogs the issue named: the line dialog, both vertex editors, the dimension line's.
    for (const char *t : {"Proprietà Linea Selezionata", "Coordinate Vertici Polilinea", "Coordinate Vertici Rettangolo",
                          "Proprietà Quota Selezionata", "Proprietà Casella di Testo Selezionata",
                          "Proprietà Testo Esteso Selezionato"})
        EXPECT_TRUE(dialoghiProvati.contains(QString::fromUtf8(t))) << t;
}

// Every box of every dialog that takes a number, at both edges of its own range and one past
// each: the box shows red, its tip giving its range, exactly when OK refuses the value and keeps
// the dialog open with the box selected; a value OK takes closes the dialog. A measure takes
// -100000 to 100000 (mm, points or degrees), a count -32767 to 32767 (a 16-bit whole number,
// either sign), unless the box takes less (the table below).
TEST_F(CaselleDialoghi, IlSegnoDellaCasellaEIlRifiutoDiOkConcordanoAiDueEstremi)
{
    struct Caso
    {
        const char *nome;
        QString valore;
        bool fuori;
    };
    int caselleProvate = 0, propriProvati = 0, derivati = 0;
    for (const Via &via : Vie()) {
        SCOPED_TRACE(qPrintable(via.nome));
        const QString tipo = TipoDellaVia(via.nome);
        QList<std::pair<QString, std::optional<Grandezza>>> caselle;
        QString classe;
        via.apri([&](QDialog &d) {
            classe = QString::fromLatin1(d.metaObject()->className());
            for (QLineEdit *b : Caselle(d))
                caselle.append({b->objectName(), GrandezzaCasella(b)});
            d.reject();
        });
        for (qsizetype i = 0; i < caselle.size(); ++i) {
            if (!caselle.at(i).second)
                continue;
            const Grandezza g = *caselle.at(i).second;
            const bool conteggio = g == Grandezza::Conteggio;
            ++caselleProvate;
            const Proprio *proprio = ProprioDi(classe, tipo, caselle.at(i).first);
            propriProvati += proprio ? 1 : 0;
            const QString limiti = LimitiAttesi(proprio, g);
            const Caso casi[] = {
                {"sotto il limite inferiore",
                 proprio ? QString::fromUtf8(proprio->sotto) : conteggio ? u"-32768"_s : u"-100001"_s, true},
                {"al limite inferiore",
                 proprio ? QString::fromUtf8(proprio->minimo) : conteggio ? u"-32767"_s : u"-100000"_s, false},
                {"al limite superiore", conteggio ? u"32767"_s : u"100000"_s, false},
                {"oltre il limite superiore", conteggio ? u"32768"_s : u"100001"_s, true},
            };
            for (const Caso &c : casi) {
                SCOPED_TRACE(qPrintable(caselle.at(i).first + QStringLiteral(" = ") + c.valore));
                bool rosso = false, aperto = false, selezionata = false;
                QString titolo, suggerimento;
                prompts.messaggi.clear();
                // A position off the sheet is asked about: confirmed.
                prompts.risposte = QList<Risposta>(8, Risposta::Si);
                via.apri([&](QDialog &d) {
                    titolo = d.windowTitle();
                    QLineEdit *b = Caselle(d).value(i);
                    ASSERT_NE(b, nullptr);
                    b->clear();
                    b->setFocus();
                    QTest::keyClicks(b, c.valore);
                    rosso = CasellaFuoriLimiti(b);
                    suggerimento = b->toolTip();
                    d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
                    aperto = d.isVisible();
                    selezionata = d.focusWidget() == b;
                    d.reject();
                });
                prompts.risposte.clear();
                SCOPED_TRACE(qPrintable(titolo));
                EXPECT_EQ(rosso, c.fuori);
                if (rosso) {
                    EXPECT_EQ(suggerimento,
                              QStringLiteral("Il valore %1 è fuori dai limiti ammessi (%2).").arg(c.valore, limiti));
                }
                // A value the box takes may still make one worked out with the other boxes
                // unfit (a text box's far corner, a dimension's measured value, a column's edges,
                // a barcode's code cut to its count of characters): refused for that, which the
                // box alone cannot show.
                const QString ultimo = prompts.ultimoTesto();
                if (aperto && !rosso
                    && (ultimo.contains(u"x1+L ="_s) || ultimo.contains(u"y1+H ="_s)
                        || ultimo.startsWith(u"Casella \"Quota ("_s) || ultimo.contains(u"Deve essere Minore di"_s)
                        || ultimo.startsWith(u"Il codice "_s))) {
                    ++derivati;
                    continue;
                }
                // Refused: said, and the box selected for the user to put right.
                EXPECT_EQ(aperto, rosso) << qPrintable(ultimo);
                if (aperto) {
                    EXPECT_FALSE(prompts.messaggi.isEmpty());
                    EXPECT_TRUE(selezionata) << qPrintable(prompts.ultimoTesto());
                }
            }
        }
    }
    EXPECT_GT(caselleProvate, 60);
    // Each box of the table met in a dialog, by one object or two.
    EXPECT_GE(propriProvati, int(std::size(Propri)));
    // The refusals of derived values above are few: the boxes' own ranges are the rule.
    EXPECT_LT(derivati, caselleProvate);
}

// A text box whose position and size pass one by one but whose frame would reach beyond the
// limits: refused at the dialog, naming the derived measure.
TEST_F(CaselleDialoghi, LaCorniceDellaCasellaRestaNeiLimiti)
{
    const QString s = QStringLiteral("|Tabella=T|Campo=C|Valore=|x1=20|y1=20|L=50|H=8|Angolo=0|NCar=0|SpaceCar=0|"
                                     "Carattere=Arial|Altezza=10|Col=0|Grassetto=False|Sottolineato=False|"
                                     "Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|");
    struct Caso
    {
        const char *l, *h, *angolo;
        const char *derivata; // null: taken
    };
    const Caso casi[] = {
        {"99980", "8", "0", nullptr},      {"99981", "8", "0", "x1+L = 100001"},
        {"99999", "8", "0", "x1+L = 100019"}, {"50", "99981", "0", "y1+H = 100001"},
        {"50", "99999", "90", "x1+L = 100019"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.l + std::string(" ") + c.h + " " + c.angolo);
        Comandi().clear();
        Comandi().append(ClsComandi(QStringLiteral("Casella di Testo"), s));
        prompts.messaggi.clear();
        bool aperto = false;
        Risponditore r({[&](QDialog &d) {
            d.findChild<QLineEdit *>(QStringLiteral("Text5"))->setText(QString::fromUtf8(c.l));
            d.findChild<QLineEdit *>(QStringLiteral("Text6"))->setText(QString::fromUtf8(c.h));
            d.findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QString::fromUtf8(c.angolo));
            if (c.derivata)
                GuidaDialoghi::RifiutoAtteso(&d);
            d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
            aperto = d.isVisible();
        }});
        ApriProprietaOggetto(cls, 1, QStringLiteral("Casella di Testo"), s);
        EXPECT_EQ(aperto, c.derivata != nullptr);
        if (c.derivata) {
            EXPECT_TRUE(prompts.ultimoTesto().startsWith(MessaggioFuoriLimiti(QString::fromUtf8(c.derivata), Grandezza::Misura)))
                << prompts.ultimoTesto().toStdString();
            EXPECT_EQ(Comandi().at(0).StringaComando, s);
        }
        // The reader and the paste refuse the same string.
        QString scritta = s;
        scritta.replace(QStringLiteral("|L=50|"), QStringLiteral("|L=%1|").arg(QString::fromUtf8(c.l)));
        scritta.replace(QStringLiteral("|H=8|"), QStringLiteral("|H=%1|").arg(QString::fromUtf8(c.h)));
        scritta.replace(QStringLiteral("|Angolo=0|"), QStringLiteral("|Angolo=%1|").arg(QString::fromUtf8(c.angolo)));
        EXPECT_EQ(ValoreFuoriLimiti(QStringLiteral("Casella di Testo"), scritta).has_value(), c.derivata != nullptr)
            << scritta.toStdString();
    }
}

TEST_F(CaselleDialoghi, OgniDialogoMostraIlTitoloEInvioPremeIlPulsante)
{
    int pulsanti = 0;
    // A button that opens the font or colour chooser: cancelled.
    ImpostaSceltaCarattere([](QWidget *, const BloccoCarattere &) { return std::optional<BloccoCarattere>(); });
    ImpostaSceltaColore([](QWidget *, qint32) { return std::optional<qint32>(); });
    for (const Via &via : Vie()) {
        SCOPED_TRACE(qPrintable(via.nome));
        via.apri([&](QDialog &d) {
            SCOPED_TRACE(qPrintable(d.windowTitle()));
            // The caption in the title bar's bold face, with room for the icon and the buttons.
            QFont f = d.font();
            f.setBold(true);
            EXPECT_GE(d.width(), QFontMetrics(f).horizontalAdvance(d.windowTitle()) + 100) << d.width();
            EXPECT_LE(d.frameGeometry().width(), 1366);
            EXPECT_LE(d.frameGeometry().height(), 768);
            // Enter walks from the first box to a button, and presses it there.
            const QList<QLineEdit *> caselle = Caselle(d);
            if (caselle.isEmpty())
                return;
            // The dialog's own focus, which does not depend on the window having been activated
            // by the time the test gets it (under a loaded run it may not be yet).
            d.activateWindow();
            (void)QTest::qWaitForWindowActive(&d);
            QWidget *w = caselle.first();
            w->setFocus();
            for (int passi = 0; passi < 30 && !qobject_cast<QAbstractButton *>(w); ++passi) {
                QTest::keyClick(w, Qt::Key_Return);
                QWidget *dopo = d.focusWidget();
                if (!dopo || dopo == w)
                    break;
                w = dopo;
            }
            auto *b = qobject_cast<QAbstractButton *>(w);
            if (!b)
                return; // the chain ends in a box that keeps Enter
            ++pulsanti;
            QSignalSpy premuto(b, &QAbstractButton::clicked);
            const bool visibile = d.isVisible();
            Risponditore altri; // any dialog the button opens is cancelled
            QTest::keyClick(b, Qt::Key_Return);
            EXPECT_TRUE(premuto.count() == 1 || (visibile && !d.isVisible())) << qPrintable(b->text());
        });
    }
    EXPECT_GT(pulsanti, 10);
}

} // namespace
