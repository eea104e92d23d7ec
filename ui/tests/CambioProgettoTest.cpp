// Changing project and leaving the program with the input windows open: each window with
// edits not yet recorded asks its own question before "Esci", "Nuovo" and "Apri"; a
// window kept open keeps its toggle pressed; after "Nuovo" and "Apri" every box of every
// input window shows the project now open, nothing of the one before.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "ProgrammaAvviato.h"
#include "core/FileProgetto.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "loads/windows/sovraccarichi.h"
#include "platform/SettingsStore.h"
#include "ui/Vincolo.h"
#include "ui/cargeom.h"
#include "ui/frmMain.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace {

const QString kUscire = u"\nSalvare le modifiche apportate prima di Uscire?"_s;
const QString kProseguire = u"\nRegistrare le modifiche apportate prima di proseguire?"_s;

// The input windows that hold edits between their records, with the menu command that
// opens each, its toggle, the start of its question, an edit and whether a record holds it.
struct FinestraInput
{
    const char *nome;
    const char *menu;
    Toggle toggle;
    QString avviso;
    std::function<void()> modifica;                       // an edit, not recorded
    std::function<bool(const ModOrvantoSL &)> registrata; // the record holds it
};

const std::vector<FinestraInput> &FinestreInput()
{
    static const std::vector<FinestraInput> elenco = {
        {"geometry", "mnuGeom", Toggle::Geometria,
         u"Attenzione!\nLe caratteristiche geometriche non sono state registrate. "_s,
         [] {
             cargeom &g = *cargeom::istanza();
             g.TxtLuce->selectAll();
             QTest::keyClicks(g.TxtLuce, u"6,1"_s);
         },
         [](const ModOrvantoSL &p) { return p.LuceSolaio == 6.1f; }},
        {"constraint", "mnuVincolo", Toggle::Vincolo, u"Attenzione!\nL'Ipotesi di Vincolo non è stata registrata. "_s,
         [] { Vincolo::istanza()->Option2->click(); }, [](const ModOrvantoSL &p) { return Numero(p.TipoVincolo) == 2; }},
        {"loads", "mnuCarichi", Toggle::Carichi, u"Attenzione!\nL'Analisi dei Carichi non è stata registrata. "_s,
         [] { sovraccarichi::istanza()->chkPerm[5]->click(); },
         [](const ModOrvantoSL &p) { return p.SelPermanenti.value(5) == 1; }},
    };
    return elenco;
}

// Every box of a window by its objectName: text, tick, choice, and whether it is enabled.
QMap<QString, QString> Caselle(const QWidget *radice)
{
    QMap<QString, QString> viste;
    const auto metti = [&](const QWidget *w, const QString &stato) {
        const QString nome = w->objectName();
        if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_")))
            return;
        QString chiave = nome;
        for (int k = 2; viste.contains(chiave); ++k)
            chiave = nome + u"#"_s + QString::number(k);
        viste[chiave] = stato + (w->isEnabled() ? QString() : u" (disabilitata)"_s);
    };
    for (const QLineEdit *e : radice->findChildren<QLineEdit *>())
        metti(e, u"\""_s + e->text() + u"\""_s);
    for (const QAbstractButton *b : radice->findChildren<QAbstractButton *>())
        if (b->isCheckable())
            metti(b, b->isChecked() ? u"scelta"_s : u"non scelta"_s);
    for (const QComboBox *c : radice->findChildren<QComboBox *>())
        metti(c, QString::number(c->currentIndex()) + u" "_s + c->currentText());
    // A label as it reads: the blanks of a caption written at design time do not count.
    for (const QLabel *l : radice->findChildren<QLabel *>())
        metti(l, u"etichetta \""_s + l->text().simplified() + u"\""_s);
    return viste;
}

// The boxes of a modal window that `apri` shows; the window is closed without a change.
QMap<QString, QString> CaselleModale(const std::function<void()> &apri)
{
    QMap<QString, QString> viste;
    QTimer guarda;
    guarda.setInterval(0);
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        if (QWidget *m = QApplication::activeModalWidget()) {
            guarda.stop();
            viste = Caselle(m);
            m->close();
        }
    });
    guarda.start();
    apri();
    guarda.stop();
    return viste;
}

