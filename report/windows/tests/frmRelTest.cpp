// The report window: the chapters offered, the header dialog, the keys, composing with
// the progress bar up, and saving the report and reading it back.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "StatoProgramma.h"
#include "EsempioProgetto.h"
#include "TestSupport.h"
#include "FinestreDiProva.h"
#include "core/EseguiVerifica.h"
#include "core/FileProgetto.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "platform/RichTextBox.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/RichTextView.h"
#include "finestre/FinestraFiglia.h"
#include "report/windows/SalvaRelazione.h"
#include "report/windows/frmRel.h"
#include "report/windows/frmtestata.h"

using FrmRelTest = TestSupport::StatoProgramma;

TEST_F(FrmRelTest, ChaptersOfferedByTheDataPresent)
{
    const struct
    {
        const char *caso;
        float base, interasse, area, qk1;
        qint16 verificata;
        bool attesi[7]; // chapters 1..6 enabled
    } casi[] = {
        {"vuoto", 0, 0, 0, 0, 0, {false, true, true, false, false, false, false}},
        {"solo base", 100, 0, 0, 0, 0, {false, true, true, true, false, false, false}},
        {"carichi", 0, 0, 0, 2, 0, {false, true, true, false, true, false, false}},
        {"verificato", 100, 100, 28.5f, 2, 1, {false, true, true, true, true, true, true}},
        // A flag set on data the run refuses (no span, no steel) is no verdict.
        {"flag senza dati", 100, 100, 28.5f, 2, -1, {false, true, true, true, true, false, false}},
    };
    for (const auto &c : casi) {
        // The verified project is the example, whose run is complete.
        Prog = c.verificata == 1 ? TestSupport::EsempioProgetto() : ModOrvantoSL{};
        Prog.BaseProfilo = c.base, Prog.InterasseProfili = c.interasse, Prog.AreaSezione = c.area;
        Prog.Qk1 = c.qk1, Prog.VerificaEseguita = c.verificata != 0 ? 1 : 0;
        frmRel *w = frmRel::mostra();
        w->SelezionaParagrafi();
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(w->Check1(i)->isEnabled(), c.attesi[i]) << c.caso << " " << i;
            if (!c.attesi[i]) {
                EXPECT_FALSE(w->Check1(i)->isChecked()) << c.caso << " " << i;
            }
        }
        EXPECT_TRUE(w->box()->text().startsWith(" Selezionare Paragrafi"));
        EXPECT_FALSE(w->Picture1()->isHidden());
        EXPECT_TRUE(w->Frame1()->isHidden());
        struct : FinestreAssenti
        {
            int chiusure = 0;
            void RelazioneChiusa() override { ++chiusure; }
        } finestre;
        const SostituzioneFinestre sostituzione(finestre);
        frmRel::scarica();
        EXPECT_EQ(finestre.chiusure, 1);
        EXPECT_FALSE(frmRel::isLoaded());
    }
}

TEST_F(FrmRelTest, HeaderOkStoresFieldsAndSettings)
{
    Prog = ModOrvantoSL{};
    Prog.TestataRelazione.Comune = "Forlì";
    frmtestata d;
    EXPECT_EQ(d.Text(1)->text(), "Forlì");
    d.Text(3)->setText("Solaio copertura");
    d.Text(8)->setText("/home/studio/logo.png");
    d.Command1_Click();
    EXPECT_EQ(Prog.TestataRelazione.Oggetto, "Solaio copertura");
    EXPECT_EQ(Prog.TestataRelazione.FileLogo.size(), 250);
    EXPECT_EQ(GetSetting(TitoloProgramma, "Testata", "Oggetto"), "Solaio copertura");
    EXPECT_EQ(GetSetting(TitoloProgramma, "Testata", "FileLogo").trimmed(), "/home/studio/logo.png");
}

