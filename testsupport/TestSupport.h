#pragma once
// Shared test helpers: every test runs with a settings store in a temporary folder
// and scripted prompts, so nothing touches the user's files and no modal blocks.

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <ostream>

#include <QString>

class QWidget;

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

// Runs `guida` on the next modal dialog, from inside its modal loop; a dialog still open
// afterwards is rejected, so the caller's exec() always returns. A failure when no modal
// dialog opens within 5 seconds.
void GuidaProssimoModale(std::function<void(QWidget *)> guida);

} // namespace TestSupport
