#pragma once
// Shared test helpers: every test runs with a settings store in a temporary folder
// and scripted prompts, so nothing touches the user's files and no modal blocks.

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include <QString>

#include "platform/Prompts.h"
#include "platform/ShellOpen.h"

// Readable QString values in assertion messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace TestSupport {

// Installed once for the whole run.
class Environment : public testing::Environment
{
public:
    void SetUp() override;
    void TearDown() override;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Derive a fixture from this for a fresh settings file, data folder and scripted prompts.
class Sandbox : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A path inside the test's own temporary folder.
    QString percorso(const QString &nome) const { return m_dir.filePath(nome); }

    QTemporaryDir m_dir;
    ScriptedPrompts prompts;
    ScriptedShellOpen shell; // nothing is really opened with the desktop's programs
};

// Headless unless the caller chose a platform; call before the application object exists.
void SenzaSchermo();

// The body of every test program's main(), once its application object exists: runs the
// tests with this run's Environment installed.
int EseguiTest(int argc, char **argv);

} // namespace TestSupport