namespace {

using TestSupport::EsempioProgetto;

// The example after its verification was run.
ModOrvantoSL Verificato()
{
    ModOrvantoSL p = EsempioProgetto();
    p.VerificaEseguita = 1;
    return p;
}

std::array<bool, 7> spunte(const frmRel *w)
{
    std::array<bool, 7> s{};
    for (int i = 1; i <= 6; ++i)
        s[size_t(i)] = w->Check1(i)->isChecked();
    return s;
}

// The window, loaded afresh on `progetto`, with its chapter panel up.
frmRel *apriSu(const ModOrvantoSL &progetto)
{
    frmRel::scarica();
    Prog = progetto;
    frmRel *w = frmRel::mostra();
    w->SelezionaParagrafi();
    return w;
}

void compila(frmRel *w)
{
    QTest::mouseClick(w->Picture1()->findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
}

} // namespace

TEST_F(FrmRelTest, ExampleProjectOffersItsChapters)
{
    auto offerti = [](const frmRel *w) {
        std::array<bool, 7> s{};
        for (int i = 1; i <= 6; ++i)
            s[size_t(i)] = w->Check1(i)->isEnabled();
        return s;
    };
    // As read from its file: no verification run yet, so no check chapters.
    frmRel *w = apriSu(EsempioProgetto());
    const std::array<bool, 7> senzaVerifiche{false, true, true, true, true, false, false};
    EXPECT_EQ(offerti(w), senzaVerifiche);
    EXPECT_EQ(spunte(w), senzaVerifiche);
    // After the verification all six are offered; the check chapters come back with the
    // tick they had when they were withdrawn (the window opens with every chapter ticked).
    Prog.VerificaEseguita = 1;
    w->SelezionaParagrafi();
    EXPECT_EQ(offerti(w), (std::array<bool, 7>{false, true, true, true, true, true, true}));
    EXPECT_EQ(spunte(w), offerti(w));
    QTest::keyClick(w->Check1(1), '+');
    EXPECT_EQ(spunte(w), offerti(w));
    // An offered chapter keeps the tick it was given; one no longer offered loses it, and
    // gets back the tick the user left it with once it is offered again.
    w->Check1(3)->setChecked(false);
    w->Check1(6)->setChecked(false);
    Prog.VerificaEseguita = 0;
    w->SelezionaParagrafi();
    EXPECT_EQ(spunte(w), (std::array<bool, 7>{false, true, true, false, true, false, false}));
    Prog.VerificaEseguita = 1;
    w->SelezionaParagrafi();
    EXPECT_EQ(spunte(w), (std::array<bool, 7>{false, true, true, false, true, true, false}));
    // "-" while the checks are withdrawn is the user's choice for them too.
    Prog.VerificaEseguita = 0;
    w->SelezionaParagrafi();
    QTest::keyClick(w->Check1(1), '-');
    Prog.VerificaEseguita = 1;
    w->SelezionaParagrafi();
    EXPECT_EQ(spunte(w), (std::array<bool, 7>{}));
    frmRel::scarica();
}

TEST_F(FrmRelTest, PlusAndMinusKeysAndTheSelectLabels)
{
    const struct
    {
        const char *caso;
        bool verificato;    // chapters 5 and 6 offered
        bool pannello;      // chapter panel up
        const char *azione; // a key typed into a chapter box, or a click on a select label
        std::array<bool, 7> attese;
    } casi[] = {
        // "+" ticks only the chapters on offer.
        {"+ senza verifica", false, true, "+", {false, true, true, true, true, false, false}},
        {"+ verificato", true, true, "+", {false, true, true, true, true, true, true}},
        {"Label2 senza verifica", false, true, "Label2", {false, true, true, true, true, false, false}},
        // "-" unticks all six, offered or not.
        {"- verificato", true, true, "-", {}},
        {"Label3", true, true, "Label3", {}},
        // Other keys leave the ticks alone (all cleared before the action).
        {"altro tasto", true, true, "a", {}},
        // With the panel down the keys do nothing.
        {"+ pannello nascosto", true, false, "+", {}},
    };
    for (const auto &c : casi) {
        ModOrvantoSL p = Verificato();
        p.VerificaEseguita = c.verificato ? 1 : 0;
        frmRel *w = apriSu(p);
        for (int i = 1; i <= 6; ++i)
            w->Check1(i)->setChecked(false);
        if (!c.pannello)
            QTest::mouseClick(w->Picture1()->findChild<QPushButton *>(QStringLiteral("Command5")), Qt::LeftButton);
        const QString azione = QString::fromUtf8(c.azione);
        if (azione.startsWith(QLatin1String("Label"))) {
            QTest::mouseClick(w->findChild<QLabel *>(azione), Qt::LeftButton);
        } else {
            // Start from all ticked for "-", so the untick shows.
            if (azione == QLatin1String("-"))
                for (int i = 1; i <= 6; ++i)
                    w->Check1(i)->setChecked(w->Check1(i)->isEnabled());
            QTest::keyClick(w->Check1(2), azione.at(0).toLatin1());
        }
        EXPECT_EQ(spunte(w), c.attese) << c.caso;
    }
    frmRel::scarica();
}

TEST_F(FrmRelTest, CompilaWritesTheTickedChaptersWithTheProgressBarUp)
{
    frmRel *w = apriSu(Verificato());
    w->Check1(1)->setChecked(false);         // no cover
    QList<std::pair<int, bool>> avanzamento; // value, bar visible
    QObject::connect(w->ProgressBar1(), &QProgressBar::valueChanged, w, [&](int v) {
        avanzamento.append({v, w->ProgressBar1()->isVisibleTo(w)});
    });
    compila(w);

    const QString testo = w->box()->text();
    for (const char *titolo :
         {"PREMESSA", "CARATTERISTICHE GEOMETRICHE", "ANALISI DEI CARICHI", "VERIFICHE  S.L.U.", "VERIFICHE  S.L.E."})
        EXPECT_TRUE(testo.contains(QLatin1String(titolo))) << titolo;
    EXPECT_FALSE(testo.contains(QStringLiteral("RELAZIONE DI CALCOLO"))); // the cover's title
    EXPECT_TRUE(w->RichTextBox1()->toPlainText().contains(QStringLiteral("ANALISI DEI CARICHI")));
    EXPECT_TRUE(w->ultimoEsito().falliti.isEmpty());
    EXPECT_EQ(Prog.ParagrafiRelazione.mid(1), (QVector<qint16>{0, 1, 1, 1, 1, 1}));
    // Every step shown on a visible bar, the bar gone after; panel down, strip up.
    ASSERT_FALSE(avanzamento.isEmpty());
    EXPECT_EQ(avanzamento.last().first, 80);
    for (const auto &[valore, visibile] : avanzamento)
        EXPECT_TRUE(visibile || valore == 0) << valore;
    EXPECT_TRUE(w->ProgressBar1()->isHidden());
    EXPECT_TRUE(w->Picture1()->isHidden());
    EXPECT_FALSE(w->Frame1()->isHidden());
    EXPECT_TRUE(prompts.messaggi.isEmpty());

    // "Paragrafi" brings the panel and the instruction text back.
    QTest::mouseClick(w->Frame1()->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_TRUE(w->box()->text().startsWith(QStringLiteral(" Selezionare Paragrafi")));
    EXPECT_FALSE(w->Picture1()->isHidden());

    // Rmax 0: the user is told, the rest is written.
    Prog.RapportoFrecciaMax = 0;
    compila(w);
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo, QString::fromUtf8(MessaggioRmaxZero));
    EXPECT_TRUE(w->ultimoEsito().rmaxNonPositivo);
    EXPECT_TRUE(w->box()->text().contains(QStringLiteral("VERIFICHE  S.L.U.")));
    EXPECT_FALSE(w->box()->text().contains(QStringLiteral("VERIFICHE  S.L.E.")));
    frmRel::scarica();
}

TEST_F(FrmRelTest, ProposedNameAndFileTypes)
{
    const struct
    {
        const char *progetto, *estensione;
        const char *proposto;
        const char *primoTipo; // first entry of the save dialog's list
    } casi[] = {
        {"Senza Nome", ".DOC", "Senza Nome.DOC", "Documento Word (*.DOC)"},
        {"Senza Nome", ".RTF", "Senza Nome.RTF", "Rich Text Format (*.RTF)"},
        // After a report saved as "copertura.rtf".
        {"Senza Nome", ".rtf", "Senza Nome.rtf", "Rich Text Format (*.RTF)"},
        {"/P/Prova.ORX", ".DOC", "/P/Prova.DOC", "Documento Word (*.DOC)"},
        {"/P/Prova.ORX", ".DOCX", "/P/Prova.DOCX", "Documento Word2013 (*.DOCX)"},
        {"/P/Prova.ORX", ".RTF", "/P/Prova.RTF", "Rich Text Format (*.RTF)"},
        {"/P/Prova.ORX", ".rtf", "/P/Prova.rtf", "Rich Text Format (*.RTF)"},
        {"/P/Prova.ORX", ".docx", "/P/Prova.docx", "Documento Word2013 (*.DOCX)"},
        // A type the report is not written as, or none: rich text, its own extension.
        {"/P/Prova.ORX", "txt", "/P/Prova.rtf", "Rich Text Format (*.RTF)"},
        {"/P/Prova.ORX", ".txt", "/P/Prova.rtf", "Rich Text Format (*.RTF)"},
        {"/P/Prova.ORX", "", "/P/Prova.rtf", "Rich Text Format (*.RTF)"},
        // A point in a folder is not an extension.
        {"/home/st.udio/Prova", ".RTF", "/home/st.udio/Prova.RTF", "Rich Text Format (*.RTF)"},
        // Four characters or fewer are never cut.
        {"a.bc", ".DOC", "a.bc.DOC", "Documento Word (*.DOC)"},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(NomeRelazioneProposto(QString::fromUtf8(c.progetto), QString::fromUtf8(c.estensione)),
                  QString::fromUtf8(c.proposto))
            << c.progetto << " " << c.estensione;
        const QStringList tipi = FiltroRelazione(QString::fromUtf8(c.estensione)).split(QStringLiteral(";;"));
        EXPECT_EQ(tipi.size(), 4);
        EXPECT_EQ(tipi.value(0), QString::fromUtf8(c.primoTipo)) << c.estensione;
        EXPECT_EQ(tipi.value(3), QStringLiteral("Tutti i file (*.*)")) << c.estensione;
    }
    EXPECT_EQ(EstensioneRelazioneDi(QStringLiteral("/P/relazione.docx")), ".docx");
    EXPECT_EQ(EstensioneRelazioneDi(QStringLiteral("/P/st.udio/relazione")), "");

    // The window proposes from the project; a cancelled dialog changes nothing more.
    Prog.PercorsoProgetto = QStringLiteral("/P/Prova.ORX");
    Prog.EstensioneRelazione = QStringLiteral(".RTF");
    frmRel *w = frmRel::mostra();
    w->SelezionaParagrafi();
    compila(w); // only a composed report is saved
    w->Command1_Click();
    EXPECT_EQ(Prog.FileRelazione, "/P/Prova.RTF");
    EXPECT_EQ(prompts.dialoghi, QStringList{"Crea File / Relazione"});
    EXPECT_EQ(Prog.EstensioneRelazione, ".RTF");
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    EXPECT_TRUE(shell.richieste.isEmpty());
    frmRel::scarica();
}

// A project never saved proposes its report in the user's documents folder, made when
// missing, never in the folder the program runs from.
TEST_F(FrmRelTest, UnsavedProjectProposesTheReportInTheDocumentsFolder)
{
    QTemporaryDir casa;
    ASSERT_TRUE(casa.isValid());
    const QByteArray vecchiaCasa = qgetenv("HOME"), vecchiaConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", casa.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (casa.path() + QStringLiteral("/.config")).toLocal8Bit());
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(documenti.startsWith(casa.path()));
    ASSERT_FALSE(QFileInfo::exists(documenti));

    Prog.PercorsoProgetto = SenzaNome;
    Prog.EstensioneRelazione = QStringLiteral(".RTF");
    frmRel *w = frmRel::mostra();
    w->SelezionaParagrafi();
    compila(w);
    w->Command1_Click(); // the dialog is cancelled
    frmRel::scarica();
    qputenv("HOME", vecchiaCasa);
    if (vecchiaConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", vecchiaConfig);

    ASSERT_EQ(prompts.partenze.size(), 1);
    EXPECT_EQ(prompts.partenze[0], documenti + QStringLiteral("/Senza Nome.RTF"));
    EXPECT_TRUE(QFileInfo(documenti).isDir());
}

// The saved report, read by an RTF reader of its own: the chapters and the Greek letters.
TEST_F(FrmRelTest, SavedReportOpensAndReadsBack)
{
    frmRel *w = apriSu(Verificato());
    compila(w);
    const struct
    {
        const char *nome;
        const char *estensione; // recorded for the next save
    } casi[] = {
        {"relazione.rtf", ".rtf"}, {"relazione.DOC", ".DOC"}, // rich text too
    };
    for (const auto &c : casi) {
        const QString file = percorso(QString::fromUtf8(c.nome));
        prompts.nomeFile(file);
        QTest::mouseClick(w->Frame1()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.nome;
        EXPECT_TRUE(f.readAll().startsWith("{\\rtf1")) << c.nome;
        EXPECT_EQ(Prog.EstensioneRelazione, QString::fromUtf8(c.estensione));
        EXPECT_EQ(GetSetting(TitoloProgramma, "FileRel", "EstDefault"), QString::fromUtf8(c.estensione));
        ASSERT_FALSE(shell.richieste.isEmpty());
        EXPECT_EQ(shell.richieste.last(), QUrl::fromLocalFile(file));
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());

    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed (scripts/install-deps.sh)";
    QProcess lettore;
    lettore.setWorkingDirectory(m_dir.path());
    lettore.start(unrtf, {QStringLiteral("--html"), percorso(QStringLiteral("relazione.rtf"))});
    ASSERT_TRUE(lettore.waitForFinished(-1));
    ASSERT_EQ(lettore.exitCode(), 0);
    QString html = QString::fromUtf8(lettore.readAllStandardOutput());
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const char *testo : {"PREMESSA", "CARATTERISTICHE GEOMETRICHE", "ANALISI DEI CARICHI", "VERIFICHE S.L.U.",
                              "VERIFICHE S.L.E.", "&alpha;", "&gamma;", "&delta;"})
        EXPECT_TRUE(html.contains(QLatin1String(testo))) << testo;
}

TEST_F(FrmRelTest, FailedSaveKeepsTheOldReportAndSaysSo)
{
    frmRel *w = apriSu(EsempioProgetto());
    compila(w);
    QDir(m_dir.path()).mkdir(QStringLiteral("cartella.rtf"));
    // A name as long as a file name may be: the file can be opened, but the save's
    // temporary file beside it cannot be created.
    const QString lungo = percorso(QString(255 - 4, QLatin1Char('r')) + QStringLiteral(".rtf"));
    const struct
    {
        const char *caso;
        QString file;
        const char *vecchio; // content before the save (nullptr: no file)
        const char *titolo;
        QString testo; // start of the message
    } casi[] = {
        {"cartella mancante", percorso(QStringLiteral("manca/relazione.rtf")), nullptr,
         "Salva File Relazione di Calcolo",
         "Impossibile Salvare File Relazione di Calcolo: " + percorso(QStringLiteral("manca/relazione.rtf")) + "\n\n"},
        {"una cartella", percorso(QStringLiteral("cartella.rtf")), nullptr, "Salva File Relazione di Calcolo",
         "Impossibile Salvare File Relazione di Calcolo: " + percorso(QStringLiteral("cartella.rtf")) + "\n\n"},
        {"salvataggio fallito", lungo, "relazione precedente", "Salva File",
         "Errore nel Salvataggio del File:\n" + lungo + "\n\n"},
    };
    for (const auto &c : casi) {
        if (c.vecchio) {
            QFile f(c.file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.caso;
            f.write(c.vecchio);
        }
        prompts.messaggi.clear();
        Prog.EstensioneRelazione = QStringLiteral(".DOC");
        prompts.nomeFile(c.file);
        w->Command1_Click();
        ASSERT_EQ(prompts.messaggi.size(), 1) << c.caso;
        EXPECT_EQ(prompts.messaggi[0].titolo, QString::fromUtf8(c.titolo)) << c.caso;
        EXPECT_EQ(prompts.messaggi[0].icona, Icona::Critico) << c.caso;
        EXPECT_TRUE(prompts.messaggi[0].testo.startsWith(c.testo)) << c.caso << prompts.messaggi[0].testo.toStdString();
        EXPECT_GT(prompts.messaggi[0].testo.size(), c.testo.size()) << c.caso; // the system's reason
        EXPECT_TRUE(shell.richieste.isEmpty()) << c.caso;
        if (c.vecchio) {
            QFile f(c.file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QByteArray(c.vecchio)) << c.caso;
        } else {
            EXPECT_FALSE(QFileInfo(c.file).isFile()) << c.caso;
        }
        EXPECT_EQ(Prog.EstensioneRelazione, ".DOC") << c.caso; // unchanged by a save not made
    }
    frmRel::scarica();
}

// Inside a main-window area of a 1366 x 768 screen, the composed report window keeps every
// control inside itself; its placement is kept under "frmRel".
TEST_F(FrmRelTest, LaidOutInsideItsFrameAndPlacementKept)
{
    QWidget schermo;
    schermo.resize(1366, 768);
    auto *area = new QMdiArea(&schermo);
    area->setGeometry(0, 60, 1366, 650);
    schermo.show();
    FinestraFiglia::ImpostaArea(area);
    frmRel *w = apriSu(Verificato());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&schermo));
    auto dentro = [&](const char *fase) {
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (!c->isVisibleTo(w) || c->parentWidget()->inherits("QAbstractScrollArea")
                || c->parentWidget()->inherits("QScrollBar"))
                continue;
            const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
            EXPECT_TRUE(w->rect().contains(r)) << fase << " " << c->objectName().toStdString() << " " << r.x() << ","
                                               << r.y() << " " << r.width() << "x" << r.height();
        }
    };
    dentro("pannello");
    compila(w);
    QApplication::processEvents();
    dentro("relazione");
    // Buttons right to left, the bar before them.
    const auto *esci = w->findChild<QPushButton *>(QStringLiteral("Command2"));
    const auto *salva = w->findChild<QPushButton *>(QStringLiteral("Command1"));
    const auto *paragrafi = w->findChild<QPushButton *>(QStringLiteral("Command3"));
    EXPECT_LT(salva->geometry().right(), esci->x());
    EXPECT_LT(paragrafi->geometry().right(), salva->x());
    EXPECT_LT(w->ProgressBar1()->geometry().right(), paragrafi->x());

