// A damaged archive replaced from the shipped copy is kept beside it under a name whose
// engine files (journal, log and its index) are not those of an earlier damaged copy the
// user deleted while they stayed: the replacement goes through, the kept copy is never
// rolled back with a journal of another file, and the earlier files stay as they were.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

#include "FinestreDiProva.h"
#include "StatoProgramma.h"
#include "archives/AvvioArchivi.h"
#include "archives/ModPemora.h"
#include "archives/modLutria_Gen.h"
#include "core/ArchiviLavoro.h"
#include "core/ModOrvantoSL.h"
#include "platform/tests/ProcessoLimitato.h"

namespace {

struct Archivio
{
    const char *nome;
    const char *fileLavoro;
    const char *fileDistribuito;
    const char *tabella;
    std::function<void()> avvia;
    std::function<void()> chiudi;
    std::function<bool()> aperto;
};

const Archivio Archivi[] = {
    {"materiali", "MaterialiVelk.QMZ", "ArchMatVelk.DEF", "Acciaio", ApriDatabase_MaterialiVelk, ChiudiDatabase_Materiali,
     DatabaseMaterialiAperto},
    {"profili", "SezioniVelk.QSZ", "ArchSezVelk.DEF", "Profili", ApriDatabase_SezioniVelk, ChiudiDatabase_Sezioni,
     DatabaseSezioniAperto},
};

QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void scrivi(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(byte);
}

// The engine's files that lie beside `file`, by suffix, with their bytes.
QMap<QString, QByteArray> compagni(const QString &file)
{
    QMap<QString, QByteArray> c;
    for (const QString &s : SuffissiFileCompagni)
        if (QFileInfo::exists(file + s))
            c[s] = contenuto(file + s);
    return c;
}

class ArchivioConservatoTest : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        Prog.DirLavoro = percorso("programma");
        QDir().mkpath(Prog.DirLavoro);
        QDir().mkpath(percorso("dati"));
        ImpostaCartellaDatiUtente(percorso("dati"));
        for (const char *f : {"ArchMatVelk.DEF", "ArchSezVelk.DEF"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAM_DIR "/") + f, QDir(Prog.DirLavoro).filePath(f)));
    }
    void TearDown() override
    {
        ChiudiDatabase_Materiali();
        ChiudiDatabase_Sezioni();
        ImpostaCartellaDatiUtente(QString());
        StatoProgramma::TearDown();
    }
    QString lavoro(const Archivio &a) const { return percorso(QStringLiteral("dati/") + a.fileLavoro); }

    // A journal the engine would roll back: a copy of the archive changed in a write that
    // the end of its process cut off, after pages of it reached the file. Gives its bytes.
    QByteArray giornaleCaldo(const Archivio &a)
    {
        const QString file = percorso(QStringLiteral("dati/caldo"));
        QFile::remove(file);
        QFile::remove(file + u"-journal"_s);
        EXPECT_TRUE(QFile::copy(QDir(Prog.DirLavoro).filePath(QString::fromUtf8(a.fileDistribuito)), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        const int esito = ProcessoLimitato::esegui([&] {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"interrotta"_s);
            db.setDatabaseName(file);
            if (!db.open())
                return 1;
            QSqlQuery q(db);
            if (!q.exec(u"PRAGMA cache_size = 10"_s) || !q.exec(u"BEGIN"_s)
                || !q.exec(u"UPDATE %1 SET sigla = 'cambiata'"_s.arg(QString::fromUtf8(a.tabella))))
                return 2;
            for (int n = 0; n < 2000; ++n)
                if (!q.exec(u"INSERT INTO %1 (Numero, sigla) VALUES (%2, printf('%.400c', 'x'))"_s
                                .arg(QString::fromUtf8(a.tabella))
                                .arg(30000 + n)))
                    return 3;
            return 0;
        });
        EXPECT_EQ(esito, 0);
        const QByteArray giornale = contenuto(file + u"-journal"_s);
        EXPECT_FALSE(giornale.isEmpty());
        QFile::remove(file);
        QFile::remove(file + u"-journal"_s);
        return giornale;
    }
};

// Leftover files of an earlier kept copy (each set alone and all together), with and without
// a journal of the damaged file itself; the answer is "Sì".
TEST_F(ArchivioConservatoTest, AKeptNameWhoseEarlierEngineFilesAreStillThereIsNotTaken)
{
    TestSupport::FinestreDiProva finestre;
    const SostituzioneFinestre sostituzione(finestre);
    const QByteArray guasto(8192, 'x');
    const QByteArray giornaleProprio = QByteArray(512, '\0') + QByteArray(3584, 'j'); // never applied
    for (const Archivio &a : Archivi) {
        const QByteArray caldo = giornaleCaldo(a);
        const QList<QMap<QString, QByteArray>> rimasti = {
            {{u"-journal"_s, caldo}},
            {{u"-wal"_s, QByteArray(4096, 'w')}, {u"-shm"_s, QByteArray(32768, 's')}},
            {{u"-journal"_s, caldo}, {u"-wal"_s, QByteArray(4096, 'w')}, {u"-shm"_s, QByteArray(32768, 's')}},
        };
        for (const QMap<QString, QByteArray> &vecchi : rimasti) {
            for (const bool conGiornale : {false, true}) {
                SCOPED_TRACE(std::string(a.nome) + ": " + QStringList(vecchi.keys()).join(u" "_s).toStdString()
                             + (conGiornale ? ", il file guasto con il suo giornale" : ""));
                const QString file = lavoro(a);
                const QString precedente = file + u".danneggiato"_s;
                for (auto it = vecchi.cbegin(); it != vecchi.cend(); ++it)
                    scrivi(precedente + it.key(), it.value());
                scrivi(file, guasto);
                if (conGiornale)
                    scrivi(file + u"-journal"_s, giornaleProprio);
                const QMap<QString, QByteArray> propri = compagni(file);
                prompts.messaggi.clear();
                prompts.rispondi(Risposta::Si);

                a.avvia();

                ASSERT_EQ(prompts.messaggi.size(), 1) << prompts.ultimoTesto().toStdString();
                EXPECT_TRUE(a.aperto());
                // The kept name the question gives.
                const QString testo = prompts.messaggi[0].testo;
                const QString prima = u"conservato come:\n"_s;
                const qsizetype inizio = testo.indexOf(prima) + prima.size();
                const QString conservato = testo.mid(inizio, testo.indexOf(u'\n', inizio) - inizio);
                EXPECT_TRUE(conservato.startsWith(file + u".danneggiato"_s)) << conservato.toStdString();
                EXPECT_EQ(contenuto(conservato), guasto);
                // Beside it, the damaged file's own engine files and nothing else.
                EXPECT_EQ(compagni(conservato), propri) << conservato.toStdString();
                // Opened by the engine, as the user may do to recover rows, it stays as it was.
                {
                    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"conservato"_s);
                    db.setDatabaseName(conservato);
                    if (db.open()) {
                        QSqlQuery q(db);
                        q.exec(u"SELECT count(*) FROM sqlite_master"_s);
                        q.finish();
                    }
                    db.close();
                }
                QSqlDatabase::removeDatabase(u"conservato"_s);
                EXPECT_EQ(contenuto(conservato), guasto);
                // The earlier files are left where and as they were.
                EXPECT_EQ(compagni(precedente), vecchi);
                EXPECT_FALSE(QFileInfo::exists(precedente));

                a.chiudi();
                for (const QString &f : QDir(percorso("dati")).entryList(QDir::Files))
                    QFile::remove(percorso("dati/") + f);
            }
        }
    }
}

} // namespace
