#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "archives/AvvioArchivi.h"
#include "archives/ModPemora.h"
#include "archives/modLutria_Gen.h"
#include "core/Agganci.h"
#include "core/ArchiviLavoro.h"
#include "core/ModOrvantoSL.h"

using AvvioArchiviTest = TestSupport::Sandbox;

TEST_F(AvvioArchiviTest, BothMaterialsFilesMissingHidesOnlyToggle5)
{
    QList<int> nascosti;
    Agganci().MostraToggle = [&](int i, bool v) {
        if (!v)
            nascosti.append(i);
    };
    Prog.DirLavoro = percorso("programma");
    QDir().mkpath(Prog.DirLavoro);
    ImpostaCartellaDatiUtente(percorso("dati"));
    // Only the sections archive is shipped.
    ASSERT_TRUE(QFile::copy(PROGRAM_DIR "/ArchSezVelk.DEF", QDir(Prog.DirLavoro).filePath("ArchSezVelk.DEF")));

    ApriDatabase_MaterialiVelk();
    ApriDatabase_SezioniVelk();

    EXPECT_EQ(nascosti, QList<int>{5});
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_TRUE(prompts.messaggi[0].testo.startsWith("Impossibile gestire il database dei materiali."));
    EXPECT_EQ(PercorsoDefMateriali, QDir(Prog.DirLavoro).filePath("ArchMatVelk.DEF"));
    EXPECT_TRUE(QFileInfo::exists(percorso("dati/SezioniVelk.QSZ")));
    EXPECT_FALSE(DatabaseMaterialiAperto());
    EXPECT_TRUE(DatabaseSezioniAperto());
    ChiudiDatabase_Sezioni();
    Agganci().MostraToggle = nullptr;
    ImpostaCartellaDatiUtente(QString());
}
