// The hourglass pointer: over a window on screen while the object lives, and not set at all
// while no window is on screen (the start-up's first steps), where it would only cost the
// loading of the pointer theme.
#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/CursoreAttesa.h"

TEST(CursoreAttesaTest, ShowsOnlyOverAWindowOnScreenAndComesBack)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        const CursoreAttesa attesa; // no window on screen
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    QWindow finestra;
    finestra.resize(200, 100);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    {
        const CursoreAttesa attesa;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            const CursoreAttesa ancora; // nested: the outer one still holds it after
        }
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
