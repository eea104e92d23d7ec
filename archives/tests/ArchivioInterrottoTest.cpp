// Start-up of an archive whose last write was cut off: the engine's journal beside the file
// is rolled back at the open, the committed rows are all there and nothing is asked; a
// damaged file replaced from the shipped copy takes the engine's files beside it along;
// a write the disk refuses is told as a write.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

#include "FinestreDiProva.h"
#include "StatoProgramma.h"
#include "archives/AvvioArchivi.h"
#include "archives/ModPemora.h"
#include "archives/ModProfili.h"
#include "archives/modLutria_Gen.h"
#include "core/ArchiviLavoro.h"
#include "core/ModOrvantoSL.h"
#include "platform/tests/ProcessoLimitato.h"

namespace {

// One of the two archives, as the start-up sets it up.
struct Archivio
{
    const char *nome;
    const char *fileLavoro;
    const char *fileDistribuito;
    const char *tabella;
    const char *rigaUtente;     // a row the user added, committed
    const char *rigaInterrotta; // a row of the write that is cut off, "%1" its number
    std::function<void()> avvia;
    std::function<void()> chiudi;
    std::function<bool()> aperto;
    QString connessione;
};

const Archivio Archivi[] = {
    {"materiali", "MaterialiVelk.QMZ", "ArchMatVelk.DEF", "Acciaio",
     "INSERT INTO Acciaio VALUES (97, 'S 500 U', 'Acciaio aggiunto dall''utente', 500, 600, 210000, 80769, "
     "0.3, 1.2E-5, 7850)",
     "INSERT INTO Acciaio VALUES (%1, 'T', printf('%.400c', 'x'), 1, 2, 3, 4, 0.3, 1, 7850)",
     ApriDatabase_MaterialiVelk, ChiudiDatabase_Materiali, DatabaseMaterialiAperto, ConnMateriali},
    {"profili", "SezioniVelk.QSZ", "ArchSezVelk.DEF", "Profili",
     "INSERT INTO Profili VALUES (9001, 'HE : Profili HE ad ali larghe parallele', 'HE 999 U', 999, 300, 12, 20, "
     "300, 235.5, 1, 2, 3, 4, 5, 6)",
     "INSERT INTO Profili VALUES (%1, 'IPE: Profili IPE ad ali parallele', printf('%.400c', 'x'), 1, 2, 3, 4, 5, 6, "
     "7, 8, 9, 10, 11, 12)",
     ApriDatabase_SezioniVelk, ChiudiDatabase_Sezioni, DatabaseSezioniAperto, ConnSezioni},
};

QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(illeggibile)");
}

void scrivi(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(byte);
}

// Every row of the table, in the file's order, as text.
QStringList righe(const QString &connessione, const QString &tabella)
{
    QStringList testo;
    QSqlQuery q(QSqlDatabase::database(connessione, false));
    if (!q.exec(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" ORDER BY rowid")))
        return {QStringLiteral("errore: ") + q.lastError().text()};
    while (q.next()) {
        QStringList campi;
        for (int i = 0; i < q.record().count(); ++i)
            campi << q.value(i).toString();
        testo << campi.join(QLatin1Char('|'));
    }
    return testo;
}

// Runs `sql` statements on the file through a connection of its own.
bool esegui(const QString &percorso, const QStringList &sql)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prova-scrittura"));
        db.setDatabaseName(percorso);
        ok = db.open();
        QSqlQuery q(db);
        for (const QString &s : sql)
            ok = ok && q.exec(s);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("prova-scrittura"));
    return ok;
}

class ArchivioInterrottoTest : public TestSupport::StatoProgramma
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

    // The working file as the user left it: the shipped copy with the user's row
    // committed, then a long write cut off by the end of the process that made it, after
    // the engine had spilled changed pages into the file. Gives the committed rows.
    QStringList interrotto(const Archivio &a)
    {
        const QStringList impegnate = conRigaUtente(a);
        interrompiScrittura(a);
        return impegnate;
    }
    // The shipped copy with the user's row committed; gives every row.
    QStringList conRigaUtente(const Archivio &a)
    {
        const QString file = lavoro(a);
        EXPECT_TRUE(QFile::copy(QDir(Prog.DirLavoro).filePath(a.fileDistribuito), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_TRUE(esegui(file, {QString::fromUtf8(a.rigaUtente)}));
        QStringList impegnate;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("istantanea"));
            db.setDatabaseName(file);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            EXPECT_TRUE(db.open());
            impegnate = righe(QStringLiteral("istantanea"), QString::fromUtf8(a.tabella));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("istantanea"));
        return impegnate;
    }
    // A long write on the file, cut off after the engine spilled pages into it.
    void interrompiScrittura(const Archivio &a)
    {
        const QString file = lavoro(a);
        const QByteArray primaDellaScrittura = contenuto(file);

        // The child changes every row and adds many, in a cache of a few pages, and ends
        // in the middle of its transaction: no commit, no rollback, no close.
        const int esito = ProcessoLimitato::esegui([&] {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("interrotta"));
            db.setDatabaseName(file);
            if (!db.open())
                return 1;
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA cache_size = 10")) || !q.exec(QStringLiteral("BEGIN"))
                || !q.exec(QStringLiteral("UPDATE %1 SET sigla = 'cambiata'").arg(QString::fromUtf8(a.tabella))))
                return 2;
            for (int n = 0; n < 3000; ++n)
                if (!q.exec(QString::fromUtf8(a.rigaInterrotta).arg(20000 + n)))
                    return 3;
            return 0;
        });
        EXPECT_EQ(esito, 0);
        EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral("-journal")));
        EXPECT_NE(contenuto(file), primaDellaScrittura); // pages of the cut-off write are in the file
    }
};

