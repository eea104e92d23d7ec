// A file a user names, looked at before it is opened (FileRegolare.h).
#include "FileRegolare.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>

namespace {

enum class Cosa
{
    Cartella,
    Speciale, // a device, a pipe or a socket
    Giro,     // a loop of links
};

QString NonRegolare(Cosa cosa, const QString &uso)
{
    QString che;
    switch (cosa) {
    case Cosa::Cartella: che = QStringLiteral("è una cartella"); break;
    case Cosa::Speciale: che = QStringLiteral("è un dispositivo, una coda o un socket"); break;
    case Cosa::Giro:
        che = QStringLiteral("è un collegamento che rimanda a se stesso, direttamente o attraverso altri "
                             "collegamenti");
        break;
    }
    return QStringLiteral("non è un file regolare (%1): %2").arg(che, uso);
}

#ifdef Q_OS_UNIX
QString MotivoApertura(int numero)
{
    switch (numero) {
    case ENOENT: return QStringLiteral("il file non esiste.");
    case ENOTDIR: return QStringLiteral("una cartella del percorso non esiste.");
    case EACCES:
    case EPERM: return QStringLiteral("accesso negato dal sistema.");
    default: return QString::fromLocal8Bit(std::strerror(numero));
    }
}
#endif

} // namespace

QString MotivoNonRegolare(const QString &percorso, const QString &uso)
{
    if (percorso.isEmpty())
        return QString();
#ifdef Q_OS_UNIX
    // stat, not lstat: a link stands for what it names.
    struct stat info;
    if (::stat(QFile::encodeName(percorso).constData(), &info) != 0)
        return errno == ELOOP ? NonRegolare(Cosa::Giro, uso) : QString();
    if (S_ISREG(info.st_mode))
        return QString();
    return NonRegolare(S_ISDIR(info.st_mode) ? Cosa::Cartella : Cosa::Speciale, uso);
#else
    const QFileInfo info(percorso);
    if (!info.exists() || info.isFile())
        return QString();
    return NonRegolare(info.isDir() ? Cosa::Cartella : Cosa::Speciale, uso);
#endif
}

QString ApriSeRegolare(QFile &f, const QString &percorso, const QString &uso)
{
    if (const QString motivo = MotivoNonRegolare(percorso, uso); !motivo.isEmpty())
        return motivo;
#ifdef Q_OS_UNIX
    // Opened without waiting (a pipe put in the file's place since would wait for a writer) and
    // looked at again once open.
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP ? NonRegolare(Cosa::Giro, uso) : MotivoApertura(errno);
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool cartella = S_ISDIR(info.st_mode);
        ::close(fd);
        return NonRegolare(cartella ? Cosa::Cartella : Cosa::Speciale, uso);
    }
    const int modo = ::fcntl(fd, F_GETFL);
    if (modo < 0 || ::fcntl(fd, F_SETFL, modo & ~O_NONBLOCK) != 0
        || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return f.errorString().isEmpty() ? QStringLiteral("Lettura non riuscita.") : f.errorString();
    }
    return QString();
#else
    f.setFileName(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return f.errorString();
    return QString();
#endif
}

FileRegolareAperto::FileRegolareAperto(const QString &percorso, const QString &uso)
    : m_file(std::make_unique<QFile>()), m_percorso(percorso)
{
    m_motivo = ApriSeRegolare(*m_file, percorso, uso);
}

FileRegolareAperto::~FileRegolareAperto() = default;
FileRegolareAperto::FileRegolareAperto(FileRegolareAperto &&) noexcept = default;
FileRegolareAperto &FileRegolareAperto::operator=(FileRegolareAperto &&) noexcept = default;

QIODevice &FileRegolareAperto::dispositivo()
{
    return *m_file;
}
