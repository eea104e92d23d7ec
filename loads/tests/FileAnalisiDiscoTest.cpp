// The load-analysis file on disk: open fills the boxes only from a whole good file, and a
// save that fails or cannot store a text keeps the old file.
#include <gtest/gtest.h>

#include <functional>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include "TestSupport.h"
#include "loads/FileAnalisi.h"
#include "FileAnalisiProva.h"

using namespace ProvaFileAnalisi;

namespace {

// Adds nothing to TestSupport::Sandbox; the tests below build their paths with its percorso and
// list the folder through its m_dir.
class FileSuDisco : public TestSupport::Sandbox
{
};

// Files written meanwhile cannot grow beyond `byte` (a full disk, whatever the rights).
class LimiteFile
{
public:
    // Lowers only the soft limit (rlim_cur) of RLIMIT_FSIZE and keeps the hard one, so the
    // destructor can raise it back. SIGXFSZ is ignored first because a write past the limit would
    // otherwise end the whole test process, not fail with an error the save can report.
    explicit LimiteFile(rlim_t byte)
    {
        getrlimit(RLIMIT_FSIZE, &m_prima);
        m_segnale = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = m_prima;
        r.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    // Puts the limit back before the old SIGXFSZ handler, so files may grow again by the time a
    // default handler could end the process. The limit lasts only as long as the object, hence the
    // inner scope around the save.
    ~LimiteFile()
    {
        setrlimit(RLIMIT_FSIZE, &m_prima);
        std::signal(SIGXFSZ, m_segnale);
    }

private:
    // The limits found on entry, restored whole by the destructor.
    rlimit m_prima{};
    // The SIGXFSZ handler that std::signal returned, put back on exit.
    void (*m_segnale)(int) = nullptr;
};

// Saves BoxRiga12 to a real file, then opens a truncated copy, an empty file, a missing name and
// the good file in turn into the same boxes. The truncated and empty opens must leave the row 19
// boxes and their NomeFileAnalisi exactly as they were.
TEST_F(FileSuDisco, OpenFillsTheBoxesOnlyFromAWholeGoodFile)
{
    const QString buono = percorso(QStringLiteral("Solaio è.ACS"));
    BoxCarichi b12 = BoxRiga12();
    EsitoFileAnalisi e = SalvaAnalisi(buono, b12);
    ASSERT_TRUE(e.riuscito);
    // A save that succeeds gives the boxes the file's name, unlike the failed saves in the tests
    // below.
    EXPECT_EQ(b12.NomeFileAnalisi, buono);

    // Damaged: nothing changes, the name included.
    const QString guasto = percorso(QStringLiteral("guasto.ACS"));
    {
        QFile f(buono);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QFile g(guasto);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        // Keeps only the first 45 records: 45 × 128 = 5760 bytes. Record 46 is then the first one
        // the reader cannot find, and it is the record the message must name.
        g.write(f.readAll().left(45 * Record));
    }
    BoxCarichi b = BoxRiga19();
    b.NomeFileAnalisi = QStringLiteral("Senza Nome");
    // A copy taken before the open, to show that the failed open touched nothing.
    const BoxCarichi prima = b;
    e = ApriAnalisi(guasto, b);
    EXPECT_FALSE(e.riuscito);
    ASSERT_EQ(e.messaggi.size(), 1);
    EXPECT_TRUE(e.messaggi[0].testo.startsWith(
        QStringLiteral("File danneggiato o file non contenente Analisi Carichi Solaio.\nRecord 46:")))
        << e.messaggi[0].testo.toStdString();
    EXPECT_EQ(b.valorePermanente, prima.valorePermanente);
    EXPECT_EQ(b.permanenteIncluso, prima.permanenteIncluso);
    // The category record (record 38 in a row 12 file) is among the 45 kept, yet the row stays 19.
    // Nothing from a file that fails is applied.
    EXPECT_EQ(b.rigaCategoria, 19);
    EXPECT_EQ(b.NomeFileAnalisi, QStringLiteral("Senza Nome"));

    // Empty: one message, the damaged-file one naming record 1, and no version warning.
    const QString vuoto = percorso(QStringLiteral("vuoto.ACS"));
    {
        QFile g(vuoto);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    }
    // Zero bytes fail at the very first record, the version record, and give only the damaged-file
    // message.
    e = ApriAnalisi(vuoto, b);
    EXPECT_FALSE(e.riuscito);
    ASSERT_EQ(e.messaggi.size(), 1);
    EXPECT_TRUE(e.messaggi[0].testo.startsWith(
        QStringLiteral("File danneggiato o file non contenente Analisi Carichi Solaio.\nRecord 1:")))
        << e.messaggi[0].testo.toStdString();
    EXPECT_EQ(b.valorePermanente, prima.valorePermanente);
    EXPECT_EQ(b.NomeFileAnalisi, QStringLiteral("Senza Nome"));

    // Missing file.
    e = ApriAnalisi(percorso(QStringLiteral("manca.ACS")), b);
    // A name with no file behind it gets the not-readable message quoting the path, not the
    // damaged-file one.
    EXPECT_FALSE(e.riuscito);
    ASSERT_EQ(e.messaggi.size(), 1);
    EXPECT_TRUE(e.messaggi[0].testo.startsWith(QStringLiteral("File: \"") + percorso(QStringLiteral("manca.ACS"))
                                               + QStringLiteral("\" inesistente o non leggibile dal programma\n")));

    // Good file: what it could not bring is told (the description of the ticked
    // long-duration item 2, and the wind parameters of a wind line no parameters give).
    e = ApriAnalisi(buono, b);
    // The full file opens, yet it still returns one message listing what the boxes could not take
    // from it.
    EXPECT_TRUE(e.riuscito);
    ASSERT_EQ(e.messaggi.size(), 1);
    EXPECT_TRUE(e.messaggi[0].testo.contains(QStringLiteral("voci di lunga durata 2:")))
        << e.messaggi[0].testo.toStdString();
    EXPECT_TRUE(e.messaggi[0].testo.contains(QStringLiteral("parametri del carico da vento")))
        << e.messaggi[0].testo.toStdString();
    // Only a successful open gives the boxes the file's name, and the row and item 10 come back
    // from the file.
    EXPECT_EQ(b.NomeFileAnalisi, buono);
    EXPECT_EQ(b.rigaCategoria, 12);
    EXPECT_TRUE(b.permanenteIncluso[10]);
}

// Saves a row 12 analysis, then tries to overwrite it with row 19 under a 1000-byte file-size
// limit. The longer file, 54 records of 128 bytes (6912 bytes), cannot fit, so the old bytes, the
// boxes' name and the folder's contents must all be as before.
TEST_F(FileSuDisco, AFailedSaveKeepsTheOldFile)
{
    const QString file = percorso(QStringLiteral("Analisi.ACS"));
    BoxCarichi b = BoxRiga12();
    ASSERT_TRUE(SalvaAnalisi(file, b).riuscito);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray vecchio = f.readAll();
    f.close();

    // A disk that takes no more than 1000 bytes of a file: the new file cannot be written.
    BoxCarichi altro = BoxRiga19();
    altro.NomeFileAnalisi = QStringLiteral("Senza Nome");
    EsitoFileAnalisi e;
    {
        // The limit holds only inside this scope, so the reads that follow are not limited.
        LimiteFile limite(1000);
        e = SalvaAnalisi(file, altro);
    }
    EXPECT_FALSE(e.riuscito);
    ASSERT_EQ(e.messaggi.size(), 1);
    EXPECT_TRUE(e.messaggi[0].testo.startsWith(QStringLiteral("Impossibile salvare l'Analisi dei Carichi nel File:\n")
                                               + file
                                               + QStringLiteral("\n\nIl file già presente non è stato modificato.")))
        << e.messaggi[0].testo.toStdString();
    EXPECT_TRUE(e.messaggi[0].testo.contains(
        QStringLiteral("La scrittura del file si è interrotta: il disco è pieno")));
    // A failed save leaves the boxes' file name as it was.
    EXPECT_EQ(altro.NomeFileAnalisi, QStringLiteral("Senza Nome"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vecchio);
    // Afterwards the folder holds nothing but the old file, so the failed attempt leaves no
    // partial or extra file behind.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Analisi.ACS")});
}

// The same checks as the failed save, but with no size limit. The free category name holds Ω,
// which the file's code page cannot store, so the write stops on the text and the message names
// the field rather than the disk.
TEST_F(FileSuDisco, ATextTheFileCannotHoldStopsTheSaveAndKeepsTheOldFile)
{
    const QString file = percorso(QStringLiteral("Analisi.ACS"));
    BoxCarichi b = BoxRiga12();
    ASSERT_TRUE(SalvaAnalisi(file, b).riuscito);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray vecchio = f.readAll();
    f.close();

    BoxCarichi altro = BoxRiga19();
    altro.NomeFileAnalisi = QStringLiteral("Senza Nome");
    altro.nomeCategoriaLibera = QString::fromUtf8("Sala Ω");
    const EsitoFileAnalisi e = SalvaAnalisi(file, altro);
    EXPECT_FALSE(e.riuscito);
    ASSERT_EQ(e.messaggi.size(), 1);
    const QString &testo = e.messaggi[0].testo;
    EXPECT_TRUE(testo.startsWith(QStringLiteral("Impossibile salvare l'Analisi dei Carichi nel File:\n") + file
                                 + QStringLiteral("\n\nIl file già presente non è stato modificato.")))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("\"Nome della categoria d'uso\""))) << testo.toStdString();
    // The text is the cause, not the disk.
    EXPECT_FALSE(testo.contains(QStringLiteral("disco"))) << testo.toStdString();
    EXPECT_EQ(altro.NomeFileAnalisi, QStringLiteral("Senza Nome"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vecchio);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Analisi.ACS")});
}

TEST_F(FileSuDisco, SaveIntoAMissingFolderIsReported)
{
    // The folder manca does not exist, so the file cannot be created inside it.
    const QString file = percorso(QStringLiteral("manca/Analisi.ACS"));
    BoxCarichi b = BoxRiga12();
    const EsitoFileAnalisi e = SalvaAnalisi(file, b);
    EXPECT_FALSE(e.riuscito);
    ASSERT_EQ(e.messaggi.size(), 1);
    EXPECT_TRUE(e.messaggi[0].testo.startsWith(QStringLiteral("Impossibile salvare l'Analisi dei Carichi nel File:\n")
                                               + file + QStringLiteral("\n\n")));
    // The failure must not leave the file behind.
    EXPECT_FALSE(QFile::exists(file));
    // DomandaSovrascrivi only formats the overwrite question; the expected text keeps the two
    // blanks before Esiste.
    EXPECT_EQ(DomandaSovrascrivi(QStringLiteral("/a/b.ACS")),
              QStringLiteral("File \"/a/b.ACS\"  Esiste - Sovrapporre?"));
}

} // namespace
