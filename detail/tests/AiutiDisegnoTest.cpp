// Drawing aids of the edge detail: rubble-stone and brick units, seeded randomness, hatch
// lines, line intersections and the font following the preview width.
#include <gtest/gtest.h>

#include "SupportoDettaglio.h"
#include "detail/AiutiDisegno.h"

namespace {

const Penna nera{0, 0.1f, TipoLinea::Continua};

TEST(Pietrame, EdgesStepByFiveWithTheirEndsOnTheUnit)
{
    SuperficieRegistrata s;
    GeneratoreCasuale caso(7);
    dispietra(s, 130, 83, 100, 50, nera, caso); // corners in reverse order
    const QList<Chiamata> l = s.linee();
    ASSERT_EQ(l.size(), 6 * 4 + 4); // six steps per edge, four corner cuts

    for (int k = 0; k < 6; ++k) {
        const double x = 102 + 5 * k;
        // top edge: starts at x, shifted at most 1 downward (inward)
        EXPECT_DOUBLE_EQ(l[k].a.x(), x);
        EXPECT_GE(l[k].b.y(), 50);
        EXPECT_LT(l[k].b.y(), 51);
        // each step starts where the previous one ended
        if (k > 0) {
            EXPECT_EQ(l[k].a, l[k - 1].b);
        }
        // left edge steps at y = 52, 57, ...
        EXPECT_DOUBLE_EQ(l[12 + k].a.y(), 52 + 5 * k);
    }
    EXPECT_EQ(l[0].a, QPointF(102, 50));  // first point on the edge
    EXPECT_EQ(l[5].b, QPointF(128, 50));  // closing step on the edge
    EXPECT_EQ(l[11].b, QPointF(128, 83)); // bottom edge
    EXPECT_EQ(l[17].b, QPointF(100, 81)); // left edge
    EXPECT_EQ(l[23].b, QPointF(130, 81)); // right edge
    EXPECT_EQ(l[24].a, QPointF(102, 50));
    EXPECT_EQ(l[24].b, QPointF(100, 52));
    EXPECT_EQ(l[25].a, QPointF(128, 50));
    EXPECT_EQ(l[25].b, QPointF(130, 52));
    EXPECT_EQ(l[26].a, QPointF(102, 83));
    EXPECT_EQ(l[26].b, QPointF(100, 81));
    EXPECT_EQ(l[27].a, QPointF(128, 83));
    EXPECT_EQ(l[27].b, QPointF(130, 81));
}

TEST(Pietrame, SameSeedSameStonesOtherSeedOtherStones)
{
    auto disegna = [](quint32 seme) {
        SuperficieRegistrata s;
        GeneratoreCasuale caso(seme);
        dispietra(s, 0, 0, 40, 30, nera, caso);
        QList<QPointF> punti;
        for (const Chiamata &c : s.chiamate)
            punti << c.a << c.b;
        return punti;
    };
    EXPECT_EQ(disegna(1), disegna(1));
    EXPECT_NE(disegna(1), disegna(2));
}

TEST(Pietrame, NarrowUnitHasOnlySidesAndCorners)
{
    SuperficieRegistrata s;
    GeneratoreCasuale caso(3);
    dispietra(s, 0, 0, 3.5, 20, nera, caso);
    // 20 high: steps at y = 2, 7, 12, 17 on each side; no horizontal step fits
    EXPECT_EQ(s.linee().size(), 4 * 2 + 4);
}

TEST(Forati, HatchLines)
{
    const struct
    {
        double x2, y2, h;
        QList<double> xs; // lines expected
        double da, a;     // their y range
    } casi[] = {
        {130, 83, 28, {105, 110, 115, 120, 125}, 52.8, 80.2}, // none on the right edge
        {103, 83, 28, {101.5}, 52.8, 80.2},                   // narrower than 10: one in the middle
        {110, 83, 28, {105}, 52.8, 80.2},                     // exactly 10 wide
        {130, 54, 20, {}, 0, 0},                              // 4 high is not above 2h/10
        {130, 54.5, 20, {105, 110, 115, 120, 125}, 52, 52.5}, // 4,5 high
    };
    for (const auto &c : casi) {
        SuperficieRegistrata s;
        disforati(s, 100, 50, c.x2, c.y2, c.h, Penna{2, 0.1f, TipoLinea::Continua});
        ASSERT_EQ(s.linee().size(), c.xs.size()) << c.x2 << " " << c.y2;
        for (int k = 0; k < c.xs.size(); ++k) {
            EXPECT_TRUE(Vicini(s.linee()[k].a, QPointF(c.xs[k], c.da), 1e-9));
            EXPECT_TRUE(Vicini(s.linee()[k].b, QPointF(c.xs[k], c.a), 1e-9));
            EXPECT_EQ(s.linee()[k].penna.colore, 2);
        }
    }
}

TEST(Intersezione, DefinedForEveryPairOfLines)
{
    const struct
    {
        QPointF p1, p2, p3, p4;
        std::optional<QPointF> atteso;
    } casi[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, QPointF(5, 5)},    // crossing diagonals
        {{0, 5}, {10, 5}, {3, 0}, {3, 10}, QPointF(3, 5)},      // first parallel to the x axis
        {{3, 0}, {3, 10}, {0, 5}, {10, 5}, QPointF(3, 5)},      // second parallel to the x axis
        {{0, 5}, {10, 5}, {0, 7}, {10, 7}, std::nullopt},       // both horizontal: parallel
        {{0, 0}, {1, 2}, {5, 0}, {6, 2}, std::nullopt},         // same slope: parallel
        {{0, 0}, {1, 1}, {0, 1}, {1 + 1e-12, 2}, std::nullopt}, // meeting beyond 5E10
        {{0, 0}, {4, 4}, {0, 0}, {4, 4}, std::nullopt},         // the same line
    };
    for (const auto &c : casi) {
        const auto X = detintersrette(c.p1, c.p2, c.p3, c.p4);
        ASSERT_EQ(X.has_value(), c.atteso.has_value()) << c.p1.x() << "," << c.p1.y();
        if (X) {
            EXPECT_TRUE(Vicini(*X, *c.atteso));
        }
    }
}

TEST(TestoRuotato, FontFollowsThePreviewWidth)
{
    EXPECT_EQ(distesto(10, 310).altezza, 9);   // 9,145... truncated
    EXPECT_EQ(distesto(10, 310).larghezza, 4); // 3,6 rounded
    EXPECT_EQ(distesto(10, 620).altezza, 4);   // wider drawing, smaller text
    EXPECT_EQ(distesto(10, 0).altezza, 0);     // no width: no font, no division
}

} // namespace
