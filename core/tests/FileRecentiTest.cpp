// The recent files in the settings: the section set up once, an added file moved to the
// top with the oldest dropped, and an empty list without captions.
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "StatoProgramma.h"
#include "TestSupport.h"
#include "FinestreDiProva.h"
#include "core/Finestre.h"
#include "core/FileRecenti.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "platform/SettingsStore.h"

class FileRecentiTest : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        InizializzaFileRecenti();
    }
    QStringList elenco() const { return QStringList(Prog.ElencoRecenti.begin(), Prog.ElencoRecenti.end()); }
};

TEST_F(FileRecentiTest, FirstStartSetsUpTheSectionOnce)
{
    EXPECT_EQ(GetSetting(TitoloProgramma, "FileRecenti", "Descrizione"), "ElencoFileRecenti");
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(SettingsStore::instance().contains(TitoloProgramma, "FileRecenti", QStringLiteral(" %1").arg(i)));
    SaveSetting(TitoloProgramma, "FileRecenti", " 0", "/p/a.ORX");
    InizializzaFileRecenti(); // already set up: left alone
    EXPECT_EQ(GetSetting(TitoloProgramma, "FileRecenti", " 0"), "/p/a.ORX");
}

TEST_F(FileRecentiTest, AddingMovesUpDropsOldestAndKeepsCase)
{
    TestSupport::FinestreDiProva finestre;
    const SostituzioneFinestre sostituzione(finestre);
    const int &menu = finestre.menuRecenti;
    for (const char *p : {"/p/e.ORX", "/p/d.ORX", "/p/c.ORX", "/p/b.ORX", "/p/a.ORX"})
        AggiungiFileRecente(p);
    EXPECT_EQ(elenco(), QStringList({"/p/a.ORX", "/p/b.ORX", "/p/c.ORX", "/p/d.ORX", "/p/e.ORX"}));

    AggiungiFileRecente("/p/c.ORX"); // third moves to the top; the last two stay
    EXPECT_EQ(elenco(), QStringList({"/p/c.ORX", "/p/a.ORX", "/p/b.ORX", "/p/d.ORX", "/p/e.ORX"}));

    AggiungiFileRecente("/p/f.ORX"); // a sixth distinct path drops the oldest
    EXPECT_EQ(elenco(), QStringList({"/p/f.ORX", "/p/c.ORX", "/p/a.ORX", "/p/b.ORX", "/p/d.ORX"}));

    AggiungiFileRecente("/p/F.ORX"); // letter case counts
    EXPECT_EQ(elenco().first(), "/p/F.ORX");
    EXPECT_EQ(elenco().at(1), "/p/f.ORX");

    EXPECT_EQ(GetSetting(TitoloProgramma, "FileRecenti", " 0"), "/p/F.ORX");
    EXPECT_EQ(DidascaliaFileRecente(0), "&1 /p/F.ORX");
    EXPECT_EQ(DidascaliaFileRecente(4), "&5 /p/b.ORX");
    EXPECT_EQ(menu, 8);
}

// The settings file is written (a new file in its place) only when the list changes: a
// project opened again from the top of the list writes nothing.
TEST_F(FileRecentiTest, TheListIsWrittenOnlyWhenItChanges)
{
    TestSupport::FinestreDiProva finestre;
    const SostituzioneFinestre sostituzione(finestre);
    const QString file = SettingsStore::instance().filePath();
    const auto nodo = [&] {
        struct stat s{};
        return ::stat(QFile::encodeName(file).constData(), &s) == 0 ? s.st_ino : ino_t(0);
    };
    for (const char *p : {"/p/b.ORX", "/p/a.ORX"})
        AggiungiFileRecente(p);
    const ino_t prima = nodo();
    ASSERT_NE(prima, ino_t(0));
    AggiungiFileRecente("/p/a.ORX"); // already at the top
    EXPECT_EQ(nodo(), prima);
    AggiungiFileRecente("/p/b.ORX"); // moves up: the list changes
    EXPECT_NE(nodo(), prima);
    EXPECT_EQ(GetSetting(TitoloProgramma, "FileRecenti", " 0"), "/p/b.ORX");
    EXPECT_EQ(GetSetting(TitoloProgramma, "FileRecenti", " 1"), "/p/a.ORX");
}

TEST_F(FileRecentiTest, EmptyListHasNoCaptions)
{
    AggiornaMenuFileRecenti();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(DidascaliaFileRecente(i).isEmpty());
}
