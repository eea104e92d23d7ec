// Every writer of the library on a disk that refuses it (full part-way, read-only, a folder
// without permission): the user is told why in the words of the cause, the file it would have
// replaced stays byte for byte, nothing else is left in its folder (no empty or half file, no
// temporary one), and the host's exit status says the print failed. A file the user may write
// in a folder that takes no new file is written whole, in place, by every writer that replaces
// its file; a disk full there refuses it before the old file changes.
//
// Each write runs in a child process under its obstacle: a largest file size (a write past it
// fails as on a full disk), a small disk filled up or the folder mounted read-only, each in a
// mount namespace of its own (where the system allows one), or the folder closed to a user
// who is not its owner ("nobody" when the tests run as root). The child sends back what the
// writer said and what the folder then holds.
#include "FinestraStampaDiProva.h"
#include "OspiteInProcesso.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "frmStampa.h"

#include "platform/Prompts.h"
#include "platform/SalvataggioSicuro.h"

#include <QAction>
#include <QDataStream>
#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// What stands in a write's way, besides a folder that may be closed to the user.
enum class Ostacolo
{
    Nessuno,
    DiscoPieno,     // a largest file size below what any writer writes
    DiscoRiempito,  // a small disk of its own mounted on the folder, filled up
    DiscoSolaLettura,
};

// The file there before the write.
enum class Vecchio
{
    Assente,
    Scrivibile,
    SolaLettura,
};

// The words of each cause, as the user reads them.
const QString ParoleDiscoPieno = QString::fromUtf8(DiscoPieno);
const QString ParoleSolaLettura = u"il disco è protetto dalla scrittura."_s;
const QString ParoleCartella = u"la cartella non consente la scrittura (permessi insufficienti)."_s;
const QString ParoleFile = u"il file è di sola lettura."_s;

constexpr int NonDisponibile = 77; // the system allows no such obstacle here

bool ScriviFileDiSistema(const char *percorso, const QByteArray &testo)
{
    FILE *f = std::fopen(percorso, "w");
    if (!f)
        return false;
    const bool ok = std::fwrite(testo.constData(), 1, size_t(testo.size()), f) == size_t(testo.size());
    return std::fclose(f) == 0 && ok;
}

