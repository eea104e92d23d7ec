// The start-up screen: texts set at load, empty branding, closing itself after its time
// and unloading at shut-down.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/Finestre.h"
#include "core/DatiStudio.h"
#include "core/Programma.h"
#include "core/VersioneProgramma.h"
#include "platform/SettingsStore.h"
#include "ui/frmMain.h"
#include "ui/logovendit.h"
#include "ui/maschera.h"

namespace {

// Each test starts from a sandboxed state, and the main window is created only when a test asks
// for it, so teardown has something to close only in those tests.
class MascheraTest : public TestSupport::Sandbox
{
protected:
    void SetUp() override { Sandbox::SetUp(); }
    void TearDown() override
    {
        if (frmMain::isLoaded())
            frmMain::instance().close(); // unloads the screen and the branding window
        // The events queued by the close run here, before the sandbox state is dropped, so no
        // window outlives the test that made it.
        QApplication::processEvents();
        Sandbox::TearDown();
    }
    // The addresses handed to the desktop's open call.
    QStringList aperti() const
    {
        QStringList a;
        // The sandbox's shell records every address handed to the open call. Local files come back
        // as plain paths, and any other address, such as a mailto link, keeps its full text.
        for (const QUrl &u : shell.richieste)
            a << (u.isLocalFile() ? u.toLocalFile() : u.toString());
        return a;
    }
};

// The branding boxes, the study's name settings and the main window's first panel are all set
// before the screen is shown, because the screen reads them when it loads. The surrounding spaces
// of the name setting do not reach the user line.
TEST_F(MascheraTest, TextsAreSetAtLoadAndKeptWhileOpen)
{
    logovendit &b = logovendit::instance();
    b.Text6->setText("SIGLA");
    b.Text1->setText("Nome esteso");
    b.Text2->setText("Via Uno 1");
    b.Text3->setText("00000 Paese");
    b.Text4->setText("000 111");
    b.Text5->setText("000 222");
    b.Text7->setText("  posta@example.org ");
    b.Text8->setText("https://www.example.org");
    SaveSetting(TitoloProgramma, SezioneStudio, "Nome", " Primo ");
    SaveSetting(TitoloProgramma, SezioneStudio, "Cognome", "Secondo");
    frmMain &w = frmMain::instance();
    w.pannello(0)->setText("Nome Progetto : \"/progetti/uno.ORX\"");

    maschera::mostra();
    ASSERT_TRUE(maschera::isLoaded());
    maschera &m = *maschera::istanza();
    EXPECT_EQ(m.parentWidget()->windowTitle(), "Info su...");
    EXPECT_EQ(m.datiriv1->text(), "SIGLA Nome esteso");
    EXPECT_EQ(m.datiriv2->text(), "Via Uno 1 00000 Paese");
    EXPECT_EQ(m.datiriv3->text(), "Tel. 000 111 Fax. 000 222");
    EXPECT_EQ(m.Versione->text(), "Versione 2018.1.0");
    EXPECT_EQ(m.nomeprog0->text(), "Orvanto (Stati Limite)");
    EXPECT_EQ(m.nomeprog1->text(), "Orvanto (Stati Limite)");
    EXPECT_EQ(m.lineaUtente(), "Utente: Primo Secondo");
    EXPECT_EQ(m.Text1->text(), "Nome Progetto : \"/progetti/uno.ORX\"");
    EXPECT_FALSE(m.Picture1->pixmap().isNull());

    // The project line is a copy taken at load.
    w.pannello(0)->setText("Nome Progetto : \"/progetti/due.ORX\"");
    // A second show on an already loaded screen takes no new copy of the panel, so the screen
    // still names the first project.
    maschera::mostra();
    EXPECT_EQ(m.Text1->text(), "Nome Progetto : \"/progetti/uno.ORX\"");

    // The links open their addresses, trimmed; a web address without a scheme passes unchanged.
    QTest::mouseClick(m.EMailRiv, Qt::LeftButton);
    QTest::mouseClick(m.sitoriv, Qt::LeftButton);
    EXPECT_EQ(aperti(), (QStringList{"mailto:posta@example.org", "https://www.example.org"}));
}

TEST_F(MascheraTest, EmptyBrandingLeavesTheFixedPieces)
{
    logovendit &b = logovendit::instance();
    for (QLineEdit *t : {b.Text1, b.Text2, b.Text3, b.Text4, b.Text5, b.Text6, b.Text7, b.Text8})
        t->clear();
    maschera::mostra();
    maschera &m = *maschera::istanza();
    // With every branding box empty, only the fixed joins and labels are left: a single space on
    // each address line, and the two labels on the phone line.
    EXPECT_EQ(m.datiriv1->text(), " ");
    EXPECT_EQ(m.datiriv2->text(), " ");
    EXPECT_EQ(m.datiriv3->text(), "Tel.  Fax. ");
    EXPECT_EQ(m.lineaUtente(), "Utente:  ");
    QTest::mouseClick(m.EMailRiv, Qt::LeftButton); // an empty address still goes to the opener
    EXPECT_EQ(aperti(), QStringList{"mailto:"});
}

TEST_F(MascheraTest, ClosesItselfAfterItsTimeAndCanBeShownAgain)
{
    frmMain &w = frmMain::instance();
    // The loop runs twice to show that a screen which closed itself can be loaded again. Each time
    // it adds exactly one subwindow.
    for (int volta = 0; volta < 2; ++volta) {
        maschera::mostra(100);
        ASSERT_TRUE(maschera::isLoaded());
        ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
        EXPECT_TRUE(maschera::istanza()->Timer1->isActive());
        EXPECT_TRUE(QTest::qWaitFor([] { return !maschera::isLoaded(); }, 2000));
        // The subwindow is waited for separately from the loaded state, since the two are checked
        // on their own.
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.mdiArea()->subWindowList().isEmpty(); }, 2000));
    }
}

TEST_F(MascheraTest, ShutDownUnloadsScreenAndBranding)
{
    frmMain::instance();
    maschera::mostra();
    logovendit::instance();
    // The screen and the branding window are unloaded one after the other, and neither reports
    // loaded afterwards.
    maschera::unload();
    logovendit::unload();
    EXPECT_FALSE(maschera::isLoaded());
    EXPECT_FALSE(logovendit::isLoaded());
}

} // namespace
