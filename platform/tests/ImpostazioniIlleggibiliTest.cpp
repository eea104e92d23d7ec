// A settings file the store cannot take: too large (a sparse file of 2 GB), bytes that are
// no text, a file it may not read. It is read within its bound, kept aside byte for byte,
// replaced by a fresh one and said once at start-up, naming the file and the cause; one
// that cannot be kept aside is neither used nor written over. And the writers' one rule for
// a regular file in a folder that takes no other file: written in place, refused whole on a
// disk without room.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ProcessoLimitato.h"
#include "TestSupport.h"
#include "platform/SalvataggioSicuro.h"
#include "platform/SettingsStore.h"

namespace {

using ImpostazioniIlleggibili = TestSupport::Sandbox;

// An endless source of one letter that counts what was taken from it; its size, when
// `dimensione` is given, is told before anything is read.
class Sorgente : public QIODevice
{
public:
    explicit Sorgente(qint64 dimensione) : m_dimensione(dimensione) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return m_dimensione < 0; }
    qint64 size() const override { return m_dimensione < 0 ? 0 : m_dimensione; }
    qint64 letti = 0;

protected:
    qint64 readData(char *dati, qint64 quanti) override
    {
        if (m_dimensione >= 0)
            quanti = std::min(quanti, m_dimensione - letti);
        std::fill(dati, dati + quanti, 'a');
        letti += quanti;
        return quanti;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 m_dimensione;
};

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
}

// The reader refuses by size before it reads a byte; a source that tells no size is read
// no further than one byte past the bound.
TEST_F(ImpostazioniIlleggibili, TheReaderNeverTakesMoreThanItsBound)
{
    const qint64 massimo = 1000;
    {
        Sorgente s(qint64(2) << 30);
        const TestoImpostazioni t = LeggiTestoImpostazioni(s, massimo);
        EXPECT_EQ(s.letti, 0);
        EXPECT_TRUE(t.errore.startsWith(QStringLiteral("il file è troppo grande (2147483648 byte;")))
            << t.errore.toStdString();
    }
    {
        Sorgente s(-1);
        const TestoImpostazioni t = LeggiTestoImpostazioni(s, massimo);
        EXPECT_LE(s.letti, massimo + 1);
        EXPECT_TRUE(t.errore.startsWith(QStringLiteral("il file è troppo grande"))) << t.errore.toStdString();
    }
    {
        Sorgente s(massimo); // exactly at the bound: read
        EXPECT_TRUE(LeggiTestoImpostazioni(s, massimo).errore.isEmpty());
    }
    // The store's own bound holds far more than it writes.
    EXPECT_GE(SettingsStore::DimensioneMassima, qint64(4) << 20);
}

struct Caso
{
    const char *nome;
    std::function<bool(const QString &)> crea;
    const char *causa; // the words of the cause in the message
};

// Each kind of file the store cannot read: it is kept aside as it was, a fresh file takes its
// place, the start-up says so once, naming both files and the cause; the values are the
// defaults and a write is kept.
TEST_F(ImpostazioniIlleggibili, AnUnreadableFileIsKeptAsideReplacedAndToldOnceAtStartUp)
{
    const Caso casi[] = {
        {"sparse 2 GB",
         [](const QString &p) {
             QFile f(p);
             return f.open(QIODevice::WriteOnly) && f.resize(qint64(2) << 30);
         },
         "il file è troppo grande (2147483648 byte;"},
        {"random bytes",
         [](const QString &p) {
             QByteArray b(4096, '\0');
             QRandomGenerator g(97);
             for (char &c : b)
                 c = char(g.bounded(256));
             QFile f(p);
             return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
         },
         "non è testo UTF-8"},
        {"text with NUL bytes",
         [](const QString &p) {
             QFile f(p);
             return f.open(QIODevice::WriteOnly) && f.write(QByteArray("Orvanto\tA\tB\tC\n\0\0\0", 17)) == 17;
         },
         "non è testo UTF-8"},
    };
    SettingsStore &s = SettingsStore::instance();
    int n = 0;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const QString file = percorso(QStringLiteral("impostazioni %1.txt").arg(++n));
        ASSERT_TRUE(c.crea(file));
        const qint64 dimensione = QFileInfo(file).size();
        const QByteArray inizio = leggi(file).left(4096);
        // A kept file of an earlier start is never replaced.
        ASSERT_TRUE(QFile(file + QStringLiteral(".illeggibile")).open(QIODevice::WriteOnly));
        prompts.messaggi.clear();

        EXPECT_TRUE(s.setFilePath(file).isEmpty());
        const QString conservato = file + QStringLiteral(".illeggibile (2)");
        EXPECT_EQ(QFileInfo(conservato).size(), dimensione);
        EXPECT_EQ(leggi(conservato).left(4096), inizio);
        EXPECT_EQ(QFileInfo(file + QStringLiteral(".illeggibile")).size(), 0);
        EXPECT_TRUE(leggi(file).startsWith("# Orvanto settings")) << "no fresh file";
        EXPECT_TRUE(s.section("Orvanto", "A").isEmpty());

        AvvisoImpostazioni();
        ASSERT_EQ(prompts.messaggi.size(), 1);
        const QString &testo = prompts.messaggi[0].testo;
        EXPECT_TRUE(testo.contains(file)) << testo.toStdString();
        EXPECT_TRUE(testo.contains(conservato)) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QString::fromUtf8(c.causa))) << testo.toStdString();
        EXPECT_FALSE(testo.contains(QStringLiteral("salvare"))) << testo.toStdString();

        EXPECT_TRUE(SaveSetting("Orvanto", "Sezione", "Chiave", "valore"));
        s.setFilePath(file);
        EXPECT_EQ(s.value("Orvanto", "Sezione", "Chiave"), "valore");
        prompts.messaggi.clear();
        AvvisoImpostazioni();
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << "told again";
        QFile::remove(conservato);
    }
}

