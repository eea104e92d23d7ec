// Start-up of the archives: missing materials files hide only their toggle, a damaged
// working archive is replaced from the shipped copy after asking.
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

// A working archive that is empty or not a database: the user is asked once whether to
// replace it from the shipped copy; the old file is kept beside it.
TEST_F(AvvioArchiviTest, DamagedWorkingArchiveIsReplacedFromTheShippedCopyAfterAsking)
{
    struct Caso
    {
        const char *nome;
        QByteArray contenuto;
        Risposta risposta;
    } casi[] = {
        {"empty file, replaced", QByteArray(), Risposta::Si},
        {"text file, replaced", QByteArray("non è un database, solo testo abbastanza lungo da sembrare un file"),
         Risposta::Si},
        {"empty file, kept", QByteArray(), Risposta::No},
        {"text file, kept", QByteArray(4096, 'x'), Risposta::No},
    };
    Prog.DirLavoro = percorso("programma");
    QDir().mkpath(Prog.DirLavoro);
    ImpostaCartellaDatiUtente(percorso("dati"));
    ASSERT_TRUE(QFile::copy(PROGRAM_DIR "/ArchMatVelk.DEF", QDir(Prog.DirLavoro).filePath("ArchMatVelk.DEF")));
    QDir().mkpath(percorso("dati"));
    const QString lavoro = percorso("dati/MaterialiVelk.QMZ");
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QFile::remove(lavoro);
        QFile::remove(lavoro + ".danneggiato");
        QFile f(lavoro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.contenuto);
        f.close();
        prompts.messaggi.clear();
        prompts.rispondi(c.risposta);

        ApriDatabase_MaterialiVelk();

        ASSERT_GE(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].pulsanti, Pulsanti::SiNo);
        EXPECT_TRUE(prompts.messaggi[0].testo.contains(lavoro));
        if (c.risposta == Risposta::Si) {
            EXPECT_EQ(prompts.messaggi.size(), 1);
            EXPECT_TRUE(DatabaseMaterialiAperto());
            QFile conservato(lavoro + ".danneggiato");
            ASSERT_TRUE(conservato.open(QIODevice::ReadOnly));
            EXPECT_EQ(conservato.readAll(), c.contenuto);
        } else {
            // The open fails with the file's name and the remedy, in Italian.
            ASSERT_EQ(prompts.messaggi.size(), 2);
            EXPECT_TRUE(prompts.messaggi[1].testo.contains(lavoro)) << prompts.messaggi[1].testo.toStdString();
            EXPECT_TRUE(prompts.messaggi[1].testo.contains("eliminare o rinominare il file"));
            EXPECT_FALSE(DatabaseMaterialiAperto());
            QFile rimasto(lavoro);
            ASSERT_TRUE(rimasto.open(QIODevice::ReadOnly));
            EXPECT_EQ(rimasto.readAll(), c.contenuto);
        }
        ChiudiDatabase_Materiali();
    }

    // A file already under the kept copy's name (an earlier copy, or the user's) stays as
    // it is: the damaged file is kept under the next free name.
    QFile::remove(lavoro);
    for (const QString &nome : {lavoro, lavoro + ".danneggiato"}) {
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(nome == lavoro ? QByteArray() : QByteArray("copia conservata prima"));
        f.close();
    }
    QFile::remove(lavoro + ".danneggiato (2)");
    prompts.messaggi.clear();
    prompts.rispondi(Risposta::Si);
    ApriDatabase_MaterialiVelk();
    EXPECT_TRUE(DatabaseMaterialiAperto());
    QFile prima(lavoro + ".danneggiato");
    ASSERT_TRUE(prima.open(QIODevice::ReadOnly));
    EXPECT_EQ(prima.readAll(), QByteArray("copia conservata prima"));
    EXPECT_TRUE(QFileInfo::exists(lavoro + ".danneggiato (2)"));
    ASSERT_GE(prompts.messaggi.size(), 1);
    EXPECT_TRUE(prompts.messaggi[0].testo.contains(lavoro + ".danneggiato (2)")); // the question names it
    ChiudiDatabase_Materiali();
    ImpostaCartellaDatiUtente(QString());
}
