// The main window driven as a user does: the command line, the menus and toggles, saving
// and reopening, recent files, exit questions and where windows open.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

#include "GuidaModale.h"
#include "ProgrammaAvviato.h"
#include "StatoProgramma.h"
#include "TestSupport.h"
#include "ui/CollegaFinestre.h"
#include "core/ArchiviLavoro.h"
#include "core/EseguiVerifica.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "platform/RichTextBox.h"
#include "platform/SettingsStore.h"
#include "ui/ModAvvio.h"
#include "ui/Vincolo.h"
#include "ui/frmMain.h"
#include "ui/frmVerifica.h"
#include "ui/maschera.h"
#include "ui/cargeom.h"
#include "detail/windows/partbord.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include "core/Finestre.h"
#include "report/windows/frmRel.h"
#include "archives/windows/FrmListaAcciaio.h"
#include "archives/windows/ModLutria_Acciaio.h"
#include "archives/windows/SchedaAcciaio.h"
#include "archives/windows/FrmListaSezProf.h"
#include "archives/windows/SchedaProf.h"
#include "ui/frmStatoProg.h"
#include <QMdiSubWindow>
#include <QStyle>
#include "core/FileProgetto.h"
#include "ui/IconaProgramma.h"
#include <QScrollBar>
#include "platform/widgets/RichTextView.h"
#include <QPointer>
#include <QRegularExpression>
#include <QAbstractButton>
#include <algorithm>
#include <QDir>
#include <sys/stat.h>
#include "finestre/FinestraFiglia.h"

using namespace Qt::StringLiterals;

