// Test entry point: every test binary runs headless with a real QApplication,
// scripted prompts (no modal ever blocks) and a settings store in a temporary folder.
#include <QApplication>
#include <gtest/gtest.h>

#include "TestSupport.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new TestSupport::Environment);
    return RUN_ALL_TESTS();
}
