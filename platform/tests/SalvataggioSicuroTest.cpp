// Whole-file saving on a full disk, in a missing folder and with a failing write, a large
// settings file, and the probe that asks whether a file can be written.
#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ProcessoLimitato.h"
#include "TestSupport.h"
#include "platform/RichTextBox.h"
#include "platform/RtfWriter.h"
#include "platform/SalvataggioSicuro.h"
#include "platform/SettingsStore.h"

using SalvataggioSicuroTest = TestSupport::Sandbox;

namespace {

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
}

constexpr rlim_t Limite = 4096; // what the disk still takes, in bytes

} // namespace

// A disk that fills up part-way: the save fails and the old file stays whole, whether the
// write itself is refused or only the last flush (content smaller than the file's buffer).
TEST_F(SalvataggioSicuroTest, FullDiskLeavesTheOldFileAndIsReported)
{
    struct Caso
    {
        qsizetype byte;
        bool riesce;
    } casi[] = {
        {2000, true},        // fits in what is left
        {10 * 1024, false},  // held in the buffer, refused at the final flush
        {200 * 1024, false}, // refused by the write itself
    };
    const QString bersaglio = percorso("progetto.bin");
    for (const Caso &c : casi) {
        const QByteArray vecchio(100, 'v');
        ASSERT_TRUE(SalvaFileSicuro(bersaglio, vecchio));
        const QByteArray nuovo(c.byte, 'n');
        const int esito = ProcessoLimitato::esegui(
            [&] {
                QString errore;
                const bool ok = SalvaFileSicuro(bersaglio, nuovo, &errore);
                // The reason opens with an Italian sentence; the system's text follows it.
                return ok ? 0 : (errore.startsWith(QStringLiteral("La scrittura del file si è interrotta")) ? 1 : 2);
            },
            Limite);
        EXPECT_EQ(esito, c.riesce ? 0 : 1) << c.byte;
        EXPECT_EQ(leggi(bersaglio), c.riesce ? nuovo : vecchio) << c.byte;
    }
}

// A writer that gives up on its content with the disk sound (a text the file cannot hold)
// is the cause: its reason alone, whether it gave up before writing or part-way, and the
// old file stays.
TEST_F(SalvataggioSicuroTest, WritersOwnRefusalIsTheWholeReason)
{
    const QString bersaglio = percorso("progetto.bin");
    ASSERT_TRUE(SalvaFileSicuro(bersaglio, QByteArray("vecchio")));
    const QString perche = QString::fromUtf8("Campo \"Sezione\": il testo contiene caratteri che il file non può "
                                             "contenere (Ω).");
    for (const qsizetype scritti : {qsizetype(0), qsizetype(20000)}) {
        QString errore;
        EXPECT_FALSE(SalvaFileSicuro(
            bersaglio,
            [&](QIODevice &dev, QString *motivo) {
                dev.write(QByteArray(scritti, 'n'));
                *motivo = perche;
                return false;
            },
            &errore));
        EXPECT_EQ(errore.toStdString(), perche.toStdString()) << scritti;
        EXPECT_EQ(leggi(bersaglio), "vecchio") << scritti;
    }
}

// A writer that puts a short write in its own words (the device may then hold no error of
// its own) on a disk that filled up: still the disk's failure, said in Italian alone.
TEST_F(SalvataggioSicuroTest, ShortWriteOnAFullDiskNamesTheDiskWhateverTheWriterSays)
{
    const QString bersaglio = percorso("progetto.bin");
    ASSERT_TRUE(SalvaFileSicuro(bersaglio, QByteArray("vecchio")));
    const int esito = ProcessoLimitato::esegui(
        [&] {
            QString errore;
            const bool ok = SalvaFileSicuro(
                bersaglio,
                [](QIODevice &dev, QString *motivo) {
                    const QByteArray dati(200 * 1024, 'n');
                    const qint64 n = dev.write(dati);
                    if (n == dati.size())
                        return true;
                    *motivo = QStringLiteral("Scritti %1 byte su %2.").arg(n).arg(dati.size());
                    return false;
                },
                &errore);
            if (ok)
                return 0;
            return errore == QStringLiteral("La scrittura del file si è interrotta: il disco è pieno (o è esaurito "
                                            "lo spazio concesso all'utente).")
                ? 1
                : 2;
        },
        Limite);
    EXPECT_EQ(esito, 1);
    EXPECT_EQ(leggi(bersaglio), "vecchio");
}

