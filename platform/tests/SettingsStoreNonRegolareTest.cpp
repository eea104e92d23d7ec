// The settings file replaced, after the store read it, by what is not a regular file (a pipe, a
// device, a folder, a socket, or a link to one): the next write is refused at once in words that
// name the cause, nothing takes the place of what stands there, and the values read stay.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "TestSupport.h"
#include "platform/SettingsStore.h"

using namespace Qt::StringLiterals;

namespace {

enum class Natura
{
    Coda,
    Dispositivo,
    Cartella,
    Socket,
};

struct Caso
{
    Natura natura;
    bool collegamento; // the store's name is a link to it
    const char *nome;
};

const Caso Casi[] = {
    {Natura::Coda, false, "Coda"},           {Natura::Dispositivo, false, "Dispositivo"},
    {Natura::Cartella, false, "Cartella"},   {Natura::Socket, false, "Socket"},
    {Natura::Coda, true, "LinkCoda"},        {Natura::Dispositivo, true, "LinkDispositivo"},
    {Natura::Cartella, true, "LinkCartella"}, {Natura::Socket, true, "LinkSocket"},
};

class SettingsStoreNonRegolare : public TestSupport::Sandbox, public testing::WithParamInterface<Caso>
{
protected:
    // Makes what the case names at `qui`; false (the test skipped) where it cannot be made.
    bool Crea(const QString &qui)
    {
        const QByteArray n = QFile::encodeName(qui);
        switch (GetParam().natura) {
        case Natura::Coda: return ::mkfifo(n.constData(), 0600) == 0;
        case Natura::Dispositivo:
            // Only a device of the test's own: a writer that failed to refuse it would replace it.
            return ::mknod(n.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0;
        case Natura::Cartella: return QDir().mkdir(qui);
        case Natura::Socket: {
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            if (s < 0 || size_t(n.size()) >= sizeof a.sun_path)
                return false;
            std::memcpy(a.sun_path, n.constData(), size_t(n.size()));
            const bool fatto = ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
            ::close(s); // its name stays
            return fatto;
        }
        }
        return false;
    }
};

TEST_P(SettingsStoreNonRegolare, ScritturaRifiutataENienteAlSuoPosto)
{
    SettingsStore &s = SettingsStore::instance();
    const QString file = percorso(u"impostazioni.txt"_s);
    const QString cosa = GetParam().collegamento ? percorso(u"altrove"_s) : file;
    ASSERT_TRUE(s.setFilePath(file).isEmpty());
    ASSERT_TRUE(s.setValue(u"Quadrel"_s, u"Zoom"_s, u"Valore"_s, u"150"_s));

    // Something else takes the file's place once it has been read.
    ASSERT_TRUE(QFile::remove(file));
    if (!Crea(cosa))
        GTEST_SKIP() << "what the case names cannot be made here";
    if (GetParam().collegamento) {
        ASSERT_TRUE(QFile::link(cosa, file));
    }

    EXPECT_FALSE(SaveSetting(u"Quadrel"_s, u"Zoom"_s, u"Valore"_s, u"200"_s));
    const QString parole = GetParam().natura == Natura::Cartella
        ? u"non è un file regolare (è una cartella): le impostazioni non vi si leggono né scrivono."_s
        : u"non è un file regolare (è un dispositivo, una coda o un socket): le impostazioni non vi si leggono né "
          u"scrivono."_s;
    EXPECT_TRUE(s.lastError().contains(parole)) << s.lastError().toStdString();
    // Told once, in those words; room and permissions are not the matter.
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_TRUE(prompts.messaggi.at(0).testo.contains(parole)) << prompts.messaggi.at(0).testo.toStdString();
    EXPECT_FALSE(prompts.messaggi.at(0).testo.contains(u"spazio libero"_s));
    EXPECT_EQ(s.value(u"Quadrel"_s, u"Zoom"_s, u"Valore"_s), u"150"_s);

    // What stands there stands there still, the link too.
    EXPECT_FALSE(QFileInfo(cosa).isFile());
    EXPECT_TRUE(QFileInfo::exists(cosa));
    EXPECT_EQ(QFileInfo(file).isSymLink(), GetParam().collegamento);
    EXPECT_FALSE(QFileInfo(file).isFile());
}

INSTANTIATE_TEST_SUITE_P(OgniCaso, SettingsStoreNonRegolare, testing::ValuesIn(Casi),
                         [](const testing::TestParamInfo<Caso> &i) { return std::string(i.param.nome); });

} // namespace
