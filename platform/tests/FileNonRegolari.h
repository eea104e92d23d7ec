#pragma once
// What may stand at a name a user gives in place of a regular file, made for a test: a named
// pipe, a character device, a folder or a socket, each by itself or through a link to it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace prova {

enum class Natura
{
    Coda,
    Dispositivo,
    Cartella,
    Socket,
};

struct NonRegolare
{
    Natura natura;
    bool collegamento; // a link to it stands at the name, not the thing itself
    const char *nome;  // the case's name in a test's name
};

inline constexpr NonRegolare OgniNonRegolare[] = {
    {Natura::Coda, false, "Coda"},           {Natura::Dispositivo, false, "Dispositivo"},
    {Natura::Cartella, false, "Cartella"},   {Natura::Socket, false, "Socket"},
    {Natura::Coda, true, "LinkCoda"},        {Natura::Dispositivo, true, "LinkDispositivo"},
    {Natura::Cartella, true, "LinkCartella"}, {Natura::Socket, true, "LinkSocket"},
};

// Makes what `natura` names at `qui`; false where it cannot be made. The device is one of the
// test's own (reading as the system's zero device does): a writer that failed to refuse it would
// put a file in its place, never in place of the system's.
inline bool Crea(Natura natura, const QString &qui)
{
    const QByteArray n = QFile::encodeName(qui);
    switch (natura) {
    case Natura::Coda: return ::mkfifo(n.constData(), 0600) == 0;
    case Natura::Dispositivo: return ::mknod(n.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0;
    case Natura::Cartella: return QDir().mkdir(qui);
    case Natura::Socket: {
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        if (size_t(n.size()) >= sizeof a.sun_path)
            return false;
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (s < 0)
            return false;
        std::memcpy(a.sun_path, n.constData(), size_t(n.size()));
        const bool fatto = ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
        ::close(s); // its name stays
        return fatto;
    }
    }
    return false;
}

} // namespace prova