// Why a file could not be written, said in Italian from the real cause, by the save and by
// the probe alike, never in the system's own words. The folder and the file that refuse
// are real: as root, for whom permissions stop nothing, the attempt runs as "nobody".
TEST_F(SalvataggioSicuroTest, TheReasonIsTheRealCauseInItalian)
{
    const bool root = geteuid() == 0;
    const auto tutti = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QFile::setPermissions(m_dir.path(), tutti);
    ASSERT_TRUE(QDir().mkpath(percorso("protetta")));
    ASSERT_TRUE(QDir().mkpath(percorso("cartella.bin")));
    ASSERT_TRUE(SalvaFileSicuro(percorso("sola-lettura.bin"), QByteArray("vecchio")));
    ASSERT_TRUE(SalvaFileSicuro(percorso("un-file"), QByteArray("x")));
    QFile::setPermissions(percorso("sola-lettura.bin"), QFileDevice::ReadOwner | QFileDevice::ReadOther);
    QFile::setPermissions(percorso("protetta"), QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                    | QFileDevice::ReadOther | QFileDevice::ExeOther);
    const struct
    {
        const char *caso;
        QString file;
        const char *causa;  // the sentence after "...: "
        int numero;         // the system's number for it (its English text must not show)
        rlim_t limite = RLIM_INFINITY;
        const char *passo = "Il file non può essere creato: "; // the step the save names
    } casi[] = {
        {"cartella non scrivibile", percorso("protetta/nuovo.bin"),
         "la cartella non consente la scrittura (permessi insufficienti).", EACCES},
        // A file that is there is not created: it cannot be overwritten.
        {"file di sola lettura", percorso("sola-lettura.bin"), "il file è di sola lettura.", EACCES, RLIM_INFINITY,
         "Il file esistente non può essere sovrascritto: "},
        {"disco pieno", percorso("grande.bin"), "il disco è pieno (o è esaurito lo spazio concesso all'utente).",
         EFBIG, 4096, "La scrittura del file si è interrotta: "},
        {"cartella mancante", percorso("manca/nuovo.bin"), "la cartella indicata non esiste.", ENOENT},
        // A file where a folder of the path should be.
        {"percorso attraverso un file", percorso("un-file/nuovo.bin"), "la cartella indicata non esiste.", ENOTDIR},
        {"nome troppo lungo", percorso(QString(300, QLatin1Char('n'))),
         "il nome del file o di una cartella del percorso è troppo lungo.", ENAMETOOLONG},
        {"una cartella al posto del file", percorso("cartella.bin"),
         "al suo posto c'è una cartella con lo stesso nome.", EISDIR},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const QString inglese = QString::fromLocal8Bit(std::strerror(c.numero));
        // 0: as expected; 1 the save, 2 the probe gave another reason; 3 the save succeeded.
        const int esito = ProcessoLimitato::esegui(
            [&] {
                if (root && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
                    return 9;
                QString errore;
                if (SalvaFileSicuro(c.file, QByteArray(100 * 1024, 'n'), &errore))
                    return 3;
                // The step that failed (creating, writing, replacing), then the cause.
                if (errore != QString::fromUtf8(c.passo) + QString::fromUtf8(c.causa) || errore.contains(inglese)) {
                    std::fprintf(stderr, "%s\n", qPrintable(errore));
                    return 1;
                }
                if (c.limite != RLIM_INFINITY)
                    return 0; // the probe writes nothing: a full disk does not stop it
                QString motivo;
                if (FileScrivibile(c.file, &motivo)
                    || motivo != QStringLiteral("Il file non può essere scritto: ") + QString::fromUtf8(c.causa)) {
                    std::fprintf(stderr, "%s\n", qPrintable(motivo));
                    return 2;
                }
                return 0;
            },
            c.limite);
        EXPECT_EQ(esito, 0) << "1 salvataggio, 2 verifica, 3 riuscito, 9 utente";
    }
    QFile::setPermissions(percorso("protetta"), tutti);
    EXPECT_EQ(leggi(percorso("sola-lettura.bin")), "vecchio");
    EXPECT_EQ(QDir(percorso("protetta")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Every error number of the program's table is said in Italian, never as a number nor in
// the system's words; the causes a save meets (no space, quota, file too large, read-only
// disk, permission, missing folder) each have a row.
TEST_F(SalvataggioSicuroTest, EveryErrorNumberOfTheTableIsSaidInItalian)
{
    const QString nuovo = percorso("nuovo.bin"); // in a folder that takes it: only the number speaks
    for (const CausaScrittura &c : CauseScrittura) {
        SCOPED_TRACE(c.numero);
        const QString motivo = MotivoScrittura(nuovo, c.numero);
        EXPECT_FALSE(motivo.contains(QStringLiteral("numero"))) << motivo.toStdString();
        EXPECT_FALSE(motivo.contains(QString::fromLocal8Bit(std::strerror(c.numero)), Qt::CaseInsensitive));
        EXPECT_EQ(motivo, QString::fromUtf8(c.motivo));
    }
    const struct
    {
        int numero;
        const char *causa;
    } incontrati[] = {
        {ENOSPC, DiscoPieno}, {EDQUOT, DiscoPieno}, {EFBIG, DiscoPieno},
        {EROFS, "il disco è protetto dalla scrittura."}, {EACCES, nullptr}, {EPERM, nullptr},
        {ENOENT, "la cartella indicata non consente di creare file."},
    };
    for (const auto &i : incontrati) {
        const auto riga = std::find_if(std::begin(CauseScrittura), std::end(CauseScrittura),
                                       [&](const CausaScrittura &c) { return c.numero == i.numero; });
        ASSERT_NE(riga, std::end(CauseScrittura)) << "no row for " << std::strerror(i.numero);
        if (i.causa) {
            EXPECT_STREQ(riga->motivo, i.causa) << std::strerror(i.numero);
        }
    }
}

// A folder that is there but where the system makes no file (/proc): the save is not said to
// miss its folder; the cause named is the folder's refusal (by the number alone, or by the
// permissions of a user who may not write there).
TEST_F(SalvataggioSicuroTest, AFolderThatIsThereIsNotSaidMissing)
{
    if (!QFileInfo(QStringLiteral("/proc")).isDir())
        GTEST_SKIP() << "no /proc";
    EXPECT_EQ(MotivoScrittura(QStringLiteral("/proc/nope.qtz"), ENOENT),
              QStringLiteral("la cartella indicata non consente di creare file."));
    QString errore;
    EXPECT_FALSE(SalvaFileSicuro(QStringLiteral("/proc/nope.qtz"), QByteArray("x"), &errore));
    EXPECT_TRUE(errore == QStringLiteral("Il file non può essere creato: la cartella indicata non consente di creare file.")
                || errore == QStringLiteral("Il file non può essere creato: la cartella non consente la scrittura "
                                            "(permessi insufficienti)."))
        << errore.toStdString();
    QString motivo;
    EXPECT_FALSE(FileScrivibile(QStringLiteral("/proc/nope.qtz"), &motivo));
    EXPECT_FALSE(motivo.contains(QStringLiteral("non esiste"))) << motivo.toStdString();
}

// A real full device: writing to /dev/full is refused with the system's "no space left",
// which the user reads as a full disk, from the number and from a save into the device.
TEST_F(SalvataggioSicuroTest, ARealFullDeviceIsAFullDisk)
{
    if (!QFileInfo(QStringLiteral("/dev/full")).exists())
        GTEST_SKIP() << "no /dev/full";
    QFile f(QStringLiteral("/dev/full"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    errno = 0;
    EXPECT_EQ(f.write("x", 1), -1);
    const int numero = errno;
    f.close();
    EXPECT_EQ(numero, ENOSPC) << std::strerror(numero);
    EXPECT_EQ(MotivoScrittura(QStringLiteral("/dev/full"), numero), QString::fromUtf8(DiscoPieno));

    // A save is written in place only into a regular file: the device, in a folder that takes
    // no file of ours, is refused (as root, for whom every folder is writable, it runs as
    // "nobody"), never written into.
    const int esito = ProcessoLimitato::esegui([] {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            return 9;
        QString errore;
        if (SalvaFileSicuro(QStringLiteral("/dev/full"), QByteArray(100 * 1024, 'n'), &errore))
            return 3;
        if (!errore.startsWith(QStringLiteral("Il file esistente non può essere sovrascritto: "))) {
            std::fprintf(stderr, "%s\n", qPrintable(errore));
            return 1;
        }
        return 0;
    });
    EXPECT_EQ(esito, 0) << "1 another reason, 3 saved, 9 user";
}

TEST_F(SalvataggioSicuroTest, WritersOnAFullDiskKeepTheirOldFiles)
{
    // The RTF document: larger than what is left on the disk, smaller than the buffer.
    const QString rtf = percorso("relazione.rtf");
    ASSERT_TRUE(SalvaFileSicuro(rtf, QByteArray("{\\rtf1 vecchia}")));
    RichTextBox box;
    box.setText(QString(6000, QLatin1Char('x')));
    EXPECT_EQ(ProcessoLimitato::esegui([&] { return RtfWriter::save(box, rtf) ? 0 : 1; }, Limite), 1);
    EXPECT_EQ(leggi(rtf), "{\\rtf1 vecchia}");

    // The settings: 300 entries on disk, then a write that no longer fits. Memory keeps
    // the old value, like the file, and the user is told once.
    SettingsStore &s = SettingsStore::instance();
    QVector<SettingsStore::Voce> voci;
    for (int i = 0; i < 300; ++i)
        voci.append({QStringLiteral("Sezione"), QStringLiteral("Chiave%1").arg(i), QStringLiteral("valore")});
    ASSERT_TRUE(SaveSettings("Orvanto", voci)); // a write that works: the next failure is reported
    const QByteArray file = leggi(s.filePath());
    ASSERT_GT(file.size(), qsizetype(Limite));
    const int esito = ProcessoLimitato::esegui(
        [&] {
            int errori = 0;
            if (SaveSetting("Orvanto", "Sezione", "Chiave7", "nuovo"))
                errori |= 1;
            if (s.value("Orvanto", "Sezione", "Chiave7") != "valore")
                errori |= 2;
            if (SaveSetting("Orvanto", "Sezione", "Nuova", "x") || s.contains("Orvanto", "Sezione", "Nuova"))
                errori |= 4;
            if (prompts.messaggi.size() != 1 || !prompts.messaggi[0].testo.contains(s.filePath()))
                errori |= 8; // one message for the two failures, naming the file
            return errori;
        },
        Limite);
    EXPECT_EQ(esito, 0);
    EXPECT_EQ(leggi(s.filePath()), file);
    s.setFilePath(s.filePath());
    EXPECT_EQ(s.section("Orvanto", "Sezione").size(), 300);
}

// The folder cannot take a temporary file (here a plain file stands where it should be).
TEST_F(SalvataggioSicuroTest, FailedWriteKeepsMemoryEqualToTheFileAndIsReportedOnce)
{
    SettingsStore &s = SettingsStore::instance();
    ASSERT_TRUE(SaveSetting("Orvanto", "Carico Neve", "Hsl", "100"));
    const QString buona = s.filePath();
    QFile ostacolo(percorso("ostacolo"));
    ASSERT_TRUE(ostacolo.open(QIODevice::WriteOnly));
    ostacolo.close();

    s.setFilePath(percorso("ostacolo/impostazioni.txt"));
    EXPECT_FALSE(SaveSetting("Orvanto", "Carico Neve", "Hsl", "200"));
    EXPECT_FALSE(SaveSettings("Orvanto", {{"Carico Neve", "Zona", "II"}, {"Carico Neve", "Hsl", "300"}}));
    EXPECT_EQ(s.value("Orvanto", "Carico Neve", "Hsl", "assente"), "assente");
    EXPECT_EQ(s.value("Orvanto", "Carico Neve", "Zona", "assente"), "assente");
    EXPECT_EQ(prompts.messaggi.size(), 1);

    // After a write that works, the next failure is reported again.
    s.setFilePath(buona);
    EXPECT_TRUE(SaveSetting("Orvanto", "Carico Neve", "Hsl", "400"));
    s.setFilePath(percorso("ostacolo/impostazioni.txt"));
    EXPECT_FALSE(SaveSetting("Orvanto", "Carico Neve", "Hsl", "500"));
    EXPECT_EQ(prompts.messaggi.size(), 2);
}

// The load's speed is measured by orvanto_bench (impostazioni_4000 / impostazioni_40000).
TEST_F(SalvataggioSicuroTest, LargeSettingsFileLoadsWhole)
{
    QByteArray testo = "# prova\n";
    for (int i = 0; i < 40000; ++i)
        testo += QStringLiteral("Orvanto\tSezione %1\tChiave\t%1\n").arg(i).toUtf8();
    testo += "orvanto\tSEZIONE 7\tchiave\tultimo\n"; // another spelling replaces the entry
    const QString grande = percorso("grande.txt");
    ASSERT_TRUE(SalvaFileSicuro(grande, testo));
    SettingsStore &s = SettingsStore::instance();
    s.setFilePath(grande);
    for (int i = 0; i < 40000; i += 97)
        ASSERT_TRUE(s.contains("ORVANTO", QStringLiteral("sezione %1").arg(i), "CHIAVE"));
    EXPECT_EQ(s.value("Orvanto", "Sezione 7", "Chiave"), "ultimo");
    EXPECT_EQ(s.value("Orvanto", "Sezione 8", "Chiave"), "8");
}

// The probe before a "save as": it answers without emptying a file that is there, leaves
// no file behind where there was none, and gives a reason when the answer is no.
TEST_F(SalvataggioSicuroTest, WritabilityProbeTouchesNothing)
{
    QFile esistente(percorso("esistente.txt"));
    ASSERT_TRUE(esistente.open(QIODevice::WriteOnly));
    esistente.write("contenuto");
    esistente.close();
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("cartella")));

    const struct
    {
        QString percorso;
        bool scrivibile;
        const char *motivo; // nullptr: any non-empty reason
    } casi[] = {
        {percorso("esistente.txt"), true, ""},         {percorso("nuovo.txt"), true, ""},
        {percorso("manca/nuovo.txt"), false, nullptr}, {percorso("cartella"), false, nullptr},
        {QString(), false, "Nome del file mancante"},
    };
    for (const auto &c : casi) {
        QString motivo;
        EXPECT_EQ(FileScrivibile(c.percorso, &motivo), c.scrivibile) << c.percorso.toStdString();
        if (c.motivo)
            EXPECT_EQ(motivo, QString::fromUtf8(c.motivo)) << c.percorso.toStdString();
        else
            EXPECT_FALSE(motivo.isEmpty()) << c.percorso.toStdString();
    }
    EXPECT_EQ(leggi(percorso("esistente.txt")), QByteArray("contenuto"));
    EXPECT_FALSE(QFileInfo::exists(percorso("nuovo.txt")));
    EXPECT_FALSE(QFileInfo::exists(percorso("manca")));
    EXPECT_TRUE(QFileInfo(percorso("cartella")).isDir());
    EXPECT_FALSE(FileScrivibile(percorso("manca/nuovo.txt"))); // no reason asked for
}

// A writer that needs a file of its own (a print job) saves by the same rule in two steps:
// its file replaces the one named whole, beside it and renamed in an open folder, written into
// the file itself in a folder that takes no new file; a writer that did not finish leaves the
// old file as it was. Its own file is gone afterwards in every case. Content larger than any
// piece the copy moves at once, of bytes that repeat with no short period, comes out the same.
TEST_F(SalvataggioSicuroTest, AWritersOwnFileReplacesTheFileByTheSameRule)
{
    const bool root = geteuid() == 0;
    const auto tutti = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const auto chiusa = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile::setPermissions(m_dir.path(), tutti);
    QByteArray grande(3 * 1024 * 1024 + 12345, '\0');
    quint32 x = 12345;
    for (char &c : grande) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    const struct
    {
        const char *caso;
        bool cartellaChiusa;
        QByteArray nuovo;
        bool intero; // the writer finished its file
    } casi[] = {
        {"cartella aperta", false, grande, true},
        {"cartella aperta, file vuoto", false, QByteArray(), true},
        {"cartella chiusa", true, grande, true},
        {"cartella chiusa, un byte", true, QByteArray("z"), true},
        {"cartella aperta, scrittore interrotto", false, grande.left(5000), false},
        {"cartella chiusa, scrittore interrotto", true, grande.left(5000), false},
    };
    const QByteArray vecchio(7000, 'v');
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const QString cartella = percorso(c.caso);
        ASSERT_TRUE(QDir().mkpath(cartella));
        QFile::setPermissions(cartella, tutti);
        const QString file = QDir(cartella).filePath(QStringLiteral("stampa.pdf"));
        ASSERT_TRUE(SalvaFileSicuro(file, vecchio));
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther
                                        | QFileDevice::WriteOther);
        if (c.cartellaChiusa)
            QFile::setPermissions(cartella, chiusa);
        // 0: as expected; 1 no file made, 2 the save's verdict, 3 its own file left.
        const int esito = ProcessoLimitato::esegui([&] {
            if (c.cartellaChiusa && root
                && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
                return 9;
            QString errore;
            const QString proprio = CreaFileProvvisorio(file, &errore);
            QFile f(proprio);
            if (proprio.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(c.nuovo) != c.nuovo.size()) {
                std::fprintf(stderr, "%s\n", qPrintable(errore));
                return 1;
            }
            f.close();
            if (SalvaFileProvvisorio(file, proprio, c.intero, &errore) != c.intero) {
                std::fprintf(stderr, "%s\n", qPrintable(errore));
                return 2;
            }
            return QFileInfo::exists(proprio) ? 3 : 0;
        });
        QFile::setPermissions(cartella, tutti);
        EXPECT_EQ(esito, 0) << "1 nessun file proprio, 2 esito, 3 file proprio rimasto, 9 utente";
        const QByteArray letto = leggi(file);
        EXPECT_EQ(letto.size(), (c.intero ? c.nuovo : vecchio).size());
        EXPECT_TRUE(letto == (c.intero ? c.nuovo : vecchio));
        EXPECT_EQ(QDir(cartella).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("stampa.pdf")});
    }
}

// A file made new takes what any new file takes (0666 less the process's mask); a file replaced
// keeps its own permissions. The same for a writer given the bytes and for one given a file.
TEST_F(SalvataggioSicuroTest, ANewFileTakesTheMasksPermissionsAReplacedOneKeepsItsOwn)
{
    const auto modo = [](const QString &p) {
        struct stat st = {};
        return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? mode_t(st.st_mode & 07777) : mode_t(-1);
    };
    const auto scrivi = [](bool provvisorio, const QString &p, const QByteArray &dati) {
        if (!provvisorio)
            return SalvaFileSicuro(p, dati);
        const QString tmp = CreaFileProvvisorio(p);
        QFile f(tmp);
        const bool scritto = !tmp.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size();
        f.close();
        return SalvaFileProvvisorio(p, tmp, scritto);
    };
    const mode_t prima = ::umask(0);
    for (const mode_t maschera : {mode_t(022), mode_t(077), mode_t(002)}) {
        ::umask(maschera);
        for (const bool provvisorio : {false, true}) {
            SCOPED_TRACE(testing::Message() << "maschera " << std::oct << maschera << (provvisorio ? ", file" : ", byte"));
            const QString file = percorso(QStringLiteral("permessi-%1-%2").arg(maschera).arg(provvisorio));
            ASSERT_TRUE(scrivi(provvisorio, file, "primo"));
            EXPECT_EQ(modo(file), mode_t(0666 & ~maschera));
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0604), 0);
            ASSERT_TRUE(scrivi(provvisorio, file, "secondo"));
            EXPECT_EQ(modo(file), mode_t(0604));
            EXPECT_EQ(leggi(file), "secondo");
        }
    }
    ::umask(prima);
}
