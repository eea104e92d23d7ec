// The settings sandbox of every test and the run's temporary folders; the shared body of
// the test programs' main().
#include "TestSupport.h"

#include "platform/SettingsStore.h"

namespace TestSupport {

void Environment::SetUp()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Whatever a test forgets to redirect lands in this run's own folders.
    qputenv("XDG_CONFIG_HOME", m_dir->filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_dir->filePath(QStringLiteral("data")).toLocal8Bit());
    SettingsStore::instance().setFilePath(m_dir->filePath(QStringLiteral("impostazioni.txt")));
}

void Environment::TearDown()
{
    m_dir.reset();
}

void Sandbox::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    SettingsStore::instance().setFilePath(m_dir.filePath(QStringLiteral("impostazioni.txt")));
    Prompts::setInstance(&prompts);
    ShellOpen::setInstance(&shell);
}

void Sandbox::TearDown()
{
    Prompts::setInstance(nullptr);
    ShellOpen::setInstance(nullptr);
}

void SenzaSchermo()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int EseguiTest(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new Environment);
    return RUN_ALL_TESTS();
}

} // namespace TestSupport
