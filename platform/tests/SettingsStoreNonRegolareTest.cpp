// The settings file replaced, after the store read it, by what is not a regular file (a pipe, a
// device, a folder, a socket, or a link to one): the next write is refused at once in words that
// name the cause, nothing takes the place of what stands there, and the values read stay.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "FileNonRegolari.h"
#include "TestSupport.h"
#include "platform/SettingsStore.h"

using namespace Qt::StringLiterals;

namespace {

using prova::Natura;

class SettingsStoreNonRegolare : public TestSupport::Sandbox, public testing::WithParamInterface<prova::NonRegolare>
{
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
    if (!prova::Crea(GetParam().natura, cosa))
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

INSTANTIATE_TEST_SUITE_P(OgniCaso, SettingsStoreNonRegolare, testing::ValuesIn(prova::OgniNonRegolare),
                         [](const testing::TestParamInfo<prova::NonRegolare> &i) { return std::string(i.param.nome); });

} // namespace
