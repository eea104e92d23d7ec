// Start-up of the tests: the application object the library needs exists before any test
// runs.
#include <gtest/gtest.h>
#include <QGuiApplication>

TEST(Quadrel, ApplicazioneAttiva)
{
    EXPECT_NE(QGuiApplication::instance(), nullptr);
}
