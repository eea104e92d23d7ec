// Every writer of the library on a disk that refuses it (full part-way, read-only, a folder
// without permission): the user is told why in the words of the cause, the file it would have
// replaced stays byte for byte, nothing else is left in its folder (no empty or half file, no
// temporary one), and the host's exit status says the print failed.
//
// Each write runs in a child process under its obstacle: a largest file size (a write past it
// fails as on a full disk), the folder mounted read-only in a mount namespace of its own (where
// the system allows one), or the folder closed to a user who is not its owner ("nobody" when
// the tests run as root). The child sends back what the writer said.
#include "FinestraStampaDiProva.h"
#include "OspiteInProcesso.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "frmStampa.h"

#include "platform/Prompts.h"
#include "platform/SalvataggioSicuro.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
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
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

enum class Ostacolo
{
    DiscoPieno,
    DiscoSolaLettura,
    CartellaSenzaPermesso,
};

// The words of each cause, as the user reads them.
QString Causa(Ostacolo o)
{
    switch (o) {
    case Ostacolo::DiscoPieno: return QString::fromUtf8(DiscoPieno);
    case Ostacolo::DiscoSolaLettura: return u"il disco è protetto dalla scrittura."_s;
    case Ostacolo::CartellaSenzaPermesso: return u"la cartella non consente la scrittura (permessi insufficienti)."_s;
    }
    return {};
}

const char *Nome(Ostacolo o)
{
    switch (o) {
    case Ostacolo::DiscoPieno: return "disco pieno";
    case Ostacolo::DiscoSolaLettura: return "disco di sola lettura";
    case Ostacolo::CartellaSenzaPermesso: return "cartella senza permesso";
    }
    return "?";
}

constexpr int NonDisponibile = 77; // the system allows no such obstacle here

bool ScriviFileDiSistema(const char *percorso, const QByteArray &testo)
{
    FILE *f = std::fopen(percorso, "w");
    if (!f)
        return false;
    const bool ok = std::fwrite(testo.constData(), 1, size_t(testo.size()), f) == size_t(testo.size());
    return std::fclose(f) == 0 && ok;
}

// `cartella` read-only for this process and its children: a bind mount of itself, remounted
// read-only, in a mount namespace of their own (a user namespace first, for a user who is not
// root). False where the system allows neither.
bool CartellaSuDiscoDiSolaLettura(const QString &cartella)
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
    const QByteArray c = QFile::encodeName(cartella);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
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

// What `scrivi` says, run in a child under `o` on `cartella`; nullopt when the obstacle
// cannot be made here. The folder's permissions are the parent's to set and put back.
std::optional<QString> SottoOstacolo(Ostacolo o, const QString &cartella, const std::function<QString()> &scrivi)
{
    int tubo[2];
    if (pipe(tubo) != 0)
        return QStringLiteral("<pipe>");
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(tubo[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        if (o == Ostacolo::DiscoPieno) {
            // What the disk still takes: less than any of the writers writes.
            const rlimit r{200, 200};
            setrlimit(RLIMIT_FSIZE, &r);
        } else if (o == Ostacolo::DiscoSolaLettura) {
            if (!CartellaSuDiscoDiSolaLettura(cartella))
                _exit(NonDisponibile);
        } else if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(NonDisponibile);
        }
        const QByteArray detto = scrivi().toUtf8();
        qsizetype scritti = 0;
        while (scritti < detto.size()) {
            const ssize_t n = ::write(tubo[1], detto.constData() + scritti, size_t(detto.size() - scritti));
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
        return QStringLiteral("<il processo di prova è finito male: %1>").arg(stato);
    return QString::fromUtf8(letto);
}

// What `scrivi` says, run in this process under `o`: for a writer whose work hands parts to
// threads of a pool (a picture converted before it is written), which a child forked from this
// process would wait for for ever. A full disk is the process's largest file size for a while,
// a folder without permission this process as "nobody" for a while (root only); a read-only
// disk needs a namespace of its own, which only a child can take: nullopt.
std::optional<QString> InQuestoProcesso(Ostacolo o, const std::function<QString()> &scrivi)
{
    if (o == Ostacolo::DiscoSolaLettura)
        return std::nullopt;
    if (o == Ostacolo::DiscoPieno) {
        rlimit prima{};
        getrlimit(RLIMIT_FSIZE, &prima);
        const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{200, prima.rlim_max};
        setrlimit(RLIMIT_FSIZE, &r);
        const QString detto = scrivi();
        setrlimit(RLIMIT_FSIZE, &prima);
        std::signal(SIGXFSZ, segnale);
        return detto;
    }
    if (geteuid() != 0)
        return scrivi();
    // Real and effective ids both (what the system asks of access() too), root kept as the
    // saved one to come back to.
    if (setresgid(65534, 65534, 0) != 0 || setresuid(65534, 65534, 0) != 0)
        return std::nullopt;
    const QString detto = scrivi();
    if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0)
        std::abort();
    return detto;
}

QByteArray Contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
}

