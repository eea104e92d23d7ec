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

QString NonRegolare(bool cartella, const QString &uso)
{
    return QStringLiteral("non è un file regolare (%1): %2")
        .arg(cartella ? QStringLiteral("è una cartella") : QStringLiteral("è un dispositivo, una coda o un socket"),
             uso);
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
        return QString();
    if (S_ISREG(info.st_mode))
        return QString();
    return NonRegolare(S_ISDIR(info.st_mode), uso);
#else
    const QFileInfo info(percorso);
    if (!info.exists() || info.isFile())
        return QString();
    return NonRegolare(info.isDir(), uso);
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
        return MotivoApertura(errno);
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool cartella = S_ISDIR(info.st_mode);
        ::close(fd);
        return NonRegolare(cartella, uso);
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