    QWidget *cornice = FinestraFiglia::Contenitore(w);
    cornice->setGeometry(30, 20, 700, 500);
    // Made as small as it goes, it stays as large as its controls need, each inside it.
    cornice->resize(20, 20);
    EXPECT_GE(cornice->width(), FinestraFiglia::DimensioneLeggibile(w).width());
    EXPECT_GE(cornice->height(), FinestraFiglia::DimensioneLeggibile(w).height());
    dentro("minima");
    cornice->setGeometry(30, 20, 700, 500);
    frmRel::scarica();
    QApplication::processEvents();
    EXPECT_EQ(GetSetting(TitoloProgramma, "frmRel", "Width"), "10500");
    EXPECT_EQ(GetSetting(TitoloProgramma, "frmRel", "Left"), "450");
    w = frmRel::mostra();
    EXPECT_EQ(FinestraFiglia::Contenitore(w)->geometry(), QRect(30, 20, 700, 500));
    frmRel::scarica();
    QApplication::processEvents();
    FinestraFiglia::ImpostaArea(nullptr);
}

// A floor whose checks fail is still a verification done: the report offers its check
// chapters and prints the failed checks as failed.
TEST_F(FrmRelTest, FailingFloorIsVerifiedAndItsReportPrintsTheFailedChecks)
{
    const struct
    {
        const char *caso;
        void (*imposta)(ModOrvantoSL &);
        const char *controllo; // a failed check line of the strength chapter
    } casi[] = {
        // 30 kN/m² on the example: the midspan bending ratio exceeds 1.
        {"flessione", [](ModOrvantoSL &p) { p.Qk1 = 30; }, "        My,d / My,c,Rd            =    "},
        // 1 m span under 860 kN/m²: the shear reduction leaves no bending resistance.
        {"resistenza nulla", [](ModOrvantoSL &p) { p.LuceSolaio = 1, p.Qk1 = 860; },
         "        My,d / My,c,Rd            =       n.s. (My,c,Rd <= 0) - NON VERIFICA"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        frmRel::scarica();
        Prog = EsempioProgetto();
        c.imposta(Prog);
        RichTextBox verifica;
        TestSupport::FinestreDiProva finestre;
        finestre.box = &verifica;
        {
            const SostituzioneFinestre sostituzione(finestre);
            EseguiVerifica();
        }
        ASSERT_EQ(finestre.verificaMostrata, 1);
        EXPECT_TRUE(verifica.text().contains(QStringLiteral("NON VERIFICA")));
        EXPECT_EQ(Prog.VerificaEseguita, 1);

        frmRel *w = frmRel::mostra();
        w->SelezionaParagrafi();
        EXPECT_TRUE(w->Check1(5)->isEnabled());
        EXPECT_TRUE(w->Check1(6)->isEnabled());
        QTest::keyClick(w->Check1(1), '+');
        ASSERT_TRUE(w->Check1(5)->isChecked());
        compila(w);
        const QString testo = w->box()->text();
        const int slu = int(testo.indexOf(QStringLiteral("VERIFICHE  S.L.U.")));
        ASSERT_GE(slu, 0);
        const int riga = int(testo.indexOf(QString::fromUtf8(c.controllo), slu));
        ASSERT_GE(riga, 0) << testo.mid(slu).toStdString();
        const QString linea = testo.mid(riga, testo.indexOf(QLatin1Char('\n'), riga) - riga);
        EXPECT_TRUE(linea.endsWith(QStringLiteral("- NON VERIFICA"))) << linea.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("VERIFICHE  S.L.E.")));
        prompts.messaggi.clear();
    }
    frmRel::scarica();
}