// The archive opens with every committed row and asks nothing; the journal is gone.
TEST_F(ArchivioInterrottoTest, AnArchiveLeftWithAPendingJournalOpensWithItsCommittedRows)
{
    TestSupport::FinestreDiProva finestre;
    const SostituzioneFinestre sostituzione(finestre);
    for (const Archivio &a : Archivi) {
        SCOPED_TRACE(a.nome);
        const QStringList impegnate = interrotto(a);
        ASSERT_TRUE(impegnate.join(QLatin1Char('\n')).contains(QStringLiteral("U|")))
            << impegnate.join(QLatin1Char('\n')).toStdString();
        prompts.messaggi.clear();

        a.avvia();

        for (const auto &m : prompts.messaggi)
            ADD_FAILURE() << "message: " << m.testo.toStdString();
        EXPECT_TRUE(a.aperto());
        EXPECT_EQ(righe(a.connessione, QString::fromUtf8(a.tabella)), impegnate);
        EXPECT_FALSE(QFileInfo::exists(lavoro(a) + QStringLiteral("-journal")));
        EXPECT_FALSE(QFileInfo::exists(lavoro(a) + QStringLiteral(".danneggiato")));
        EXPECT_TRUE(finestre.toggleMostrati.isEmpty());
        a.chiudi();
    }
}

// A file the engine finds not to be a database is still offered for replacement; on "Sì"
// it is kept with the engine's files that lay beside it, and none is left beside the copy.
TEST_F(ArchivioInterrottoTest, ADamagedArchiveIsReplacedWithTheEnginesFilesBesideIt)
{
    // A journal whose header is blank (the engine leaves such a one after a commit when
    // told to keep it, and never applies it), a log and its index (the engine itself drops
    // a log that holds nothing when it closes the file).
    const QList<QPair<QString, QByteArray>> compagni = {
        {QStringLiteral("-journal"), QByteArray(512, '\0') + QByteArray(3584, 'j')},
        {QStringLiteral("-wal"), QByteArray(4096, 'w')},
        {QStringLiteral("-shm"), QByteArray(32768, 's')},
    };
    const QString giornale = QStringLiteral("-journal");
    for (const Archivio &a : Archivi) {
        for (const Risposta risposta : {Risposta::Si, Risposta::No}) {
            SCOPED_TRACE(std::string(a.nome) + (risposta == Risposta::Si ? ", Sì" : ", No"));
            const QString file = lavoro(a);
            const QByteArray guasto(8192, 'x');
            scrivi(file, guasto);
            for (const auto &[suffisso, byte] : compagni)
                scrivi(file + suffisso, byte);
            prompts.messaggi.clear();
            prompts.rispondi(risposta);

            a.avvia();

            ASSERT_GE(prompts.messaggi.size(), 1);
            EXPECT_EQ(prompts.messaggi[0].pulsanti, Pulsanti::SiNo);
            EXPECT_TRUE(prompts.messaggi[0].testo.contains(u"è vuoto o danneggiato"_s));
            const QString conservato = file + QStringLiteral(".danneggiato");
            if (risposta == Risposta::Si) {
                EXPECT_EQ(prompts.messaggi.size(), 1);
                EXPECT_TRUE(a.aperto());
                EXPECT_EQ(contenuto(conservato), guasto);
                for (const auto &[suffisso, byte] : compagni)
                    EXPECT_FALSE(QFileInfo::exists(file + suffisso)) << suffisso.toStdString();
                EXPECT_EQ(contenuto(conservato + giornale), compagni[0].second);
                EXPECT_GT(righe(a.connessione, QString::fromUtf8(a.tabella)).size(), 1);
            } else {
                EXPECT_FALSE(a.aperto());
                EXPECT_EQ(contenuto(file), guasto);
                EXPECT_EQ(contenuto(file + giornale), compagni[0].second);
            }
            a.chiudi();
            for (const QString &f : QDir(percorso("dati")).entryList(QDir::Files))
                QFile::remove(percorso("dati/") + f);
        }
    }
}

