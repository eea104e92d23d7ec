// The engine tests keep their settings in a file of their own, in a temporary folder set
// before the first test runs.
#include "platform/SettingsStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AmbienteImpostazioni : public testing::Environment
{
public:
    void SetUp() override { SettingsStore::instance().setFilePath(m_dir.filePath(QStringLiteral("impostazioni.txt"))); }

private:
    QTemporaryDir m_dir;
};

[[maybe_unused]] testing::Environment *const ambiente = testing::AddGlobalTestEnvironment(new AmbienteImpostazioni);

} // namespace
