#pragma once
// Fixture: working copies of the shipped archives in the test's own folder (opened by
// apri()), on top of the saved and restored program state. Header-only: for tests that
// link the archives.

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "StatoProgramma.h"
#include "archives/ModPemora.h"
#include "archives/modLutria_Gen.h"

class ArchiviDiProva : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        ASSERT_TRUE(QFile::copy(PROGRAM_DIR "/ArchMatVelk.DEF", percorso("MaterialiVelk.QMZ")));
        ASSERT_TRUE(QFile::copy(PROGRAM_DIR "/ArchSezVelk.DEF", percorso("SezioniVelk.QSZ")));
        PercorsoDBMateriali = percorso("MaterialiVelk.QMZ");
        PercorsoDBSezioni = percorso("SezioniVelk.QSZ");
    }
    void TearDown() override
    {
        ChiudiDatabase_Materiali();
        ChiudiDatabase_Sezioni();
        StatoProgramma::TearDown();
    }
    void apri()
    {
        ApriDatabase_Materiali();
        ApriDatabase_Sezioni();
    }
    // Runs fixed SQL straight on an archive connection (set-up of a case).
    static bool esegui(const QString &connessione, const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(connessione));
        return q.exec(sql);
    }
};