// A working file that is missing while the engine's files of the old one lie beside its
// name (the user deleted a damaged file, as the program tells): the copy made from the
// shipped file is not rolled back to another file's pages.
TEST_F(ArchivioInterrottoTest, TheEnginesFilesOfAMissingArchiveAreNotAppliedToTheNewCopy)
{
    for (const Archivio &a : Archivi) {
        SCOPED_TRACE(a.nome);
        const QString file = lavoro(a);
        interrotto(a); // a real journal, of another content of the file
        QFile::remove(file);
        prompts.messaggi.clear();

        a.avvia();

        EXPECT_TRUE(prompts.messaggi.isEmpty());
        EXPECT_TRUE(a.aperto());
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
        // The copy holds the shipped rows, not the user's row of the old file.
        QStringList distribuite;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("distribuito"));
            db.setDatabaseName(QDir(Prog.DirLavoro).filePath(a.fileDistribuito));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            ASSERT_TRUE(db.open());
            distribuite = righe(QStringLiteral("distribuito"), QString::fromUtf8(a.tabella));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("distribuito"));
        EXPECT_EQ(righe(a.connessione, QString::fromUtf8(a.tabella)), distribuite);
        a.chiudi();
    }
}

// A disk that refuses to write (every write past a file size of nothing fails) while the
// engine rolls a journal back: at the start-up and in a query the message says writing,
// and the file is not called damaged nor offered for replacement.
TEST_F(ArchivioInterrottoTest, AWriteTheDiskRefusesIsToldAsAWrite)
{
    TestSupport::FinestreDiProva finestre;
    const SostituzioneFinestre sostituzione(finestre);
    for (const Archivio &a : Archivi) {
        SCOPED_TRACE(a.nome);
        // At start-up.
        const QStringList impegnate = interrotto(a);
        int canale[2];
        ASSERT_EQ(pipe(canale), 0);
        const int esito = ProcessoLimitato::esegui(
            [&] {
                close(canale[0]);
                prompts.messaggi.clear();
                a.avvia();
                QStringList testi;
                for (const auto &m : prompts.messaggi)
                    testi << m.testo;
                const QByteArray byte = testi.join(QStringLiteral("\n---\n")).toUtf8();
                const bool scritto = write(canale[1], byte.constData(), size_t(byte.size())) == byte.size();
                close(canale[1]);
                return scritto ? (a.aperto() ? 1 : 0) : 2;
            },
            0);
        close(canale[1]);
        QByteArray letti;
        char blocco[4096];
        for (ssize_t n; (n = read(canale[0], blocco, sizeof blocco)) > 0;)
            letti.append(blocco, n);
        close(canale[0]);
        EXPECT_EQ(esito, 0);
        const QString messaggi = QString::fromUtf8(letti);
        EXPECT_EQ(messaggi.count(QStringLiteral("\n---\n")), 0) << messaggi.toStdString(); // one message
        EXPECT_TRUE(messaggi.contains(QStringLiteral("scrittura"))) << messaggi.toStdString();
        EXPECT_FALSE(messaggi.contains(QStringLiteral("lettura "))) << messaggi.toStdString();
        EXPECT_FALSE(messaggi.contains(u"vuoto o danneggiato"_s)) << messaggi.toStdString();
        // Nothing was lost: on a disk that writes, the archive opens with its rows.
        prompts.messaggi.clear();
        a.avvia();
        EXPECT_TRUE(prompts.messaggi.isEmpty());
        ASSERT_TRUE(a.aperto());
        EXPECT_EQ(righe(a.connessione, QString::fromUtf8(a.tabella)), impegnate);

        // In a query, on a connection opened before the write was cut off.
        interrompiScrittura(a);
        ASSERT_EQ(pipe(canale), 0);
        const int esitoLettura = ProcessoLimitato::esegui(
            [&] {
                close(canale[0]);
                RecordsetRef rs;
                QString errore;
                const QString sql = QStringLiteral("Select * from ") + QString::fromUtf8(a.tabella);
                if (a.connessione == ConnMateriali)
                    LeggiRecordset_Materiali(rs, sql, errore);
                else
                    LeggiRecordset_Profili(rs, sql, errore);
                const QByteArray byte = errore.toUtf8();
                const bool scritto = write(canale[1], byte.constData(), size_t(byte.size())) == byte.size();
                close(canale[1]);
                return scritto ? 0 : 2;
            },
            0);
        close(canale[1]);
        letti.clear();
        for (ssize_t n; (n = read(canale[0], blocco, sizeof blocco)) > 0;)
            letti.append(blocco, n);
        close(canale[0]);
        EXPECT_EQ(esitoLettura, 0);
        const QString errore = QString::fromUtf8(letti);
        EXPECT_TRUE(errore.startsWith(QStringLiteral("Errore N. 778 nella scrittura del Database.\n\n")))
            << errore.toStdString();
        EXPECT_TRUE(errore.contains(QStringLiteral("scrittura sul disco"))) << errore.toStdString();
        // The parent's own connection rolls the journal back: every committed row is there.
        EXPECT_EQ(righe(a.connessione, QString::fromUtf8(a.tabella)), impegnate);
        a.chiudi();
        for (const QString &f : QDir(percorso("dati")).entryList(QDir::Files))
            QFile::remove(percorso("dati/") + f);
    }
}

} // namespace
