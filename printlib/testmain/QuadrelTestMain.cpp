// Test entry point of the print library: headless, with a real QApplication. Every test
// starts on an empty settings file of its own in a temporary folder, so no test reads what
// another left behind and none touches the user's settings; the program's cached pictures
// go to a cache folder of the run, inherited by the programs a test starts.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/SettingsStore.h"
#include "platform/tests/ReteDialoghi.h"

namespace {

class ImpostazioniPerTest : public testing::EmptyTestEventListener
{
public:
    explicit ImpostazioniPerTest(const QString &cartella) : m_cartella(cartella) {}
    void OnTestStart(const testing::TestInfo &) override
    {
        SettingsStore::instance().setFilePath(m_cartella + QStringLiteral("/impostazioni-%1.txt").arg(++m_numero));
    }

private:
    QString m_cartella;
    int m_numero = 0;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A modal dialog no driver of the test waits for fails the test by name and is closed.
    GuidaDialoghi::Rete rete;
    testing::InitGoogleTest(&argc, argv);
    QTemporaryDir cartella;
    if (!cartella.isValid())
        return 1;
    qputenv("XDG_CACHE_HOME", (cartella.path() + QStringLiteral("/cache")).toLocal8Bit());
    testing::UnitTest::GetInstance()->listeners().Append(new ImpostazioniPerTest(cartella.path()));
    return RUN_ALL_TESTS();
}