// A writer of the library: the file it replaces in `cartella`, and how it is made to write it
// (in the child); it returns what the user was told.
struct Scrittore
{
    const char *nome;
    const char *file;
    std::function<QString(const QString &percorso)> scrivi;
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
            cls.AggiungiClasseComando(u"Testo"_s, u"|Testo=Riga %1 della pagina|x1=20|y1=%2|Carattere=DejaVu Sans|Altezza=10|Col=0|"_s
                                                     .arg(i)
                                                     .arg(20 + 5 * i));
        cls.AggiungiClasseComando(u"Linea"_s, u"|x1=10|y1=10|x2=190|y2=280|Col=255|"_s);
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
    const Scrittore scrittori[] = {
        {"quadrel-host --pdf", "stampa.pdf",
         [this](const QString &percorso) {
             const EsitoOspite e = EseguiOspite(dir, {u"--pdf"_s, percorso, documento});
             return u"uscita %1\n"_s.arg(e.uscita) + e.errori;
         }},
        {"Stampa Tutto della finestra", "Quadrel.pdf",
         [this](const QString &percorso) {
             QPrinter &p = cls.dati().stampante;
             p.setOutputFormat(QPrinter::PdfFormat);
             p.setOutputFileName(percorso);
             prompts.messaggi.clear();
             win->findChild<QAction *>(u"stampaT"_s)->trigger();
             return Testi();
         }},
        {"Stampa Pagina Corrente della finestra", "Quadrel.pdf",
         [this](const QString &percorso) {
             QPrinter &p = cls.dati().stampante;
             p.setOutputFormat(QPrinter::PdfFormat);
             p.setOutputFileName(percorso);
             prompts.messaggi.clear();
             win->findChild<QAction *>(u"stampaP"_s)->trigger();
             return Testi();
         }},
        {"stampa diretta chiusa da EndDoc", "diretta.pdf",
         [this](const QString &percorso) {
             prompts.messaggi.clear();
             clsModStampa diretta;
             QPrinter &p = diretta.dati().stampante;
             p.setOutputFormat(QPrinter::PdfFormat);
             p.setOutputFileName(percorso);
             try {
                 QString s = u"|Testo=Diretta|x1=20|y1=20|Carattere=DejaVu Sans|Altezza=10|Col=0|"_s;
                 bool attivo = true;
                 diretta.StampaTesto(s, attivo);
                 diretta.EndDoc();
             } catch (const ErroreQuadrel &e) {
                 return e.descrizione();
             }
             return Testi();
         }},
        {"Salva del modello", "modello.QSZ",
         [this](const QString &percorso) {
             cls.dati().nomeDocumento = percorso;
             try {
                 cls.SalvaModello();
             } catch (const ErroreQuadrel &e) {
                 return e.descrizione();
             }
             return QString();
         }},
        {"Crea BMP", "pagina.bmp",
         [this](const QString &percorso) {
             prompts.messaggi.clear();
             prompts.nomeFile(percorso);
             cls.CreaBMP();
             return Testi();
         },
         true},
        {"Crea DXF", "pagina.dxf",
         [this](const QString &percorso) {
             prompts.messaggi.clear();
             prompts.nomeFile(percorso);
             cls.CreaDXF();
             return Testi();
         }},
    };
    const QByteArray vecchio = "%PDF-1.4 il file di prima, che deve restare com'era\n";
    for (const Ostacolo o : {Ostacolo::DiscoPieno, Ostacolo::DiscoSolaLettura, Ostacolo::CartellaSenzaPermesso}) {
        for (const Scrittore &s : scrittori) {
            SCOPED_TRACE(std::string(Nome(o)) + ", " + s.nome);
            QFile::setPermissions(cartella, Tutti);
            for (const QString &f : QDir(cartella).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(QDir(cartella).filePath(f));
            const QString percorso = QDir(cartella).filePath(QString::fromUtf8(s.file));
            ASSERT_NO_FATAL_FAILURE(ScriviFile(percorso, vecchio));
            QFile::setPermissions(percorso, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                                | QFileDevice::WriteOther);
            // A folder without permission and a file the user may not write either: a writable file in a
            // protected folder is written in place, room reserved first, by the platform's one rule.
            if (o == Ostacolo::CartellaSenzaPermesso)
                QFile::setPermissions(percorso, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                    | QFileDevice::ReadOther);
            if (o == Ostacolo::CartellaSenzaPermesso)
                QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                    | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                    | QFileDevice::ExeOther);
            const std::optional<QString> detto = s.inQuestoProcesso
                ? InQuestoProcesso(o, [&] { return s.scrivi(percorso); })
                : SottoOstacolo(o, cartella, [&] { return s.scrivi(percorso); });
            QFile::setPermissions(cartella, Tutti);
            if (!detto) {
                std::printf("[  SALTATO ] %s, %s: non si può fare qui\n", Nome(o), s.nome);
                continue;
            }
            // In the protected folder the file is not the user's to write either (a writable one is written in
            // place by the platform's one rule): a writer that would replace it names the file, one that would
            // make a new name beside it names the folder.
            EXPECT_TRUE(detto->contains(Causa(o))
                        || (o == Ostacolo::CartellaSenzaPermesso && detto->contains(u"il file è di sola lettura."_s)))
                << detto->toStdString();
            if (QString::fromUtf8(s.nome).startsWith(u"quadrel-host"_s)) {
                EXPECT_TRUE(detto->startsWith(u"uscita 1\n"_s)) << detto->toStdString();
            }
            EXPECT_FALSE(detto->contains(u"salvata"_s)) << detto->toStdString();
            EXPECT_EQ(Contenuto(percorso), vecchio);
            // Nothing else left beside it: no empty, half or temporary file.
            EXPECT_EQ(QDir(cartella).entryList(QDir::Files | QDir::Hidden | QDir::System),
                      QStringList{QString::fromUtf8(s.file)});
        }
    }
}

} // namespace
