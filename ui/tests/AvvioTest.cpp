// The program started as main() starts it: the main window shown, the archives set up
// without a word, and everything closed cleanly at exit.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "archives/ModPemora.h"
#include "archives/modLutria_Gen.h"
#include "core/ArchiviLavoro.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "detail/windows/partbord.h"
#include "ui/ModAvvio.h"
#include "ui/frmMain.h"

using AvvioTest = TestSupport::Sandbox;

TEST_F(AvvioTest, StartsShowsMainWindowAndClosesCleanly)
{
    ImpostaCartellaDatiUtente(percorso("dati"));
    Main();
    // Both archives are shipped next to the test binary: they are set up without a word.
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    ASSERT_TRUE(frmMain::isLoaded());
    frmMain &w = frmMain::instance();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), TitoloFinestraIniziale);
    EXPECT_EQ(w.pannello(0)->text(), "Nome Progetto : \"Senza Nome\"");
    EXPECT_EQ(Prog.DirLavoro, QCoreApplication::applicationDirPath());
    EXPECT_EQ(QFileInfo(PercorsoDBMateriali).fileName(), "MaterialiVelk.QMZ");
    EXPECT_EQ(QFileInfo(PercorsoDBMateriali).absolutePath(), QFileInfo(percorso("dati")).absoluteFilePath());
    EXPECT_FALSE(w.Check1(5)->isHidden());
    EXPECT_FALSE(w.Check1(6)->isHidden());
    EXPECT_TRUE(DatabaseMaterialiAperto());
    EXPECT_TRUE(DatabaseSezioniAperto());
    EXPECT_FALSE(w.Check1(4)->isHidden());

    partbord::instance().Combo1->setCurrentIndex(2); // loaded hidden, unloaded at exit
    EXPECT_TRUE(partbord::isLoaded());
    EXPECT_TRUE(w.close());
    QApplication::processEvents();
    EXPECT_FALSE(frmMain::isLoaded());
    EXPECT_FALSE(partbord::isLoaded());
    EXPECT_FALSE(DatabaseMaterialiAperto());
    EXPECT_FALSE(DatabaseSezioniAperto());
    ImpostaCartellaDatiUtente(QString());
}
