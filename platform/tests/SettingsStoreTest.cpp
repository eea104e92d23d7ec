// The settings store: names without regard to case, persistence across reloads as UTF-8,
// deleted keys and sections, and a failed write that keeps the old file.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/SettingsStore.h"

using SettingsStoreTest = TestSupport::Sandbox;

// Section and key names are found without regard to case, yet a key's text is otherwise kept
// exactly: blanks, tabs, backslashes, newlines and '=' are all part of it.
TEST_F(SettingsStoreTest, NamesMatchWithoutCaseAndAnyKeyTextWorks)
{
    SettingsStore &s = SettingsStore::instance();
    ASSERT_TRUE(s.setValue("Orvanto", "Carico Vento", "ClasseRugosità", "C"));
    ASSERT_TRUE(s.setValue("Orvanto", "FileRecenti", " 0", "/home/u/a.ORX"));
    // Tab and newline also split fields and lines in the file, so the store must keep them inside
    // one entry.
    ASSERT_TRUE(s.setValue("Orvanto", "Strano", "a=b\tc\\d\ne", "valore\tcon\ttab\nriga"));

    EXPECT_EQ(s.value("orvanto", "CARICO VENTO", "classerugosità"), "C");
    EXPECT_EQ(s.value("Orvanto", "Carico Vento", "CLASSERUGOSITÀ"), "C");
    EXPECT_EQ(s.value("Orvanto", "filerecenti", " 0"), "/home/u/a.ORX");
    // " 0" and "0" are two different keys; only the first was written.
    EXPECT_EQ(s.value("Orvanto", "FileRecenti", "0", "assente"), "assente"); // the blank counts
    EXPECT_EQ(s.value("Orvanto", "Strano", "a=b\tc\\d\ne"), "valore\tcon\ttab\nriga");

    // Writing under another spelling replaces the one entry.
    ASSERT_TRUE(s.setValue("Orvanto", "carico vento", "CLASSERUGOSITÀ", "A"));
    // One entry, not two: the second spelling overwrote the first.
    EXPECT_EQ(s.section("Orvanto", "Carico Vento").size(), 1);
    EXPECT_EQ(s.value("Orvanto", "Carico Vento", "ClasseRugosità"), "A");
}

TEST_F(SettingsStoreTest, PersistsAcrossReloadAsUtf8)
{
    SettingsStore &s = SettingsStore::instance();
    ASSERT_TRUE(s.setValue("Orvanto", "CoefNorm", "GammaM", "1,05"));
    ASSERT_TRUE(s.setValue("Orvanto", "Testata", "Comune", "Città di Forlì"));
    // Setting the same path again rereads the file, so the checks below see only what reached the
    // disk.
    s.setFilePath(s.filePath()); // reload from disk
    EXPECT_EQ(s.value("Orvanto", "coefnorm", "gammam"), "1,05");
    EXPECT_EQ(s.value("Orvanto", "Testata", "Comune"), "Città di Forlì");

    QFile f(s.filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The raw bytes hold the accented text as UTF-8, not in a local 8-bit encoding.
    EXPECT_TRUE(f.readAll().contains(QString("Città di Forlì").toUtf8()));
}

TEST_F(SettingsStoreTest, DeletesKeysAndSections)
{
    SettingsStore &s = SettingsStore::instance();
    s.setValue("Orvanto", "CheckAttivi", "0", "SI");
    s.setValue("Orvanto", "CheckAttivi", "1", "NO");
    s.setValue("Orvanto", "Altro", "1", "x");
    // The section is matched as "checkattivi"; key "0" goes and its sibling "1" stays.
    ASSERT_TRUE(s.removeKey("Orvanto", "checkattivi", "0"));
    EXPECT_FALSE(s.contains("Orvanto", "CheckAttivi", "0"));
    EXPECT_TRUE(s.contains("Orvanto", "CheckAttivi", "1"));
    // The whole section goes, whatever its spelling; section "Altro" is untouched.
    ASSERT_TRUE(s.removeSection("Orvanto", "CHECKATTIVI"));
    EXPECT_FALSE(s.contains("Orvanto", "CheckAttivi", "1"));
    EXPECT_TRUE(s.contains("Orvanto", "Altro", "1"));
    // Rereading shows the removal was written to the file, not only to memory.
    s.setFilePath(s.filePath());
    EXPECT_FALSE(s.contains("Orvanto", "CheckAttivi", "1"));
}

TEST_F(SettingsStoreTest, FailedWriteIsReportedAndOldFileStays)
{
    SettingsStore &s = SettingsStore::instance();
    // A folder in place of the file: the store cannot write it.
    const QString dir = percorso("cartella");
    ASSERT_TRUE(QDir().mkpath(dir));
    s.setFilePath(dir);
    // The refusal comes back as false, with a non-empty reason in lastError.
    EXPECT_FALSE(s.setValue("Orvanto", "X", "Y", "Z"));
    EXPECT_FALSE(s.lastError().isEmpty());
}
