#include <gtest/gtest.h>
#include <QGuiApplication>

TEST(Quadrel, ApplicazioneAttiva)
{
    EXPECT_NE(QGuiApplication::instance(), nullptr);
}
