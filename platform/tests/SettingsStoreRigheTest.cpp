// The settings file edited by hand or cut short: lines that are not four fields are
// passed over, the entries around them still read, escapes read back.
#include <QFile>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/SettingsStore.h"

namespace {

using SettingsStoreRigheTest = TestSupport::Sandbox;

// A settings file edited by hand or cut short: every line that is not four fields is
// passed over, and the entries around it are still read.
TEST_F(SettingsStoreRigheTest, MalformedLinesAreSkipped)
{
    const QString file = percorso("a_mano.txt");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Orvanto\tGenerali\tHsl\t350\n"
                "Orvanto\tGenerali\tSenzaValore\n"    // three fields
                "Orvanto\tGenerali\tTroppi\t1\t2\n"   // five fields
                "una riga qualsiasi\n"                // no field at all
                "# Orvanto\tGenerali\tCommento\tsi\n" // a comment
                "\n"
                "Orvanto\tGenerali\tZona\tIII\\\n"         // a trailing backslash
                "Orvanto\tGenerali\tUltima\tcon \\t tab"); // no final newline
    }
    SettingsStore &s = SettingsStore::instance();
    s.setFilePath(file);
    const struct
    {
        const char *chiave;
        const char *atteso; // "assente": not read
    } casi[] = {
        {"Hsl", "350"},           {"SenzaValore", "assente"}, {"Troppi", "assente"},
        {"Commento", "assente"},  {"Zona", "III\\"}, // a lone backslash at the end stays as it is
        {"Ultima", "con \t tab"},                    // the escaped TAB is read back as a TAB
    };
    for (const auto &c : casi)
        EXPECT_EQ(s.value("Orvanto", "Generali", c.chiave, "assente"), QString::fromUtf8(c.atteso)) << c.chiave;
    EXPECT_EQ(s.section("Orvanto", "Generali").size(), 3);
}

} // namespace
