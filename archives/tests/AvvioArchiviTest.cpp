#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "FinestreDiProva.h"
#include "TestSupport.h"
#include "archives/AvvioArchivi.h"
#include "archives/ModPemora.h"
#include "archives/modLutria_Gen.h"
#include "core/Finestre.h"
#include "core/ArchiviLavoro.h"
#include "core/ModOrvantoSL.h"

using AvvioArchiviTest = TestSupport::Sandbox;

TEST_F(AvvioArchiviTest, BothMaterialsFilesMissingHidesOnlyToggle5)
{
    TestSupport::FinestreDiProva finestre;
    const SostituzioneFinestre sostituzione(finestre);
    Prog.DirLavoro = percorso("programma");
    QDir().mkpath(Prog.DirLavoro);
    ImpostaCartellaDatiUtente(percorso("dati"));
    // Only the sections archive is shipped.
    ASSERT_TRUE(QFile::copy(PROGRAM_DIR "/ArchSezVelk.DEF", QDir(Prog.DirLavoro).filePath("ArchSezVelk.DEF")));

    ApriDatabase_MaterialiVelk();
    ApriDatabase_SezioniVelk();

    EXPECT_EQ(finestre.toggleMostrati, (QList<QPair<int, bool>>{{5, false}}));
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_TRUE(prompts.messaggi[0].testo.startsWith("Impossibile gestire il database dei materiali."));
    EXPECT_EQ(PercorsoDefMateriali, QDir(Prog.DirLavoro).filePath("ArchMatVelk.DEF"));
    EXPECT_TRUE(QFileInfo::exists(percorso("dati/SezioniVelk.QSZ")));
    EXPECT_FALSE(DatabaseMaterialiAperto());
    EXPECT_TRUE(DatabaseSezioniAperto());
    ChiudiDatabase_Sezioni();
    ImpostaCartellaDatiUtente(QString());
}