namespace {

class FrmMainTest : public ProgrammaAvviato
{
protected:
    static QString testoVerifica()
    {
        return frmVerifica::isLoaded() ? frmVerifica::istanza()->box()->text() : QString();
    }
};

TEST_F(FrmMainTest, OpensCommandLineProjectAndVerifiesFromTheMenu)
{
    frmMain &w = avvia(QLatin1Char('"') + kEsempio + QLatin1Char('"'));
    EXPECT_EQ(Prog.PercorsoProgetto, kEsempio);
    EXPECT_FLOAT_EQ(Prog.LuceSolaio, 4.5f);
    EXPECT_EQ(w.pannello(0)->text(), "Nome Progetto : \"" + kEsempio + "\"");
    EXPECT_EQ(w.windowTitle(), "[Velk] - Orvanto (Stati Limite) - Versione 2018.1");
    EXPECT_TRUE(w.avvioEseguito());

    esegui(w, "mnuVerifica");
    ASSERT_TRUE(frmVerifica::isLoaded());
    EXPECT_TRUE(w.Check1(4)->isChecked());
    const QString testo = testoVerifica();
    EXPECT_TRUE(testo.startsWith("Solution Completed on  ")) << testo.left(80).toStdString();
    // The form of the line, whatever time the run took.
    EXPECT_TRUE(
        testo.contains(QRegularExpression(QStringLiteral("\nSolution Time {10}\\d{2,} min\\. \\d{2,},\\d sec\\.\n"))))
        << testo.left(120).toStdString();
    EXPECT_TRUE(testo.contains("   VERIFICHE S.L.U.\n"));
    EXPECT_TRUE(testo.contains("   VERIFICHE S.L.E.\n"));
    // IPE 200 in S275: Wy 194,3 cm³ x 275 N/mm² / 1,05.
    EXPECT_TRUE(testo.contains("        VERIFICA FLESSIONE - SEZIONE MEZZERIA\n"));
    EXPECT_TRUE(testo.contains("        My,c,Rd = Wy·fyk/gM       =      50,89 kNm\n"));
    EXPECT_TRUE(testo.contains("        VERIFICA TAGLIO\n"));
    EXPECT_TRUE(testo.contains("Freccia massima         dmax = dtot - dc ="));
    EXPECT_FALSE(testo.contains("NON VERIFICA")); // a sound residential floor
    EXPECT_EQ(Prog.VerificaEseguita, 1);
    EXPECT_EQ(Prog.ProgettoModificato, 1);
    EXPECT_EQ(Prog.ParagrafiRelazione, (QVector<qint16>{1, 0, 0, 0, 0, 1, 1}));

    // Releasing the toggle closes the window and records that the user closed it.
    w.Check1(4)->click();
    QApplication::processEvents();
    EXPECT_FALSE(frmVerifica::isLoaded());
    EXPECT_EQ(GetSetting(TitoloProgramma, "CheckAttivi", "4"), "NO");
}

// A limit ratio Rmax of 0 is accepted: the results say that the serviceability check was
// not made, as the report does, and show no deflection.
TEST_F(FrmMainTest, ResultsSayWhenTheServiceabilityCheckWasNotMade)
{
    frmMain &w = avvia(kEsempio);
    Prog.RapportoFrecciaMax = 0;
    esegui(w, "mnuVerifica");
    const QString testo = testoVerifica();
    EXPECT_TRUE(testo.contains(u"   VERIFICHE S.L.U.\n"_s));
    EXPECT_TRUE(testo.contains(u"Impossibile effettuare verifica allo S.L.E., Rmax è pari a zero.\n"_s))
        << testo.right(300).toStdString();
    EXPECT_FALSE(testo.contains(u"Freccia massima"_s));
}

TEST_F(FrmMainTest, CommandLineFileMissingIsReportedAndTitleStillSet)
{
    frmMain &w = avvia(percorso("manca.ORX"));
    ASSERT_FALSE(prompts.messaggi.isEmpty());
    EXPECT_EQ(prompts.messaggi.last().testo, "File non trovato:\n" + percorso("manca.ORX"));
    EXPECT_EQ(Prog.PercorsoProgetto, "Senza Nome");
    EXPECT_TRUE(w.windowTitle().startsWith("[Velk] - Orvanto (Stati Limite)"));
}

// Whatever refuses the command line's file, the main window bears the program's title when the
// refusal is told and after it: the design caption never shows.
TEST_F(FrmMainTest, ARefusedCommandLineFileLeavesTheProgramsTitle)
{
    const QString titolo = u"[Velk] - Orvanto (Stati Limite) - Versione 2018.1"_s;
    // The title of the main window at each message.
    struct TitoliAiMessaggi : ScriptedPrompts
    {
        Risposta msgBox(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &t) override
        {
            titoli << (frmMain::isLoaded() ? frmMain::instance().windowTitle() : QString());
            return ScriptedPrompts::msgBox(testo, pulsanti, icona, t);
        }
        QStringList titoli;
    };
    auto scrivi = [&](const char *nome, const QByteArray &contenuto) {
        QFile f(percorso(QString::fromUtf8(nome)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
        return f.fileName();
    };
    QByteArray altraVersione = esempio();
    altraVersione.replace(altraVersione.indexOf("2018"), 4, "1999");
    ASSERT_EQ(::mkfifo(QFile::encodeName(percorso("coda.ORX")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"cartella.ORX"_s));
    const struct
    {
        const char *caso;
        QString file;
    } casi[] = {
        {"mancante", percorso("manca.ORX")},
        {"cartella", percorso("cartella.ORX")},
        {"coda", percorso("coda.ORX")},
        {"vuoto", scrivi("vuoto.ORX", QByteArray())},
        {"byte a caso", scrivi("caso.ORX", QByteArray("\x9f\x02\xee\x00\x41\xc3\x28\x7f", 8).repeated(64))},
        {"altra versione", scrivi("altra.ORX", altraVersione)},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        TitoliAiMessaggi messaggi;
        Prompts::setInstance(&messaggi);
        frmMain &w = avvia(c.file);
        Prompts::setInstance(&prompts);
        ASSERT_FALSE(messaggi.titoli.isEmpty()); // the refusal was told
        for (const QString &t : messaggi.titoli)
            EXPECT_EQ(t, titolo);
        EXPECT_EQ(w.windowTitle(), titolo);
        EXPECT_NE(Prog.PercorsoProgetto, c.file);
        Prog.ProgettoModificato = 0;
        w.close();
        QApplication::processEvents();
    }
}

TEST_F(FrmMainTest, MissingInputRefusesAndReleasesTheToggle)
{
    frmMain &w = avvia();
    w.Check1(4)->click();
    ASSERT_FALSE(prompts.messaggi.isEmpty());
    EXPECT_TRUE(prompts.messaggi.last().testo.startsWith(
        "Impossibile effettuare Verifica\n\n            INSERIRE\n\nLuce solaio\nArea travi principali\n"));
    EXPECT_EQ(prompts.beeps, 2);
    EXPECT_FALSE(w.Check1(4)->isChecked());
    EXPECT_FALSE(frmVerifica::isLoaded());
    EXPECT_EQ(Prog.VerificaEseguita, 0);
}

TEST_F(FrmMainTest, SaveAsThenReopenGivesTheSameRecord)
{
    frmMain &w = avvia(kEsempio);
    const QString copia = percorso("copia.ORX");
    prompts.nomeFile(copia);
    esegui(w, "mnuSalvaNome");
    EXPECT_EQ(Prog.PercorsoProgetto, copia);
    EXPECT_EQ(Prog.ProgettoModificato, 0);
    const ModOrvantoSL salvato = Prog;

    esegui(w, "mnuNuovo");
    EXPECT_EQ(Prog.PercorsoProgetto, "Senza Nome");
    EXPECT_EQ(Prog.LuceSolaio, 0);

    prompts.nomeFile(copia);
    esegui(w, "mnuApri");
    EXPECT_EQ(Prog.PercorsoProgetto, copia);
    EXPECT_EQ(Prog.LuceSolaio, salvato.LuceSolaio);
    EXPECT_EQ(Prog.NomeSezione, salvato.NomeSezione);
    EXPECT_EQ(Prog.InerziaY, salvato.InerziaY);
    EXPECT_EQ(Prog.ValPermanenti, salvato.ValPermanenti);
    EXPECT_EQ(Prog.DescrPermanenti, salvato.DescrPermanenti);
    EXPECT_EQ(Prog.Qk2, salvato.Qk2);
    EXPECT_EQ(Prog.ConTavelloni, salvato.ConTavelloni);
    EXPECT_EQ(Numero(Prog.DivMomentoMezzeria), Numero(salvato.DivMomentoMezzeria));
    EXPECT_EQ(Prog.ElencoRecenti[0], copia);
}

TEST_F(FrmMainTest, RecentFilesMenuAfterFiveAndSixSaves)
{
    frmMain &w = avvia(kEsempio);
    for (int i = 1; i <= 6; ++i) {
        prompts.nomeFile(percorso(QStringLiteral("p%1.ORX").arg(i)));
        esegui(w, "mnuSalvaNome");
        if (i == 5) {
            for (int k = 0; k < 5; ++k)
                EXPECT_TRUE(w.azione(QStringLiteral("ultimifile_%1").arg(k))->isVisible());
            EXPECT_EQ(w.azione("ultimifile_4")->text(), "&5 " + percorso("p1.ORX"));
        }
    }
    EXPECT_EQ(w.azione("ultimifile_0")->text(), "&1 " + percorso("p6.ORX"));
    EXPECT_EQ(w.azione("ultimifile_4")->text(), "&5 " + percorso("p2.ORX"));
    EXPECT_TRUE(w.azione("separ1")->isVisible());

    // Opening a recent entry reads that file.
    esegui(w, "mnuNuovo");
    esegui(w, "ultimifile_2");
    EXPECT_EQ(Prog.PercorsoProgetto, percorso("p4.ORX"));
}

TEST_F(FrmMainTest, YesThenCancelledSaveKeepsTheProject)
{
    frmMain &w = avvia();
    Prog.LuceSolaio = 5.5f;
    Prog.ProgettoModificato = 1;

    // "Nuovo": Yes, then the save dialog is cancelled (no file name scripted).
    prompts.rispondi(Risposta::Si);
    esegui(w, "mnuNuovo");
    EXPECT_FLOAT_EQ(Prog.LuceSolaio, 5.5f);
    EXPECT_EQ(Prog.ProgettoModificato, 1);

    // "Apri": Yes, cancelled save: no open dialog follows.
    prompts.dialoghi.clear();
    prompts.rispondi(Risposta::Si);
    esegui(w, "mnuApri");
    EXPECT_EQ(prompts.dialoghi.size(), 1); // the save dialog only
    EXPECT_FLOAT_EQ(Prog.LuceSolaio, 5.5f);

    // Exit: Yes on an unnamed project opens save-as and the program stays open.
    prompts.rispondi(Risposta::Si);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(frmMain::isLoaded());
    // Exit: Cancel keeps it open too.
    prompts.rispondi(Risposta::Annulla);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(frmMain::isLoaded());
}

// "Esci", "Sì" on an unnamed project: once saved under the name given, the exit goes on.
TEST_F(FrmMainTest, ExitAfterSavingAnUnnamedProjectEndsTheProgram)
{
    frmMain &w = avvia();
    Prog.LuceSolaio = 5.5f;
    Prog.ProgettoModificato = 1;
    const QString file = percorso("uscita.ORX");
    prompts.rispondi(Risposta::Si);
    prompts.nomeFile(file);
    EXPECT_TRUE(w.close());
    QApplication::processEvents();
    EXPECT_FALSE(frmMain::isLoaded());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(Prog.ProgettoModificato, 0);
}

// An archive card is a child window of the work area: closing the program asks about
// its unrecorded edits first, and a refusal keeps everything open.
TEST_F(FrmMainTest, ExitAsksAnEditedCardAndStopsWhenItRefuses)
{
    frmMain &w = avvia();
    esegui(w, "mnuArchMat");
    ASSERT_TRUE(FrmListaAcciaio::isLoaded());
    FrmListaAcciaio::istanza()->Toolbar1_ButtonClick(2); // new steel card
    QPointer<SchedaAcciaio> scheda = SchedaAcciaioCorrente.data();
    ASSERT_TRUE(scheda);
    EXPECT_EQ(qobject_cast<QMdiSubWindow *>(scheda->parentWidget())->mdiArea(), w.mdiArea());
    scheda->Text1[0]->setText(QStringLiteral("S999"));
    ASSERT_EQ(scheda->modif, 1);

    prompts.messaggi.clear();
    prompts.rispondi(Risposta::Annulla);
    EXPECT_FALSE(w.close());
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_TRUE(prompts.messaggi[0].testo.endsWith("Salvare la Scheda Materiale prima di Uscire?"));
    EXPECT_TRUE(frmMain::isLoaded());
    EXPECT_TRUE(scheda);
    EXPECT_TRUE(FrmListaAcciaio::isLoaded()); // asked before the list it came from

    prompts.rispondi(Risposta::No);
    EXPECT_TRUE(w.close());
    QApplication::processEvents();
    EXPECT_FALSE(frmMain::isLoaded());
}

// First start: the project-state window opens by itself, even when the window system
// activates the main window only after the start-up step; once started, an activation
// no longer opens it.
TEST_F(FrmMainTest, ProjectStateWindowOpensByItselfOnAFirstStart)
{
    SaveSetting(TitoloProgramma, "frmStatoProg", "Top", "");
    frmMain &w = avvia(); // the first tick runs before any activation is delivered
    EXPECT_TRUE(frmStatoProg::isLoaded());
    EXPECT_TRUE(w.Check1(0)->isChecked());

    w.Check1(0)->click();
    QApplication::processEvents();
    ASSERT_FALSE(frmStatoProg::isLoaded());
    SaveSetting(TitoloProgramma, "frmStatoProg", "Top", "");
    QEvent attivazione(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &attivazione);
    EXPECT_FALSE(frmStatoProg::isLoaded());
}

// The windows that open at start-up (the project state at a first start, those open at
// the last exit) open over a main window that has painted its background and project,
// also when the window system shows the main window only after the start-up step.
TEST_F(FrmMainTest, StartUpWindowsOpenAfterTheMainWindowHasPainted)
{
    const struct
    {
        const char *caso, *posizioneStato, *statoAperto;
    } casi[] = {
        {"first start", "", "NO"},
        {"open at the last exit", "600", "SI"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        SaveSetting(TitoloProgramma, "frmStatoProg", "Top", c.posizioneStato);
        SaveSetting(TitoloProgramma, "CheckAttivi", "0", c.statoAperto);
        Main({QLatin1Char('"') + kEsempio + QLatin1Char('"'), 10});
        frmMain &w = frmMain::instance();
        w.hide(); // not on screen yet when the first tick comes
        struct PrimoDisegno : QObject
        {
            frmMain *w;
            std::optional<bool> statoAperto; // at the first paint after the start-up step
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (o == w && e->type() == QEvent::Paint && w->avvioEseguito() && !statoAperto)
                    statoAperto = frmStatoProg::isLoaded() && frmStatoProg::istanza()->isVisible();
                return false;
            }
        } primo;
        primo.w = &w;
        w.installEventFilter(&primo);
        w.Timer1_Timer();
        w.showMaximized();
        AttendiAvvio(w);
        ASSERT_TRUE(QTest::qWaitFor([&] { return primo.statoAperto.has_value(); }));
        w.removeEventFilter(&primo);
        EXPECT_FALSE(*primo.statoAperto);
        EXPECT_TRUE(frmStatoProg::isLoaded());
        EXPECT_TRUE(w.Check1(0)->isChecked());
        EXPECT_TRUE(w.close());
        QApplication::processEvents();
    }
}

// At 1366x768 every child window opens whole inside the work area, also one whose stored
// placement lies off the screen, and the background fills the work area once.
TEST_F(FrmMainTest, EveryWindowOpensInsideTheWorkAreaAt1366x768)
{
    SaveSetting(TitoloProgramma, "Verifica", "Top", "30000");
    SaveSetting(TitoloProgramma, "Verifica", "Left", "60000");
    SaveSetting(TitoloProgramma, "Vincoli", "Left", "-9000");
    frmMain &w = avvia(QLatin1Char('"') + kEsempio + QLatin1Char('"'));
    w.showNormal();
    w.resize(1366, 768);
    QApplication::processEvents();
    const QRect area(QPoint(0, 0), w.mdiArea()->viewport()->size());
    ASSERT_GT(area.height(), 500);

    for (const char *comando : {"mnuGeom", "mnuVincolo", "mnuVerifica", "mnuArchMat", "mnuArchProf"})
        esegui(w, comando);
    w.Check1(0)->click(); // project state
    FrmListaAcciaio::istanza()->Toolbar1_ButtonClick(2);
    FrmListaSezProf::istanza()->Toolbar1_ButtonClick(4);
    QApplication::processEvents();

    const auto finestre = w.mdiArea()->subWindowList();
    EXPECT_EQ(finestre.size(), 8);
    for (QMdiSubWindow *f : finestre)
        EXPECT_TRUE(area.contains(f->geometry()))
            << f->windowTitle().toStdString() << ": " << f->x() << "," << f->y() << " " << f->width() << "x"
            << f->height() << " in " << area.width() << "x" << area.height();
    EXPECT_EQ(w.mdiArea()->activeSubWindow(), finestre.last()); // the last opened in front
    EXPECT_TRUE(area.contains(QRect(QPoint(0, 0), w.mdiArea()->sfondo().size()))); // the background is not cut

    for (QMdiSubWindow *f : finestre)
        if (auto *scheda = qobject_cast<SchedaProf *>(f->widget()))
            scheda->modif = 0;
}

// Tiled side by side in a 1366x768 window, the input windows keep the size at which each
// label is whole; the work area scrolls to what lies beyond it.
TEST_F(FrmMainTest, TiledInputWindowsKeepEveryLabelWhole)
{
    frmMain &w = avvia(kEsempio);
    w.showNormal();
    w.resize(1366, 768);
    QApplication::processEvents();
    for (const char *comando : {"mnuGeom", "mnuVincolo", "mnuCarichi", "mnuVerifica"})
        esegui(w, comando);
    for (const char *disposizione : {"mnuFinVert", "mnuFinOr"}) {
        SCOPED_TRACE(disposizione);
        esegui(w, disposizione);
        QApplication::processEvents();
        for (QMdiSubWindow *f : w.mdiArea()->subWindowList()) {
            if (f->widget() == frmVerifica::istanza())
                continue; // a text to scroll, not an input window
            for (const QLabel *etichetta : f->widget()->findChildren<QLabel *>()) {
                if (!etichetta->isVisibleTo(f) || etichetta->text().isEmpty())
                    continue;
                // A label that wraps its words is whole when it is as high as its text
                // needs at its width.
                const int altezza = etichetta->wordWrap() ? etichetta->heightForWidth(etichetta->width())
                                                          : etichetta->sizeHint().height();
                if (!etichetta->wordWrap()) {
                    EXPECT_GE(etichetta->width(), etichetta->sizeHint().width())
                        << f->windowTitle().toStdString() << ": " << etichetta->text().toStdString();
                }
                EXPECT_GE(etichetta->height(), altezza)
                    << f->windowTitle().toStdString() << ": " << etichetta->text().toStdString();
            }
        }
    }
}

// The results open wide enough for their longest line (the deflection limits) at
// 1366x768, whether the window has its design size or a narrower one stored, and stay
// inside the work area.
TEST_F(FrmMainTest, VerificationResultsOpenWideEnoughForTheirLongestLine)
{
    for (const char *larghezza : {"", "9600"}) { // nothing stored; 640 pixels stored
        SaveSetting(TitoloProgramma, "Verifica", "Width", larghezza);
        frmMain &w = avvia(QLatin1Char('"') + kEsempio + QLatin1Char('"'));
        w.showNormal();
        w.resize(1366, 768);
        QApplication::processEvents();
        esegui(w, "mnuVerifica");
        QApplication::processEvents();
        ASSERT_TRUE(frmVerifica::isLoaded());
        RichTextView *vista = frmVerifica::istanza()->RichTextBox1();
        EXPECT_TRUE(testoVerifica().contains("< L/ 250  =")); // the longest line
        EXPECT_EQ(vista->horizontalScrollBar()->maximum(), 0) << larghezza;
        const QRect area(QPoint(0, 0), w.mdiArea()->viewport()->size());
        QWidget *cornice = frmVerifica::istanza()->parentWidget();
        EXPECT_TRUE(area.contains(cornice->geometry())) << larghezza;
        Prog.ProgettoModificato = 0;
        w.close();
        QApplication::processEvents();
    }
}

// The main window, the child windows in its work area and the dialogs over it show the
// program's own icon, not the toolkit's.
TEST_F(FrmMainTest, EveryWindowShowsTheProgramsIcon)
{
    frmMain &w = avvia(QLatin1Char('"') + kEsempio + QLatin1Char('"'));
    for (const char *comando : {"mnuGeom", "mnuVerifica", "mnuArchMat"})
        esegui(w, comando);
    QApplication::processEvents();
    const QImage nostra = IconaProgramma().pixmap(32, 32).toImage();
    const QImage toolkit = w.style()->standardIcon(QStyle::SP_TitleBarMenuButton).pixmap(32, 32).toImage();
    ASSERT_FALSE(nostra.isNull());
    ASSERT_NE(nostra, toolkit);
    QList<QWidget *> finestre{&w, &partbord::instance()};
    for (QMdiSubWindow *f : w.mdiArea()->subWindowList())
        finestre.append(f);
    ASSERT_EQ(finestre.size(), 5);
    for (QWidget *f : finestre)
        EXPECT_EQ(f->windowIcon().pixmap(32, 32).toImage(), nostra) << f->windowTitle().toStdString();
}

// A project whose edge detail cannot be drawn, opened with the project-state window open
// (which fills the edge-detail window several times): the user is told once.
TEST_F(FrmMainTest, AnUndrawableDetailIsToldOnceWhenTheProjectOpens)
{
    ModOrvantoSL p;
    {
        QFile esempio(kEsempio);
        ASSERT_TRUE(esempio.open(QIODevice::ReadOnly));
        ASSERT_EQ(LeggiDatiProgetto(esempio, p, VersioneFileProgetto()).esito, LetturaProgetto::Esito::Letto);
    }
    // Within what the files admit, a floor steeper than the detail draws.
    p.InclinazioneSolaio = 80;
    const QString progetto = percorso("lontano.ORX");
    {
        QFile file(progetto);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(ScriviDatiProgetto(file, p, VersioneFileProgetto()));
    }
    SaveSetting(TitoloProgramma, "CheckAttivi", "0", "SI");
    auto avvisi = [this] {
        int n = 0;
        for (const auto &m : prompts.messaggi)
            n += m.testo.startsWith(u"Attenzione!: inclinazione eccessiva") ? 1 : 0;
        return n;
    };
    frmMain &w = avvia(QLatin1Char('"') + progetto + QLatin1Char('"'));
    QApplication::processEvents();
    ASSERT_TRUE(frmStatoProg::isLoaded());
    ASSERT_FLOAT_EQ(Prog.InclinazioneSolaio, 80);
    EXPECT_EQ(avvisi(), 1);
    // Saving redraws the state again with the same data: nothing new to tell.
    esegui(w, "mnuSalva");
    QApplication::processEvents();
    EXPECT_EQ(avvisi(), 1);
}

TEST_F(FrmMainTest, TogglesOpenAndCloseTheirWindowsAndReopenAtStartUp)
{
    frmMain &w = avvia();
    w.Check1(2)->click();
    EXPECT_TRUE(Vincolo::isLoaded());
    EXPECT_EQ(w.Check1(2)->palette().color(QPalette::Button), QColor(255, 255, 128));
    w.Check1(2)->click();
    QApplication::processEvents();
    EXPECT_FALSE(Vincolo::isLoaded());
    EXPECT_EQ(GetSetting(TitoloProgramma, "CheckAttivi", "2"), "NO");

    // Open at exit: recorded "SI" and reopened at the next start; the verification never is.
    esegui(w, "mnuVincolo");
    EXPECT_TRUE(w.Check1(2)->isChecked());
    SaveSetting(TitoloProgramma, "CheckAttivi", "4", "SI");
    EXPECT_TRUE(w.close());
    QApplication::processEvents();
    EXPECT_EQ(GetSetting(TitoloProgramma, "CheckAttivi", "2"), "SI");
    EXPECT_FALSE(Vincolo::isLoaded());

    frmMain &w2 = avvia();
    EXPECT_TRUE(Vincolo::isLoaded());
    EXPECT_TRUE(w2.Check1(2)->isChecked());
    EXPECT_FALSE(w2.Check1(4)->isChecked());
    EXPECT_FALSE(frmVerifica::isLoaded());
}

TEST_F(FrmMainTest, ReportCommandFollowsItsWindowAndTheGuard)
{
    frmMain &w = avvia();
    esegui(w, "mnuRelCalc");
    EXPECT_TRUE(frmRel::isLoaded());
    EXPECT_TRUE(w.azione("mnuRelCalc")->isChecked());
    EXPECT_TRUE(w.pulsanteBarra(14)->isChecked());
    w.pulsanteBarra(14)->trigger(); // the button closes it again
    QApplication::processEvents();
    EXPECT_FALSE(frmRel::isLoaded());
    EXPECT_FALSE(w.azione("mnuRelCalc")->isChecked());
    EXPECT_FALSE(w.pulsanteBarra(14)->isChecked());

    // Unrecorded geometry edits: the guard's message, no window, no check mark.
    w.premiToggleSenzaAzione(1);
    {
        struct : FinestreOrvanto
        {
            std::optional<qint16> LeggiModificato(Toggle t) const override
            {
                return t == Toggle::Geometria ? std::optional<qint16>(1) : FinestreOrvanto::LeggiModificato(t);
            }
        } modificata;
        const SostituzioneFinestre sostituzione(modificata);
        esegui(w, "mnuRelCalc");
    }
    EXPECT_FALSE(frmRel::isLoaded());
    EXPECT_FALSE(w.azione("mnuRelCalc")->isChecked());
    ASSERT_FALSE(prompts.messaggi.isEmpty());
    EXPECT_EQ(prompts.messaggi.last().titolo, "Genera Relazione di Calcolo");
    EXPECT_EQ(prompts.messaggi.last().icona, Icona::Critico);
}

TEST_F(FrmMainTest, RecordingTheGeometryRerunsTheOpenVerification)
{
    frmMain &w = avvia(kEsempio);
    esegui(w, "mnuVerifica");
    ASSERT_TRUE(frmVerifica::isLoaded());
    const QString prima = testoVerifica();

    esegui(w, "mnuGeom");
    ASSERT_TRUE(cargeom::isLoaded());
    QLineEdit *luce = cargeom::istanza()->findChild<QLineEdit *>("TxtLuce");
    ASSERT_NE(luce, nullptr);
    EXPECT_EQ(luce->text(), "4,5");
    luce->setText("5,5");
    QPushButton *registra = cargeom::istanza()->findChild<QPushButton *>("Command1");
    ASSERT_NE(registra, nullptr);
    registra->click();
    EXPECT_FLOAT_EQ(Prog.LuceSolaio, 5.5f);
    EXPECT_EQ(Prog.VerificaEseguita, 1); // the open verification window ran again
    EXPECT_NE(testoVerifica(), prima);
}

TEST_F(FrmMainTest, EdgeDetailCommandPrefillsFromTheProject)
{
    frmMain &w = avvia(kEsempio);
    w.setProperty("senzaModale", true);
    partbord &d = partbord::instance();
    d.Text1->setText("vecchio");
    Prog.InclinazioneSolaio = 0;
    esegui(w, "mnuPartBord");
    EXPECT_EQ(d.Combo2->currentIndex(), 1); // "IPE"
    EXPECT_EQ(d.Combo1->currentIndex(), 4); // "Forati"
    EXPECT_FALSE(d.Check1->isChecked());    // horizontal floor: no gutter
    EXPECT_TRUE(d.Check6->isChecked());
    EXPECT_EQ(d.Text7->text(), "15");
    EXPECT_EQ(d.Text2->text(), "200");
    EXPECT_EQ(d.Text4->text(), "100");
    EXPECT_EQ(d.Text5->text(), "8,5");
    EXPECT_EQ(d.Text1->text(), "0");
    EXPECT_EQ(d.Text12->text(), "6"); // the floor has hollow tiles

    // No section: the geometry fields keep what they had; the options are still set.
    Prog.BaseProfilo = 0;
    Prog.InclinazioneSolaio = 10;
    d.Text2->setText("123");
    esegui(w, "mnuPartBord");
    EXPECT_EQ(d.Text2->text(), "123");
    EXPECT_TRUE(d.Check1->isChecked());
    EXPECT_EQ(d.Combo1->currentIndex(), 4);
}

TEST_F(FrmMainTest, EdgeDetailCommandShowsTheWindowModallyUntilEsci)
{
    frmMain &w = avvia(kEsempio);
    bool mostrata = false;
    TestSupport::GuidaProssimoModale([&](QWidget *dialogo) {
        partbord *d = partbord::istanza();
        mostrata = d && dialogo == d && d->isVisible() && d->Combo1->currentIndex() == 4 && d->numeroDisegni() > 0;
        d->Command9->click();
    });
    esegui(w, "mnuPartBord");
    EXPECT_TRUE(mostrata); // filled and drawn before it showed
    EXPECT_FALSE(partbord::isLoaded());
}

TEST(FrmMainLayout, StatusPanelWidths)
{
    const struct
    {
        double twips;                 // outer width of the window (15 twips a pixel)
        std::array<double, 3> attese; // project name, clock, date
    } casi[] = {
        {4500, {2250, 900, 675}},    // a 300-pixel window: every panel shrinks with it
        {5600, {2800, 1120, 840}},   // the widest window that still shrinks them
        {5601, {1, 2000, 1500}},     // past it, clock and date keep their width...
        {15360, {9760, 2000, 1500}}, // ...and a 1024-pixel window gives the rest to the name
    };
    for (const auto &c : casi)
        EXPECT_EQ(frmMain::larghezzePannelli(c.twips), c.attese) << c.twips;
}

} // namespace
