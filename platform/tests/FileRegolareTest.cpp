// The look at a file a user names: a loop of links (one link to itself, or links that lead
// round to each other) is told as what it is by every way of looking, never as a file that is
// missing; a link to nothing is missing, for the caller to say.
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "platform/FileRegolare.h"

using namespace Qt::StringLiterals;

namespace {

const QString Uso = u"non si legge."_s;
const QString Giro = u"non è un file regolare (è un collegamento che rimanda a se stesso, direttamente o attraverso "
                     u"altri collegamenti): non si legge."_s;

TEST(FileRegolareTest, ALoopOfLinksIsToldAsSuchByEveryLook)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString solo = dir.filePath(u"solo"_s);
    ASSERT_TRUE(QFile::link(solo, solo));
    const QString a = dir.filePath(u"a"_s), b = dir.filePath(u"b"_s);
    ASSERT_TRUE(QFile::link(b, a));
    ASSERT_TRUE(QFile::link(a, b));
    const QString versoNulla = dir.filePath(u"verso nulla"_s);
    ASSERT_TRUE(QFile::link(dir.filePath(u"mancante"_s), versoNulla));
    const QString regolare = dir.filePath(u"regolare"_s);
    {
        QFile f(regolare);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    const struct
    {
        const char *nome;
        QString percorso;
        QString motivo;   // of the look without opening
        QString apertura; // of the opening: the same, or for a missing file the system's words in Italian
    } casi[] = {
        {"link to itself", solo, Giro, Giro},
        {"two links to each other", a, Giro, Giro},
        {"link to nothing", versoNulla, QString(), u"il file non esiste."_s},
        {"regular file", regolare, QString(), QString()},
    };
    const struct
    {
        const char *nome;
        std::function<QString(const QString &)> guarda;
        bool apre;
    } sguardi[] = {
        {"MotivoNonRegolare", [](const QString &p) { return MotivoNonRegolare(p, Uso); }, false},
        {"ApriSeRegolare",
         [](const QString &p) {
             QFile f;
             return ApriSeRegolare(f, p, Uso);
         },
         true},
        {"FileRegolareAperto",
         [](const QString &p) {
             FileRegolareAperto f(p, Uso);
             if (f.aperto()) {
                 EXPECT_EQ(f.dispositivo().readAll(), "x");
             }
             return f.motivo();
         },
         true},
    };
    for (const auto &c : casi)
        for (const auto &s : sguardi) {
            SCOPED_TRACE(std::string(c.nome) + ", " + s.nome);
            EXPECT_EQ(s.guarda(c.percorso), s.apre ? c.apertura : c.motivo);
        }
}

} // namespace
