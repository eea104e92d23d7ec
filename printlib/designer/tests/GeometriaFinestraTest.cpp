// The window's stored placement brought inside the screen: sizes 0, negative, larger than the
// screen, and positions that would leave part of the window off it.
#include "ParametriFinestra.h"

#include <gtest/gtest.h>

namespace {

TEST(GeometriaFinestra, LaFinestraStaNelloSchermo)
{
    const QRect schermo(0, 0, 1366, 728); // 1366 x 768 less a panel
    const QMargins cornice(4, 30, 4, 4);
    const QRect predefinita = PosizionePredefinita(schermo);
    struct Caso
    {
        const char *nota;
        std::optional<int> left, top, width, height;
        QRect attesa; // the inside
    };
    const Caso casi[] = {
        {"fits: as stored", 40, 50, 1000, 600, QRect(40, 50, 1000, 600)},
        {"width 0: the default width", 40, 50, 0, 600, QRect(40, 50, predefinita.width(), 600)},
        {"height 0: the default height", 40, 50, 1000, 0, QRect(40, 50, 1000, predefinita.height())},
        {"negative sizes: the defaults", 40, 50, -300, -1, QRect(40, 50, predefinita.width(), predefinita.height())},
        {"larger than the screen: the screen, frame included", 40, 50, 3000, 2000, QRect(4, 30, 1366 - 8, 728 - 34)},
        {"taller only", 100, 100, 800, 900, QRect(100, 30, 800, 728 - 34)},
        {"below the screen: moved up", 100, 700, 800, 600, QRect(100, 728 - 4 - 600, 800, 600)},
        {"right of the screen: moved left", 2000, 50, 800, 600, QRect(1366 - 4 - 800, 50, 800, 600)},
        {"above and left of the screen: moved in", -500, -500, 800, 600, QRect(4, 30, 800, 600)},
        {"no position: the default corner", std::nullopt, std::nullopt, 800, 600,
         QRect(predefinita.x() + 4, predefinita.y() + 30, 800, 600)},
        {"nothing stored: the default", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         QRect(predefinita.x() + 4, predefinita.y() + 30, predefinita.width(), predefinita.height())},
    };
    for (const Caso &c : casi) {
        ParametriFinestra p;
        p.left = c.left;
        p.top = c.top;
        p.width = c.width;
        p.height = c.height;
        const QRect g = GeometriaFinestra(p, schermo, cornice);
        EXPECT_EQ(g, c.attesa) << c.nota;
        EXPECT_TRUE(schermo.contains(g.marginsAdded(cornice))) << c.nota;
    }
    // A screen elsewhere on the desktop (a second monitor), no frame known yet.
    ParametriFinestra p;
    p.left = 0;
    p.top = 0;
    p.width = 5000;
    p.height = 5000;
    EXPECT_EQ(GeometriaFinestra(p, QRect(1920, 0, 1366, 768)), QRect(1920, 0, 1366, 768));
}

} // namespace