class CambioProgettoTest : public ProgrammaAvviato
{
protected:
    void SetUp() override
    {
        ProgrammaAvviato::SetUp();
        file = percorso("solaio.ORX");
        ASSERT_TRUE(QFile::copy(kEsempio, file));
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        altro = percorso("altro.ORX");
        ModOrvantoSL p = suDisco(file);
        p.LuceSolaio = 3.3f;
        scrivi(altro, p);
    }

    // The project stored in a file, read with no window involved.
    static ModOrvantoSL suDisco(const QString &percorsoFile)
    {
        FinestreAssenti nessuna;
        const SostituzioneFinestre sostituzione(nessuna);
        const ModOrvantoSL prima = Prog;
        Prog.PercorsoProgetto = percorsoFile;
        EXPECT_TRUE(LeggiProgetto()) << percorsoFile.toStdString();
        ModOrvantoSL letto = Prog;
        Prog = prima;
        return letto;
    }
    static void scrivi(const QString &percorsoFile, const ModOrvantoSL &p)
    {
        QFile f(percorsoFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(ScriviDatiProgetto(f, p, VersioneFileProgetto()));
    }
    static QByteArray contenuto(const QString &percorsoFile)
    {
        QFile f(percorsoFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Ends the program without questions, its windows not reopened at the next start.
    void chiudi()
    {
        if (frmMain::isLoaded()) {
            Prog.ProgettoModificato = 0;
            for (const Toggle t : {Toggle::Geometria, Toggle::Vincolo, Toggle::Carichi})
                Finestre().ScriviModificato(t, 0);
            frmMain::instance().close();
            QApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int i = 0; i < NumeroToggle; ++i)
            SaveSetting(TitoloProgramma, "CheckAttivi", QString::number(i), "NO");
        prompts.messaggi.clear();
        prompts.risposte.clear();
        prompts.nomiFile.clear();
        prompts.dialoghi.clear();
    }

    QStringList domande() const
    {
        QStringList testi;
        for (const auto &m : prompts.messaggi)
            testi << m.testo;
        return testi;
    }

    QString file, altro;
};

// Every input window that holds edits, met by each command with each answer: the window
// asks first ("Esci" of exiting, "Nuovo" and "Apri" of recording before going on);
// "Annulla" stops the command and keeps the edit, "No" drops it, "Sì" records it, so that
// the project question that follows saves it.
TEST_F(CambioProgettoTest, EachInputWindowAsksBeforeEachCommand)
{
    enum class Comando
    {
        Esci,
        Nuovo,
        Apri
    };
    const struct
    {
        const char *nome;
        Comando comando;
    } comandi[] = {{"Esci", Comando::Esci}, {"Nuovo", Comando::Nuovo}, {"Apri", Comando::Apri}};
    const struct
    {
        const char *nome;
        Risposta risposta;
    } risposte[] = {{"Annulla", Risposta::Annulla}, {"No", Risposta::No}, {"Si", Risposta::Si}};
    const QByteArray originale = contenuto(file);

    for (const FinestraInput &f : FinestreInput())
        for (const auto &c : comandi)
            for (const auto &r : risposte) {
                SCOPED_TRACE(std::string(f.nome) + " / " + c.nome + " / " + r.nome);
                QFile::remove(file);
                {
                    QFile g(file);
                    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
                    g.write(originale);
                }
                frmMain &w = avvia(file);
                ASSERT_FALSE(f.registrata(Prog));
                esegui(w, f.menu);
                f.modifica();
                ASSERT_EQ(Finestre().LeggiModificato(f.toggle), 1);
                ASSERT_EQ(Prog.ProgettoModificato, 0);

                prompts.messaggi.clear();
                prompts.rispondi(r.risposta);
                if (r.risposta == Risposta::Si)
                    prompts.rispondi(Risposta::Si); // the project question: save
                if (c.comando == Comando::Apri)
                    prompts.nomeFile(altro);
                switch (c.comando) {
                case Comando::Esci:
                    w.close();
                    QApplication::processEvents();
                    break;
                case Comando::Nuovo: esegui(w, "mnuNuovo"); break;
                case Comando::Apri: esegui(w, "mnuApri"); break;
                }

                const QStringList testi = domande();
                ASSERT_FALSE(testi.isEmpty());
                EXPECT_EQ(testi[0], f.avviso + (c.comando == Comando::Esci ? kUscire : kProseguire));
                EXPECT_EQ(prompts.messaggi[0].pulsanti, Pulsanti::SiNoAnnulla);
                if (r.risposta == Risposta::Annulla) {
                    EXPECT_EQ(testi.size(), 1);
                    EXPECT_TRUE(prompts.dialoghi.isEmpty());
                    ASSERT_TRUE(frmMain::isLoaded());
                    EXPECT_EQ(Prog.PercorsoProgetto, file);
                    EXPECT_EQ(Finestre().LeggiModificato(f.toggle), 1); // open, the edit kept
                    EXPECT_FALSE(f.registrata(Prog));
                    EXPECT_EQ(contenuto(file), originale);
                } else {
                    const bool salvata = r.risposta == Risposta::Si;
                    EXPECT_EQ(testi.size(), salvata ? 2 : 1) << testi.join(u" | "_s).toStdString();
                    if (salvata && testi.size() > 1) {
                        EXPECT_TRUE(testi.last().startsWith(u"Salvare le modifiche al "_s));
                    }
                    EXPECT_EQ(f.registrata(suDisco(file)), salvata);
                    if (!salvata) {
                        EXPECT_EQ(contenuto(file), originale);
                    }
                    switch (c.comando) {
                    case Comando::Esci: EXPECT_FALSE(frmMain::isLoaded()); break;
                    case Comando::Nuovo: EXPECT_EQ(Prog.PercorsoProgetto, SenzaNome); break;
                    case Comando::Apri: EXPECT_EQ(Prog.PercorsoProgetto, altro); break;
                    }
                    EXPECT_NE(Finestre().LeggiModificato(f.toggle), 1);
                }
                chiudi();
            }
}

// A side-panel input window kept open by "Annulla" on its close question, asked as its
// toggle was released: the toggle is pressed again, as the window is still there.
TEST_F(CambioProgettoTest, AWindowKeptOpenKeepsItsTogglePressed)
{
    for (const FinestraInput &f : FinestreInput()) {
        SCOPED_TRACE(f.nome);
        frmMain &w = avvia(file);
        QPushButton *toggle = w.Check1(int(f.toggle));
        toggle->click();
        ASSERT_TRUE(toggle->isChecked());
        ASSERT_TRUE(Finestre().LeggiModificato(f.toggle).has_value());
        Finestre().ScriviModificato(f.toggle, 0);
        f.modifica();

        prompts.messaggi.clear();
        prompts.rispondi(Risposta::Annulla);
        toggle->click();
        QApplication::processEvents();
        EXPECT_EQ(domande(), QStringList{f.avviso + kUscire});
        EXPECT_EQ(Finestre().LeggiModificato(f.toggle), 1);
        EXPECT_TRUE(toggle->isChecked());
        chiudi();
    }
}

// ---- What the windows show after "Nuovo" and "Apri" ------------------------------------

// The boxes of every input window: the three side-panel windows, then the modal ones
// (snow and wind from the load window, deflection limits from the geometry window,
// safety factors from the menu), each opened as the user opens it.
QMap<QString, QMap<QString, QString>> TutteLeCaselle(frmMain &w, bool gia)
{
    QMap<QString, QMap<QString, QString>> tutte;
    const auto apri = [&](const char *menu) {
        QAction *a = w.azione(QLatin1String(menu));
        if (!gia)
            a->trigger();
    };
    apri("mnuGeom");
    apri("mnuVincolo");
    apri("mnuCarichi");
    for (const FinestraInput &f : FinestreInput())
        Finestre().ScriviModificato(f.toggle, 0);
    if (cargeom *g = cargeom::istanza())
        tutte[u"cargeom"_s] = Caselle(g);
    if (Vincolo *v = Vincolo::istanza())
        tutte[u"Vincolo"_s] = Caselle(v);
    if (sovraccarichi *s = sovraccarichi::istanza()) {
        tutte[u"sovraccarichi"_s] = Caselle(s);
        tutte[u"sovrcar_neve"_s] = CaselleModale([s] { s->Command7->click(); });
        tutte[u"sovrcar_vento"_s] = CaselleModale([s] { s->Command8->click(); });
    }
    if (cargeom *g = cargeom::istanza())
        tutte[u"frecform"_s] = CaselleModale([g] { g->Command4->click(); });
    tutte[u"frmCoefSic"_s] = CaselleModale([&] { w.azione(u"mnuCoefSic"_s)->trigger(); });
    for (const FinestraInput &f : FinestreInput())
        Finestre().ScriviModificato(f.toggle, 0);
    return tutte;
}

// Boxes that show the same text in every project: formulas and captions written once.
bool Fissa(const QString &finestra, const QString &casella, const QString &stato)
{
    if (stato.startsWith(u"etichetta"_s))
        return true;
    static const QStringList fisse = {u"Vincolo/Text1"_s, u"Vincolo/Text2"_s, u"Vincolo/Text3"_s,
                                      u"Vincolo/Text5"_s, u"Vincolo/Text7"_s};
    return fisse.contains(finestra + u"/"_s + casella);
}

// A project other than a new one in every box the record fills: category "Altro:" with
// 2 kN/m², semi-fixed ends, snow and wind included, every item ticked.
ModOrvantoSL ProgettoPieno(ModOrvantoSL p)
{
    p.LuceSolaio = 5.25f;
    p.InclinazioneSolaio = 12;
    p.InterasseProfili = 85;
    // The infill choice is the one a new project keeps from the project before it: the
    // full project leaves it as a program just started has it.
    p.ConTavelloni = Falso;
    p.PesoSpecCls = 1500;
    p.NumProfilo = 31;
    p.NumMateriale = 3;
    p.SpessoreTavelloni = 8;
    p.PesoSpecTavelloni = 700;
    p.CatEdif = 3;
    p.MontaIniziale = 1.5f;
    p.RapportoFrecciaMax = 320;
    p.RapportoFrecciaVar = 360;
    p.TipoVincolo = ValoreInt16(3);
    p.DivMomentoEstremi = ValoreDouble(11.5);
    p.DivMomentoMezzeria = ValoreDouble(std::abs(8 * 11.5 / (11.5 - 8)));
    for (int i = 1; i <= NumPermanenti; ++i) {
        p.SelPermanenti[i] = 1;
        p.ValPermanenti[i] = 0.05f * float(i + 20);
    }
    p.DescrPermanenti[10] = u"Incidenza Tramezzi 2.00 < G/ml <= 3.00 KN/m"_s;
    p.DescrPermanenti[11] = u"Massetto"_s;
    p.DescrPermanenti[12] = u"Controsoffitto"_s;
    p.DescrPermanenti[13] = u"Impianti"_s;
    for (int i = 1; i <= NumVarLunga; ++i) {
        p.SelVarLunga[i] = 1;
        p.ValVarLunga[i] = 0.25f * float(i);
        p.DescrVarLunga[i] = u"Deposito %1"_s.arg(i);
    }
    p.TipoVarMedia = 19;
    p.DescrVarMedia = QString();
    p.ValVarMedia[1] = 2;
    p.ValVarMedia[2] = 1.5f;
    p.Qk2 = 2;
    p.Qk2Conc = 1.5f;
    p.ConNeve = 1;
    p.DescrCaricoNeve = u"Neve del progetto pieno"_s;
    p.CaricoNeve = 1.35f;
    p.Hsl = 420;
    p.ZonaNeve = u"II"_s;
    p.CoefFormaNeve = 0.8f;
    p.CoefEsposizione = 0.9f;
    p.CoefTermico = 0.95f;
    p.NumFalde = 2;
    p.Parapetto = 1;
    p.ConVento = 1;
    p.DescrCaricoVento = u"Vento del progetto pieno"_s;
    p.CaricoVento = 0.55f;
    p.ZonaVento = 3;
    p.ClasseRugosita = u"B"_s;
    p.DistanzaMare = 20;
    p.Hedificio = 9;
    p.CatEsposizione = u"IV "_s;
    p.Ctop = 1.1f;
    p.Cesp = 1.8f;
    p.Cdin = 1.05f;
    p.Cpres = 0.5f;
    p.VelRif = 27;
    p.GammaG1 = 1.25f;
    p.GammaG2 = 1.45f;
    p.GammaGQ = 1.35f;
    for (int i = 1; i <= NumCoefCombinazione; ++i) {
        p.x0i[i] = 0.01f * float(i + 40);
        p.x1i[i] = 0.01f * float(i + 20);
        p.x2i[i] = 0.01f * float(i + 60);
    }
    p.VerificaEseguita = 0;
    return p;
}

// "Nuovo" and "Apri" with the windows open during the command and with the windows opened
// after it: every box shows what it shows for that project in a program just started,
// whatever the window held before. Before the command each text box differs from that
// (the ones the record leaves as they were are given a text of their own first).
TEST_F(CambioProgettoTest, EveryBoxShowsTheProjectNowOpen)
{
    const QString pieno = percorso("pieno.ORX");
    scrivi(pieno, ProgettoPieno(suDisco(file)));

    // What each project shows in a program just started.
    const auto riferimento = [&](const QString &riga) {
        frmMain &w = avvia(riga);
        const auto viste = TutteLeCaselle(w, false);
        chiudi();
        return viste;
    };
    const auto nuovo = riferimento(QString());
    const auto aperto = riferimento(altro);
    ASSERT_EQ(nuovo.size(), 7);
    ASSERT_EQ(aperto.keys(), nuovo.keys());

    enum class Comando
    {
        Nuovo,
        Apri
    };
    const struct
    {
        const char *caso;
        Comando comando;
        bool aperte; // the windows open during the command
    } casi[] = {
        {"Nuovo, windows open", Comando::Nuovo, true},
        {"Nuovo, windows opened after", Comando::Nuovo, false},
        {"Apri, windows open", Comando::Apri, true},
        {"Apri, windows opened after", Comando::Apri, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const auto &atteso = c.comando == Comando::Nuovo ? nuovo : aperto;
        frmMain &w = avvia(pieno);
        ASSERT_EQ(Prog.TipoVarMedia, 19);
        esegui(w, "mnuGeom");
        esegui(w, "mnuVincolo");
        esegui(w, "mnuCarichi");
        // The boxes that the full project leaves as a new one has them get a text of their
        // own, as the user's edits leave behind: a box the record does not reach keeps it.
        const QList<std::pair<QString, QWidget *>> aperteOra = {
            {u"cargeom"_s, cargeom::istanza()}, {u"Vincolo"_s, Vincolo::istanza()},
            {u"sovraccarichi"_s, sovraccarichi::istanza()}};
        for (const auto &[nome, finestra] : aperteOra) {
            const QMap<QString, QString> ora = Caselle(finestra);
            for (QLineEdit *e : finestra->findChildren<QLineEdit *>()) {
                const QString n = e->objectName();
                if (!n.isEmpty() && !Fissa(nome, n, ora.value(n)) && ora.value(n) == atteso[nome].value(n)
                    && n != u"Text1"_s && n != u"Text2"_s)
                    e->setText(u"97"_s);
            }
        }
        const auto prima = TutteLeCaselle(w, true);
        for (const QString &finestra : atteso.keys())
            for (auto it = atteso[finestra].cbegin(); it != atteso[finestra].cend(); ++it)
                if (!Fissa(finestra, it.key(), it.value()) && !it.value().contains(u"scelta"_s)
                    && !it.value().startsWith(QLatin1Char('0'))) {
                    EXPECT_NE(prima[finestra].value(it.key()), it.value())
                        << "the box shows the expected value before the command: " << finestra.toStdString() << "/"
                        << it.key().toStdString();
                }

        if (!c.aperte) {
            for (const FinestraInput &f : FinestreInput())
                Finestre().ScriviModificato(f.toggle, 0);
            cargeom::scarica();
            Vincolo::scarica();
            sovraccarichi::scarica();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_FALSE(cargeom::isLoaded());
        }
        Prog.ProgettoModificato = 0;
        prompts.messaggi.clear();
        if (c.comando == Comando::Nuovo) {
            esegui(w, "mnuNuovo");
            ASSERT_EQ(Prog.PercorsoProgetto, SenzaNome);
        } else {
            prompts.nomeFile(altro);
            esegui(w, "mnuApri");
            ASSERT_EQ(Prog.PercorsoProgetto, altro);
        }
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << domande().join(u" | "_s).toStdString();

        const auto dopo = TutteLeCaselle(w, c.aperte);
        ASSERT_EQ(dopo.keys(), atteso.keys());
        for (const QString &finestra : atteso.keys()) {
            ASSERT_EQ(dopo[finestra].keys(), atteso[finestra].keys()) << finestra.toStdString();
            for (auto it = atteso[finestra].cbegin(); it != atteso[finestra].cend(); ++it)
                EXPECT_EQ(dopo[finestra].value(it.key()).toStdString(), it.value().toStdString())
                    << finestra.toStdString() << "/" << it.key().toStdString();
        }
        chiudi();
    }
}

} // namespace