// A mount namespace of this process's own (a user namespace first, for a user who is not
// root), its mounts private; false where the system allows none.
bool SpazioDiMontaggioProprio()
{
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (uid == 0) {
        if (unshare(CLONE_NEWNS) != 0)
            return false;
    } else {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        ScriviFileDiSistema("/proc/self/setgroups", "deny");
        if (!ScriviFileDiSistema("/proc/self/uid_map", QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1")
            || !ScriviFileDiSistema("/proc/self/gid_map", QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1"))
            return false;
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// `cartella` read-only for this process and its children: a bind mount of itself, remounted
// read-only, in a mount namespace of their own.
bool CartellaSuDiscoDiSolaLettura(const QString &cartella)
{
    if (!SpazioDiMontaggioProprio())
        return false;
    const QByteArray c = QFile::encodeName(cartella);
    if (mount(c.constData(), c.constData(), nullptr, MS_BIND, nullptr) != 0)
        return false;
    // A remount keeps the flags the mount had (a user namespace may not drop them).
    struct statvfs s{};
    unsigned long flag = MS_BIND | MS_REMOUNT | MS_RDONLY;
    if (statvfs(c.constData(), &s) == 0) {
        if (s.f_flag & ST_NOSUID)
            flag |= MS_NOSUID;
        if (s.f_flag & ST_NODEV)
            flag |= MS_NODEV;
        if (s.f_flag & ST_NOEXEC)
            flag |= MS_NOEXEC;
        if (s.f_flag & ST_NOATIME)
            flag |= MS_NOATIME;
        if (s.f_flag & ST_NODIRATIME)
            flag |= MS_NODIRATIME;
        if (s.f_flag & ST_RELATIME)
            flag |= MS_RELATIME;
    }
    return mount(nullptr, c.constData(), nullptr, flag, nullptr) == 0;
}

// A small disk of its own on `cartella`, for this process and its children; empty.
bool CartellaSuDiscoPiccolo(const QString &cartella)
{
    if (!SpazioDiMontaggioProprio())
        return false;
    const QByteArray c = QFile::encodeName(cartella);
    return mount("tmpfs", c.constData(), "tmpfs", 0, "size=256k,mode=0777") == 0;
}

// Fills the disk of `cartella` up, in a folder of its own (which the file listing passes over).
bool Riempi(const QString &cartella)
{
    const QString sotto = QDir(cartella).filePath(u".riempitivo"_s);
    if (!QDir().mkpath(sotto))
        return false;
    FILE *f = std::fopen(QFile::encodeName(QDir(sotto).filePath(u"zeri"_s)).constData(), "w");
    if (!f)
        return false;
    const QByteArray zeri(4096, '\0');
    while (std::fwrite(zeri.constData(), 1, size_t(zeri.size()), f) == size_t(zeri.size()) && std::fflush(f) == 0) {
    }
    std::fclose(f);
    // Whatever room the last block left, taken byte by byte.
    f = std::fopen(QFile::encodeName(QDir(sotto).filePath(u"ultimi"_s)).constData(), "w");
    if (f) {
        while (std::fputc(0, f) != EOF && std::fflush(f) == 0) {
        }
        std::fclose(f);
    }
    return true;
}

// This process as "nobody", when it runs as root (the folder's permissions then bind it); the
// real and effective ids both (what the system asks of access() too), root kept as the saved
// one to come back to.
bool ComeNessuno()
{
    if (geteuid() != 0)
        return true;
    return setgroups(0, nullptr) == 0 && setresgid(65534, 65534, 0) == 0 && setresuid(65534, 65534, 0) == 0;
}

// What a write came to: what the user was told, and what the folder held afterwards.
struct Esito
{
    QString detto;
    QByteArray contenuto;        // the file named ("<assente>" when there is none)
    QStringList elenco;          // the files of the folder
    bool stessoFile = false;     // the file named is the one that was there before (written in place)
    QStringList provvisori;      // files of the writer left in the system's temporary folder
};

QByteArray Contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
}

ino_t Inode(const QString &percorso)
{
    struct stat st{};
    return ::stat(QFile::encodeName(percorso).constData(), &st) == 0 ? st.st_ino : 0;
}

Esito Rileva(const QString &detto, const QString &percorso, ino_t prima)
{
    Esito e;
    e.detto = detto;
    e.contenuto = Contenuto(percorso);
    e.elenco = QDir(QFileInfo(percorso).absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    e.stessoFile = prima != 0 && Inode(percorso) == prima;
    e.provvisori = QDir(QDir::tempPath())
                       .entryList({u".%1.*"_s.arg(QFileInfo(percorso).fileName())}, QDir::Files | QDir::Hidden);
    return e;
}

QByteArray ComeBytes(const Esito &e)
{
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    out << e.detto << e.contenuto << e.elenco << e.stessoFile << e.provvisori;
    return b;
}

Esito DaBytes(const QByteArray &b)
{
    Esito e;
    QDataStream in(b);
    in >> e.detto >> e.contenuto >> e.elenco >> e.stessoFile >> e.provvisori;
    if (in.status() != QDataStream::Ok)
        e.detto = u"<risposta del processo di prova illeggibile>"_s;
    return e;
}

// A write case: the obstacle, the file there before, whether the folder is closed to the user.
struct Caso
{
    const char *nome;
    Ostacolo ostacolo;
    Vecchio vecchio;
    bool cartellaChiusa;
};

// What `scrivi` comes to, run in a child under the case's obstacle on `cartella`, which
// `prepara` fills (again, on a disk of its own); nullopt when the obstacle cannot be made here.
std::optional<Esito> InUnFiglio(const Caso &c, const QString &cartella, const QString &percorso,
                                const std::function<void()> &prepara, const std::function<QString()> &scrivi)
{
    int tubo[2];
    if (pipe(tubo) != 0)
        return Esito{u"<pipe>"_s, {}, {}, false, {}};
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(tubo[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        if (c.ostacolo == Ostacolo::DiscoSolaLettura && !CartellaSuDiscoDiSolaLettura(cartella))
            _exit(NonDisponibile);
        if (c.ostacolo == Ostacolo::DiscoRiempito) {
            if (!CartellaSuDiscoPiccolo(cartella))
                _exit(NonDisponibile);
            prepara();
            if (!Riempi(cartella))
                _exit(NonDisponibile);
            if (c.cartellaChiusa)
                QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                    | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                    | QFileDevice::ExeOther);
        }
        if (c.ostacolo == Ostacolo::DiscoPieno) {
            // What the disk still takes: less than any of the writers writes.
            const rlimit r{200, 200};
            setrlimit(RLIMIT_FSIZE, &r);
        }
        if (c.cartellaChiusa && !ComeNessuno())
            _exit(NonDisponibile);
        // The programs run as "nobody" from a build folder that user cannot reach (a private temporary
        // folder): not a case this machine can make.
        if (c.cartellaChiusa
            && ::access(QFile::encodeName(QCoreApplication::applicationDirPath()).constData(), X_OK) != 0)
            _exit(NonDisponibile);
        const ino_t prima = Inode(percorso);
        const QByteArray risposta = ComeBytes(Rileva(scrivi(), percorso, prima));
        qsizetype scritti = 0;
        while (scritti < risposta.size()) {
            const ssize_t n = ::write(tubo[1], risposta.constData() + scritti, size_t(risposta.size() - scritti));
            if (n <= 0)
                break;
            scritti += n;
        }
        ::close(tubo[1]);
        std::fflush(nullptr);
        _exit(0);
    }
    ::close(tubo[1]);
    QByteArray letto;
    char pezzo[4096];
    for (ssize_t n; (n = ::read(tubo[0], pezzo, sizeof pezzo)) > 0;)
        letto.append(pezzo, n);
    ::close(tubo[0]);
    int stato = 0;
    waitpid(pid, &stato, 0);
    if (WIFEXITED(stato) && WEXITSTATUS(stato) == NonDisponibile)
        return std::nullopt;
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
        return Esito{u"<il processo di prova è finito male: %1>"_s.arg(stato), {}, {}, false, {}};
    return DaBytes(letto);
}

// What `scrivi` comes to, run in this process: for a writer whose work hands parts to threads
// of a pool (a picture converted before it is written), which a child forked from this process
// would wait for for ever. A full disk is the process's largest file size for a while, a
// folder closed to the user this process as "nobody" for a while (root only); a disk of its
// own needs a namespace of its own, which only a child can take: nullopt.
std::optional<Esito> InQuestoProcesso(const Caso &c, const QString &percorso, const std::function<QString()> &scrivi)
{
    if (c.ostacolo == Ostacolo::DiscoSolaLettura || c.ostacolo == Ostacolo::DiscoRiempito)
        return std::nullopt;
    rlimit prima{};
    getrlimit(RLIMIT_FSIZE, &prima);
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    if (c.ostacolo == Ostacolo::DiscoPieno) {
        const rlimit r{200, prima.rlim_max};
        setrlimit(RLIMIT_FSIZE, &r);
    }
    const bool nessuno = c.cartellaChiusa && geteuid() == 0;
    if (nessuno && (setresgid(65534, 65534, 0) != 0 || setresuid(65534, 65534, 0) != 0))
        return std::nullopt;
    const ino_t inode = Inode(percorso);
    const Esito e = Rileva(scrivi(), percorso, inode);
    if (nessuno && (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0))
        std::abort();
    setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, segnale);
    return e;
}

// The text a PDF file shows (pdftotext); empty when it does not read.
QString TestoDelPdf(const QByteArray &pdf)
{
    QTemporaryDir d;
    const QString file = d.filePath(u"letto.pdf"_s);
    ScriviFile(file, pdf);
    QProcess p;
    p.start(u"pdftotext"_s, {file, u"-"_s});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A writer of the library: the file it replaces in `cartella`, how it is made to write it (in
// the child; it returns what the user was told), and what a whole file of its kind holds.
struct Scrittore
{
    const char *nome;
    const char *file;
    std::function<QString(const QString &percorso)> scrivi;
    std::function<bool(const QByteArray &)> intero;
    // False for a print that never writes over a file: it takes a free name beside it.
    bool sostituisce = true;
    bool inQuestoProcesso = false; // see InQuestoProcesso
};

class ScrittureIntere : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Others may pass through and write in the test's folders: the obstacle alone refuses.
        QFile::setPermissions(dir.path(), Tutti);
        ASSERT_TRUE(QDir().mkpath(cartella));
        QFile::setPermissions(cartella, Tutti);
        ASSERT_TRUE(QDir().mkpath(dir.filePath(u"config"_s)));
        QFile::setPermissions(dir.filePath(u"config"_s), Tutti);
        Prompts::setInstance(&prompts);
        IniziaDocumentoDiProva(cls, u"Documento"_s);
        for (int i = 0; i < 40; ++i)
            // Lines long enough that every file written is larger than a block of the disk.
            cls.AggiungiClasseComando(u"Testo"_s, u"|Testo=Riga %1 della pagina, lunga quanto basta|x1=20|y1=%2|Carattere=DejaVu Sans|Altezza=10|Col=0|"_s
                                                     .arg(i)
                                                     .arg(20 + 5 * i));
        for (int i = 0; i < 40; ++i)
            cls.AggiungiClasseComando(u"Linea"_s, u"|x1=10|y1=%1|x2=190|y2=280|Col=255|"_s.arg(10 + i));
        cls.EndDoc();
        // The document the host prints: the same page, saved where no obstacle stands.
        cls.dati().nomeDocumento = documento;
        cls.SalvaModello();
        win = CreaFinestraStampa(cls);
        MostraFinestraStampa(*win);
    }
    void TearDown() override
    {
        QFile::setPermissions(cartella, Tutti);
        cls.dati().finestra = nullptr;
        win.reset();
        Prompts::setInstance(nullptr);
    }

    static constexpr QFileDevice::Permissions Tutti = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

    QString Testi() const
    {
        QStringList t;
        for (const auto &m : prompts.messaggi)
            t << m.titolo + u": "_s + m.testo;
        return t.join(u"\n"_s);
    }

    QTemporaryDir dir;
    const QString cartella = dir.filePath(u"uscite"_s);
    const QString documento = dir.filePath(u"documento.QSZ"_s);
    ScriptedPrompts prompts;
    clsModStampa cls;
    std::unique_ptr<frmStampa> win;
};

TEST_F(ScrittureIntere, OgniScrittoreDiceLaCausaELasciaIlFileComEra)
{
    const auto pdfIntero = [](const QString &riga) {
        return [riga](const QByteArray &b) { return TestoDelPdf(b).contains(riga); };
    };
    const Scrittore scrittori[] = {
        {"quadrel-host --pdf", "stampa.pdf",
         [this](const QString &percorso) {
             const EsitoOspite e = EseguiOspite(dir, {u"--pdf"_s, percorso, documento});
             return u"uscita %1\n"_s.arg(e.uscita) + e.errori;
         },
         pdfIntero(u"Riga 39 della pagina"_s)},
        {"Stampa Tutto della finestra", "Quadrel.pdf",
         [this](const QString &percorso) {
             QPrinter &p = cls.dati().stampante;
             p.setOutputFormat(QPrinter::PdfFormat);
             p.setOutputFileName(percorso);
             prompts.messaggi.clear();
             win->findChild<QAction *>(u"stampaT"_s)->trigger();
             return Testi();
         },
         pdfIntero(u"Riga 39 della pagina"_s), false},
        {"Stampa Pagina Corrente della finestra", "Quadrel.pdf",
         [this](const QString &percorso) {
             QPrinter &p = cls.dati().stampante;
             p.setOutputFormat(QPrinter::PdfFormat);
             p.setOutputFileName(percorso);
             prompts.messaggi.clear();
             win->findChild<QAction *>(u"stampaP"_s)->trigger();
             return Testi();
         },
         pdfIntero(u"Riga 39 della pagina"_s), false},
        {"stampa diretta chiusa da EndDoc", "diretta.pdf",
         [this](const QString &percorso) {
             prompts.messaggi.clear();
             clsModStampa diretta;
             QPrinter &p = diretta.dati().stampante;
             p.setOutputFormat(QPrinter::PdfFormat);
             p.setOutputFileName(percorso);
             try {
                 for (int i = 0; i < 40; ++i) {
                     QString s = u"|Testo=Diretta %1, una riga lunga quanto basta|x1=20|y1=%2|Carattere=DejaVu Sans|Altezza=10|Col=0|"_s
                                     .arg(i)
                                     .arg(20 + 5 * i);
                     bool attivo = true;
                     diretta.StampaTesto(s, attivo);
                 }
                 diretta.EndDoc();
             } catch (const ErroreQuadrel &e) {
                 return e.descrizione();
             }
             return Testi();
         },
         pdfIntero(u"Diretta 39"_s)},
        {"Salva del modello", "modello.QSZ",
         [this](const QString &percorso) {
             cls.dati().nomeDocumento = percorso;
             try {
                 cls.SalvaModello();
             } catch (const ErroreQuadrel &e) {
                 return e.descrizione();
             }
             return QString();
         },
         // The same document as the one saved where nothing stood in the way.
         [this](const QByteArray &b) { return b == Contenuto(documento); }},
        {"Crea BMP", "pagina.bmp",
         [this](const QString &percorso) {
             prompts.messaggi.clear();
             prompts.nomeFile(percorso);
             cls.CreaBMP();
             return Testi();
         },
         [](const QByteArray &b) {
             const QImage i = QImage::fromData(b, "BMP");
             return !i.isNull() && i.width() > 100 && i.height() > 100;
         },
         true, true},
        {"Crea DXF", "pagina.dxf",
         [this](const QString &percorso) {
             prompts.messaggi.clear();
             prompts.nomeFile(percorso);
             cls.CreaDXF();
             return Testi();
         },
         // A DXF file ends with its end-of-file group.
         [](const QByteArray &b) { return b.trimmed().endsWith("\nEOF"); }},
    };
    const Caso casi[] = {
        {"disco pieno", Ostacolo::DiscoPieno, Vecchio::Scrivibile, false},
        {"disco piccolo riempito", Ostacolo::DiscoRiempito, Vecchio::Scrivibile, false},
        {"disco di sola lettura", Ostacolo::DiscoSolaLettura, Vecchio::Scrivibile, false},
        {"cartella chiusa, file nuovo", Ostacolo::Nessuno, Vecchio::Assente, true},
        {"cartella chiusa, file di sola lettura", Ostacolo::Nessuno, Vecchio::SolaLettura, true},
        {"cartella chiusa, file scrivibile", Ostacolo::Nessuno, Vecchio::Scrivibile, true},
        {"cartella chiusa, file scrivibile, disco pieno", Ostacolo::DiscoPieno, Vecchio::Scrivibile, true},
        {"cartella chiusa, file scrivibile, disco piccolo riempito", Ostacolo::DiscoRiempito, Vecchio::Scrivibile,
         true},
    };
    const QByteArray vecchio = "%PDF-1.4 il file di prima, che deve restare com'era\n";
    const QFileDevice::Permissions cartellaChiusa = QFileDevice::ReadOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    for (const Caso &c : casi) {
        for (const Scrittore &s : scrittori) {
            SCOPED_TRACE(std::string(c.nome) + ", " + s.nome);
            const QString percorso = QDir(cartella).filePath(QString::fromUtf8(s.file));
            // The folder as the case wants it; on a disk of its own the child makes it again there.
            const auto prepara = [&] {
                QFile::setPermissions(cartella, Tutti);
                for (const QString &f : QDir(cartella).entryList(QDir::Files | QDir::Hidden))
                    QFile::remove(QDir(cartella).filePath(f));
                if (c.vecchio != Vecchio::Assente) {
                    ScriviFile(percorso, vecchio);
                    QFile::setPermissions(percorso, c.vecchio == Vecchio::Scrivibile
                                                        ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                              | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                              | QFileDevice::ReadOther | QFileDevice::WriteOther
                                                        : QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                              | QFileDevice::ReadOther);
                }
                if (c.cartellaChiusa)
                    QFile::setPermissions(cartella, cartellaChiusa);
            };
            prepara();
            const std::optional<Esito> esito = s.inQuestoProcesso
                ? InQuestoProcesso(c, percorso, [&] { return s.scrivi(percorso); })
                : InUnFiglio(c, cartella, percorso, prepara, [&] { return s.scrivi(percorso); });
            QFile::setPermissions(cartella, Tutti);
            if (!esito) {
                std::printf("[  SALTATO ] %s, %s: non si può fare qui\n", c.nome, s.nome);
                continue;
            }
            const QString &detto = esito->detto;
            const bool ospite = QString::fromUtf8(s.nome).startsWith(u"quadrel-host"_s);
            const QStringList soloLui{QString::fromUtf8(s.file)};
            // No file of the writer's own is left where it worked.
            EXPECT_EQ(esito->provvisori, QStringList{});
            if (c.cartellaChiusa && c.vecchio == Vecchio::Scrivibile && c.ostacolo == Ostacolo::Nessuno
                && s.sostituisce) {
                // Written whole into the file itself: the folder takes no other.
                EXPECT_NE(esito->contenuto, vecchio);
                EXPECT_TRUE(s.intero(esito->contenuto)) << esito->contenuto.left(200).toStdString();
                // Larger than a block of the disk: a full disk has no room for it in the old file's block.
                EXPECT_GT(esito->contenuto.size(), 4096);
                EXPECT_TRUE(esito->stessoFile);
                EXPECT_EQ(esito->elenco, soloLui);
                if (ospite) {
                    EXPECT_TRUE(detto.startsWith(u"uscita 0\n"_s)) << detto.toStdString();
                }
                for (const QString &male : {ParoleDiscoPieno, ParoleSolaLettura, ParoleCartella, ParoleFile,
                                            u"non può"_s, u"interrott"_s, u"non è stato scritto"_s, u"Errore"_s}) {
                    EXPECT_FALSE(detto.contains(male)) << detto.toStdString();
                }
                continue;
            }
            // Told with its cause: the disk's own first; in a closed folder the file itself when the writer
            // would replace it, the folder when it would make a new name there.
            QString causa;
            switch (c.ostacolo) {
            case Ostacolo::DiscoPieno:
            case Ostacolo::DiscoRiempito: causa = c.cartellaChiusa && !s.sostituisce ? ParoleCartella : ParoleDiscoPieno; break;
            case Ostacolo::DiscoSolaLettura: causa = ParoleSolaLettura; break;
            case Ostacolo::Nessuno:
                causa = c.vecchio == Vecchio::SolaLettura && s.sostituisce ? ParoleFile : ParoleCartella;
                break;
            }
            EXPECT_TRUE(detto.contains(causa)) << "atteso: " << causa.toStdString() << "\ndetto: " << detto.toStdString();
            if (ospite) {
                EXPECT_TRUE(detto.startsWith(u"uscita 1\n"_s)) << detto.toStdString();
            }
            EXPECT_FALSE(detto.contains(u"salvata"_s)) << detto.toStdString();
            EXPECT_EQ(esito->contenuto, c.vecchio == Vecchio::Assente ? QByteArray("<assente>") : vecchio);
            // Nothing else left beside it: no empty, half or temporary file.
            EXPECT_EQ(esito->elenco, c.vecchio == Vecchio::Assente ? QStringList{} : soloLui);
        }
    }
}

} // namespace