// A file that cannot be kept aside (its folder takes no new name) is neither used nor written
// over: the start-up says it was not read, and the writes that follow are not told again.
TEST_F(ImpostazioniIlleggibili, AFileThatCannotBeKeptAsideIsNeverWrittenOver)
{
    const QString cartella = percorso(QStringLiteral("protetta"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    ::chmod(QFile::encodeName(percorso(QString())).constData(), 0755); // reached by "nobody"
    const QString file = cartella + QStringLiteral("/impostazioni.txt");
    const QByteArray casuale("\xff\xfe\x00 non testo", 13);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(casuale);
    }
    ::chmod(QFile::encodeName(cartella).constData(), 0555);
    const int esito = ProcessoLimitato::esegui([&] {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            return 9;
        SettingsStore &s = SettingsStore::instance();
        int errori = 0;
        if (s.setFilePath(file).isEmpty())
            errori |= 1; // used
        prompts.messaggi.clear();
        AvvisoImpostazioni();
        if (prompts.messaggi.size() != 1 || !prompts.messaggi[0].testo.contains(file)
            || !prompts.messaggi[0].testo.contains(QStringLiteral("Impossibile leggere le impostazioni")))
            errori |= 2;
        if (SaveSetting("Orvanto", "Sezione", "Chiave", "valore"))
            errori |= 4;
        if (prompts.messaggi.size() != 1)
            errori |= 8; // the failed write told again
        return errori;
    });
    ::chmod(QFile::encodeName(cartella).constData(), 0755);
    EXPECT_EQ(esito, 0) << "1 used, 2 start-up message, 4 written, 8 told twice, 9 user";
    EXPECT_EQ(leggi(file), casuale);
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files), QStringList{QStringLiteral("impostazioni.txt")});
}

// A link that names a file in a folder that does not exist: the save says that folder does
// not exist, naming it, never that the folder given takes no file.
TEST_F(ImpostazioniIlleggibili, ALinkIntoAMissingFolderIsToldAsSuch)
{
    const QString mancante = percorso(QStringLiteral("non c'è"));
    const QString collegamento = percorso(QStringLiteral("collegamento.txt"));
    ASSERT_TRUE(QFile::link(mancante + QStringLiteral("/file.txt"), collegamento));
    QString errore;
    EXPECT_FALSE(SalvaFileSicuro(collegamento, QByteArray("x"), &errore));
    EXPECT_EQ(errore, QStringLiteral("Il file non può essere creato: il collegamento rimanda a una cartella che non "
                                     "esiste (%1).")
                          .arg(QDir::toNativeSeparators(mancante)));
    EXPECT_FALSE(FileScrivibile(collegamento, &errore));
    EXPECT_TRUE(errore.contains(QStringLiteral("rimanda a una cartella che non esiste"))) << errore.toStdString();
    EXPECT_TRUE(QFileInfo(collegamento).isSymLink());
}

// The one rule of every writer: a regular file the user may write, in a folder that takes
// no other file, is written in place; a disk without room for the whole content refuses
// the save before the old file changes.
TEST_F(ImpostazioniIlleggibili, AWritableFileInAFolderThatTakesNoFileIsWrittenInPlaceOrRefusedWhole)
{
    const QString cartella = percorso(QStringLiteral("sola lettura"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    ::chmod(QFile::encodeName(percorso(QString())).constData(), 0755); // reached by "nobody"
    const QString file = cartella + QStringLiteral("/documento.txt");
    const QByteArray vecchio(3000, 'v');
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(vecchio);
    }
    ::chmod(QFile::encodeName(file).constData(), 0666);
    ::chmod(QFile::encodeName(cartella).constData(), 0555);
    const int esito = ProcessoLimitato::esegui(
        [&] {
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
                return 9;
            int errori = 0;
            QString errore;
            if (!SalvaFileSicuro(file, QByteArray(100, 'n'), &errore) || leggi(file) != QByteArray(100, 'n'))
                errori |= 1; // shorter: written whole, nothing of the old left
            if (SalvaFileSicuro(file, QByteArray(8000, 'g'), &errore))
                errori |= 2; // beyond what the disk takes
            if (!errore.startsWith(QStringLiteral("Il file esistente non può essere sovrascritto: il disco è pieno")))
                errori |= 4;
            if (leggi(file) != QByteArray(100, 'n'))
                errori |= 8;
            return errori;
        },
        4096);
    ::chmod(QFile::encodeName(cartella).constData(), 0755);
    EXPECT_EQ(esito, 0) << "1 not written in place, 2 saved, 4 another cause, 8 old file changed, 9 user";
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("documento.txt")});
}

} // namespace
