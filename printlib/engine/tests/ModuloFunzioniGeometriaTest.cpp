// Plane geometry: angles, points in windows and on segments, intersections of lines and
// segments, equations and circles, with their degenerate cases.
#include "ModuloFunzioniGeometria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ModuloFunzioniGeometria;

namespace {

constexpr float PI = 3.14159265f;

::testing::AssertionResult vicino(Punto a, Punto b, float tol = 1e-3f)
{
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") != (" << b.x << ", " << b.y << ")";
}

// Angles: y grows downwards, so a point below the centre is a quarter turn clockwise.
TEST(Geometria, AngoloPuntoDaCentro)
{
    const struct
    {
        Punto C, P;
        float atteso;
    } casi[] = {
        {{0, 0}, {1, 0}, 0},           {{0, 0}, {0, 1}, PI / 2},      // below
        {{0, 0}, {-1, 0}, PI},         {{0, 0}, {0, -1}, 3 * PI / 2}, // above
        {{0, 0}, {1, 1}, PI / 4},      {{0, 0}, {-1, 1}, 3 * PI / 4}, {{0, 0}, {-1, -1}, 5 * PI / 4},
        {{0, 0}, {1, -1}, 7 * PI / 4}, {{0, 0}, {1, -0.000001f}, 0}, // within 0.00001 of a whole turn
        {{0, 0}, {1, 0.000001f}, 0},                                 // within 0.00001 of 0
        {{10, 10}, {10, 20}, PI / 2},  {{5, 5}, {5, 5}, 0},          // coincident points
    };
    for (const auto &c : casi) {
        const float a = AngoloPuntoDaCentro(c.C, c.P);
        EXPECT_NEAR(a, c.atteso, 1e-5) << c.P.x << "," << c.P.y;
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 6.2831854820251465f);
    }
}

TEST(Geometria, AngoloVettoreNonArrotonda)
{
    EXPECT_GT(AngoloVettore({0, 0}, {1, -0.000001f}), 6.28f); // just short of a whole turn
    EXPECT_NEAR(AngoloVettore({2, 2}, {1, 2}), PI, 1e-6);
    EXPECT_NEAR(AngoloVettore({0, 0}, {0, 3}), PI / 2, 1e-6);
    EXPECT_EQ(AngoloVettore({1, 1}, {1, 1}), 0.0f);
}

TEST(Geometria, PuntoInFinestraOrdinaIVertici)
{
    Punto W1{10, 10}, W2{0, 0};
    EXPECT_TRUE(PuntoInFinestra({5, 5}, W1, W2));
    EXPECT_TRUE(vicino(W1, {0, 0}));
    EXPECT_TRUE(vicino(W2, {10, 10}));
    Punto V1{10, 0}, V2{0, 10};                     // only x out of order
    EXPECT_TRUE(PuntoInFinestra({10, 10}, V1, V2)); // the border counts
    EXPECT_TRUE(vicino(V1, {0, 0}));
    EXPECT_TRUE(vicino(V2, {10, 10}));
    EXPECT_FALSE(PuntoInFinestra({10.01f, 5}, V1, V2));
    EXPECT_FALSE(PuntoInFinestra({5, -0.01f}, V1, V2));
}

TEST(Geometria, PuntoSuSegmento)
{
    const struct
    {
        Punto P, A, B;
        bool atteso;
    } casi[] = {
        {{50, 0.00005f}, {0, 0}, {100, 0}, true}, // horizontal: within 0.0001
        {{50, 0.0002f}, {0, 0}, {100, 0}, false},
        {{101, 0}, {0, 0}, {100, 0}, false}, // beyond the end
        {{100, 0}, {100, 0}, {0, 0}, true},  // end point, either order
        {{0, 5}, {0, 0}, {0, 10}, true},     // vertical
        {{0.001f, 5}, {0, 0}, {0, 10}, false},
        {{0, 11}, {0, 0}, {0, 10}, false},
        {{5, 5}, {0, 0}, {10, 10}, true}, // slanted
        {{5, 5.01f}, {0, 0}, {10, 10}, false},
        {{11, 11}, {0, 0}, {10, 10}, false}, // on the line, outside the segment
        {{3, 3}, {3, 3}, {3, 3}, true},      // zero length: the point itself
        {{3, 4}, {3, 3}, {3, 3}, false},
    };
    for (const auto &c : casi)
        EXPECT_EQ(PuntoSuSegmento(c.P, c.A, c.B), c.atteso) << c.P.x << "," << c.P.y;
}

TEST(Geometria, PuntoIntersezioneRette)
{
    const Punto intatto{-7, -7};
    const struct
    {
        Punto A, B, C, D;
        int flag;
        Punto P;
    } casi[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, 1, {5, 5}},
        {{0, 5}, {10, 5}, {3, 0}, {3, 10}, 1, {3, 5}},          // AB horizontal
        {{0, 0}, {10, 10}, {0, 4}, {1, 4}, 1, {4, 4}},          // CD horizontal
        {{0, 0}, {1, 2}, {1, 0}, {2, 2}, 0, intatto},           // parallel slanted: P untouched
        {{0, 0}, {1, 0}, {0, 3}, {5, 3}, 0, intatto},           // both horizontal
        {{0, 0}, {1, 0}, {0, 100}, {6e6f, 99.99f}, 0, intatto}, // meeting near x 6e10: too far
        {{1, 1}, {1, 1}, {0, 0}, {2, 2}, 0, intatto},           // AB a single point: no line
        {{0, 0}, {2, 2}, {4, 4}, {4, 4}, 0, intatto},           // CD a single point
        {{0, 0}, {10, 0}, {0, 0}, {10, 1e-45f}, 0, intatto},    // infinite slope: never NaN
    };
    for (const auto &c : casi) {
        Punto P = intatto;
        int flag = -1;
        PuntoIntersezioneRette(c.A, c.B, c.C, c.D, P, flag);
        EXPECT_EQ(flag, c.flag) << c.A.x << "," << c.A.y << " " << c.C.x << "," << c.C.y;
        EXPECT_TRUE(vicino(P, c.P));
    }
}

TEST(Geometria, IntersezioneRetteSenzaTolleranza)
{
    // A line that is horizontal within 0.00001 counts as horizontal for one and not for the other.
    Punto P1, P2;
    int f1 = 0, f2 = 0;
    PuntoIntersezioneRette({0, 0}, {10, 0.000001f}, {5, -1}, {5, 1}, P1, f1);
    IntersezioneRette({0, 0}, {10, 0.000001f}, {5, -1}, {5, 1}, P2, f2);
    ASSERT_EQ(f1, 1);
    ASSERT_EQ(f2, 1);
    EXPECT_EQ(P1.y, 0.0f);
    EXPECT_GT(P2.y, 0.0f);
    EXPECT_NEAR(P2.x, 5, 1e-4);
    IntersezioneRette({0, 0}, {1, 2}, {1, 0}, {2, 2}, P2, f2);
    EXPECT_EQ(f2, 0);
}

TEST(Geometria, IntersezioneSegmenti)
{
    const struct
    {
        Punto A, B, C, D;
        int flag;
        Punto P;
    } casi[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, 1, {5, 5}}, // crossing
        {{0, 0}, {10, 0}, {5, 0}, {5, 5}, 1, {5, 0}},    // touching at an end
        {{0, 0}, {1, 1}, {0, 10}, {10, 0}, 0, {}},       // the lines meet beyond the first segment
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}, 0, {}},       // parallel
        {{5, 0}, {5, 0}, {0, 0}, {10, 0}, 1, {5, 0}},    // a single point lying on the other
        {{0, 0}, {10, 0}, {5, 1}, {5, 1}, 0, {}},        // a single point off it
        {{2, 2}, {2, 2}, {2, 2}, {2, 2}, 1, {2, 2}},     // two equal single points
    };
    for (const auto &c : casi) {
        Punto P;
        int flag = -1;
        IntersezioneSegmenti(c.A, c.B, c.C, c.D, P, flag);
        EXPECT_EQ(flag, c.flag) << c.A.x << "," << c.A.y << "-" << c.B.x << "," << c.B.y;
        if (c.flag == 1) {
            EXPECT_TRUE(vicino(P, c.P));
        }
    }
}

TEST(Geometria, RisolviEquazione2Grado)
{
    const struct
    {
        float a, b, c;
        bool radici;
        float x1, x2;
    } casi[] = {
        {1, -3, 2, true, 2, 1},   {1, 2, 1, true, -1, -1}, // double root
        {1, 0, 1, false, 99, 99},                          // no real root: x1, x2 untouched
        {0, 2, -4, true, 2, 2},                            // linear
        {0, 0, 5, false, 99, 99},                          // no equation at all
    };
    for (const auto &c : casi) {
        float delta = 0, x1 = 99, x2 = 99;
        EXPECT_EQ(RisolviEquazione2Grado(c.a, c.b, c.c, delta, x1, x2), c.radici) << c.a << " " << c.b << " " << c.c;
        EXPECT_FLOAT_EQ(x1, c.x1);
        EXPECT_FLOAT_EQ(x2, c.x2);
        if (!c.radici) {
            EXPECT_LT(delta, 0);
        }
    }
}

TEST(Geometria, IntersezioneSegmentoCerchio)
{
    const float r2 = 10 / std::sqrt(2.0f);
    const struct
    {
        Punto A, B;
        bool trovato;
        Punto I1, I2;
        int on1, on2;
    } casi[] = {
        {{-20, 0}, {20, 0}, true, {10, 0}, {-10, 0}, 1, 1},
        {{-20, 0}, {5, 0}, true, {10, 0}, {-10, 0}, 0, 1},  // only the left point is on it
        {{0, -20}, {0, 20}, true, {0, 10}, {0, -10}, 1, 1}, // vertical
        {{10, -5}, {10, 5}, true, {10, 0}, {10, 0}, 1, 1},  // tangent: one point twice
        {{-20, -20}, {20, 20}, true, {r2, r2}, {-r2, -r2}, 1, 1},
        {{-5, 0}, {5, 0}, true, {10, 0}, {-10, 0}, 0, 0}, // inside the circle
        {{15, -5}, {15, 5}, false, {}, {}, 0, 0},         // misses
        {{10, 0}, {10, 0}, true, {10, 0}, {10, 0}, 1, 1}, // a single point on the circle
        {{6, 8}, {6, 8}, true, {6, 8}, {6, 8}, 1, 1},     // the same, away from the axes
        {{5, 0}, {5, 0}, false, {}, {}, 0, 0},            // a single point inside the circle
        {{12, 0}, {12, 0}, false, {}, {}, 0, 0},          // and outside it
    };
    for (const auto &c : casi) {
        Punto I1, I2;
        int on1 = -1, on2 = -1;
        EXPECT_EQ(IntersezioneSegmentoCerchio({0, 0}, 10, c.A, c.B, I1, I2, on1, on2), c.trovato)
            << c.A.x << "," << c.A.y;
        EXPECT_EQ(on1, c.on1) << c.A.x << "," << c.A.y;
        EXPECT_EQ(on2, c.on2) << c.A.x << "," << c.A.y;
        if (c.trovato) {
            EXPECT_TRUE(vicino(I1, c.I1));
            EXPECT_TRUE(vicino(I2, c.I2));
        }
    }
}

TEST(Geometria, IntersezioneCerchi)
{
    const struct
    {
        Cerchio c1, c2;
        int risultato;
    } casi[] = {
        {{0, 0, 1}, {2, 0, 5}, 2},   // first centre inside the larger second circle
        {{0, 0, 5}, {0, 0, 7}, 2},   // concentric, the second larger
        {{0, 0, 1}, {10, 10, 1}, 0}, // far apart
        {{0, 0, 10}, {1, 0, 2}, 0},  // the second inside the first
        {{0, 0, 5}, {0, 0, 5}, 1},   // the same circle: concentric circles count as meeting
        {{0, 0, 5}, {0, 0, 3}, 1},   // concentric, the second smaller (a pick at the centre)
        {{0, 0, 5}, {6, 0, 5}, 1},   // centres on one horizontal line
        {{0, 0, 5}, {0, 6, 5}, 1},   // on one vertical line
        {{0, 0, 1}, {2, 0, 1}, 1},   // tangent outside
        {{3, 4, 5}, {10, -2, 8}, 1}, // slanted line of centres
    };
    for (const auto &c : casi) {
        Punto I1{-99, -99}, I2{-99, -99};
        const int r = IntersezioneCerchi(c.c1, c.c2, I1, I2);
        EXPECT_EQ(r, c.risultato) << c.c1.x << "," << c.c1.y << "," << c.c1.r << " / " << c.c2.x << "," << c.c2.y;
        if (r != 1 || (c.c1.x == c.c2.x && c.c1.y == c.c2.y))
            continue;
        // Meeting points lie on both circles.
        for (Punto I : {I1, I2}) {
            EXPECT_NEAR(DistanzaPunti(I, {c.c1.x, c.c1.y}), c.c1.r, 1e-3);
            EXPECT_NEAR(DistanzaPunti(I, {c.c2.x, c.c2.y}), c.c2.r, 1e-3);
        }
    }
    Punto I1, I2;
    ASSERT_EQ(IntersezioneCerchi({0, 0, 5}, {6, 0, 5}, I1, I2), 1);
    EXPECT_TRUE(vicino(I1, {3, -4}) || vicino(I1, {3, 4}));
    EXPECT_NEAR(I1.y, -I2.y, 1e-4);
    ASSERT_EQ(IntersezioneCerchi({0, 0, 1}, {2, 0, 1}, I1, I2), 1);
    EXPECT_TRUE(vicino(I1, {1, 0}));
    EXPECT_TRUE(vicino(I2, {1, 0}));
    // Concentric: the ends of the first circle's horizontal diameter.
    ASSERT_EQ(IntersezioneCerchi({10, 20, 5}, {10, 20, 3}, I1, I2), 1);
    EXPECT_TRUE(vicino(I1, {15, 20}));
    EXPECT_TRUE(vicino(I2, {5, 20}));
}

TEST(Geometria, Cerchio3Punti)
{
    const struct
    {
        Punto P1, P2, P3;
        bool esiste;
        Punto centro;
        float raggio;
    } casi[] = {
        {{0, 10}, {10, 0}, {0, -10}, true, {0, 0}, 10},
        {{1, 1}, {5, 1}, {1, 5}, true, {3, 3}, std::sqrt(8.0f)},
        {{100, 50}, {110, 60}, {120, 50}, true, {110, 50}, 10},
        {{0, 0}, {1, 1}, {2, 2}, false, {}, 0}, // collinear
        {{1, 1}, {1, 1}, {2, 2}, false, {}, 0}, // two points coincide
        {{4, 4}, {4, 4}, {4, 4}, false, {}, 0},
    };
    for (const auto &c : casi) {
        const auto centro = CentroCerchio3Punti(c.P1, c.P2, c.P3);
        const auto raggio = RaggioCerchio3Punti(c.P1, c.P2, c.P3);
        ASSERT_EQ(centro.has_value(), c.esiste) << c.P1.x << "," << c.P1.y;
        ASSERT_EQ(raggio.has_value(), c.esiste);
        if (c.esiste) {
            EXPECT_TRUE(vicino(*centro, c.centro));
            EXPECT_NEAR(*raggio, c.raggio, 1e-3);
        }
    }
}

// Arcs run counter-clockwise on the sheet from their start S to their end E. Circle of radius 10
// about the origin; R right, B below, L left, T above.
TEST(Geometria, PuntoSuArcoSegueIlVerso)
{
    const Punto R{10, 0}, B{0, 10}, L{-10, 0}, T{0, -10};
    const Punto BR{7.07f, 7.07f}, TR{7.07f, -7.07f}, TL{-7.07f, -7.07f}, BL{-7.07f, 7.07f};
    const Punto a175{7.071f, -7.071f}, a190{9.511f, -3.090f}, a180{8.090f, -5.878f};
    const struct
    {
        Punto S, E, P;
        bool atteso;
    } casi[] = {
        {B, R, BR, true},                                                   // quarter from below to the right
        {B, R, L, false},          {B, R, TL, false},     {R, T, TR, true}, // quarter from the right upwards, across angle 0
        {R, T, BL, false},         {T, L, TL, true},      {T, L, BR, false}, {L, B, BL, true},
        {L, B, TR, false},         {B, T, R, true},       // right half, across angle 0
        {B, T, L, false},          {T, B, L, true},       // left half
        {T, B, R, false},          {R, L, T, true},       // upper half, start at angle 0
        {R, L, B, false},          {L, R, B, true},       // lower half, ends at angle 0
        {L, R, T, false},          {a175, a190, B, true}, // nearly a whole turn, across angle 0
        {a175, a190, a180, false}, {B, R, B, true},       // the end points belong to the arc
        {B, R, R, true},
    };
    for (const auto &c : casi)
        EXPECT_EQ(PuntoSuArco(c.P, {0, 0}, c.S, c.E), c.atteso)
            << "S " << c.S.x << "," << c.S.y << " E " << c.E.x << "," << c.E.y << " P " << c.P.x << "," << c.P.y;
}

TEST(Geometria, IntersezioneLineaFinestra)
{
    const Punto W1{0, 0}, W2{10, 10};
    const struct
    {
        Punto A, B;
        bool atteso;
    } casi[] = {
        {{2, 2}, {3, 3}, true},                                  // inside
        {{-5, 5}, {15, 5}, true},                                // across
        {{5, 5}, {50, 5}, true},                                 // one end inside
        {{-5, 20}, {20, -5}, true},                              // across a corner
        {{-5, 30}, {30, -5}, false},                             // passes by the corner
        {{20, 20}, {30, 30}, false}, {{-5, 10}, {15, 10}, true}, // along the bottom side
        {{4, 4}, {4, 4}, true},                                  // a single point inside
        {{14, 4}, {14, 4}, false},
    };
    for (const auto &c : casi)
        EXPECT_EQ(IntersezioneLineaFinestra(c.A, c.B, W1, W2), c.atteso) << c.A.x << "," << c.A.y;
}

TEST(Geometria, PolilineaESuperficie)
{
    const Punto W1{0, 0}, W2{10, 10};
    const struct
    {
        std::vector<Punto> v;
        bool polilinea, superficie;
    } casi[] = {
        {{}, false, false},
        {{{5, 5}}, true, true},                                   // one vertex inside
        {{{-5, 5}, {15, 5}}, true, true},                         // an edge across
        {{{-5, 5}, {-5, -5}, {15, -5}}, false, true},             // open around; closed, its last edge crosses
        {{{-5, 5}, {-5, -5}, {15, -5}, {15, 5}}, false, true},    // only the closing edge crosses
        {{{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}, false, false}, // around the whole window
    };
    for (const auto &c : casi) {
        EXPECT_EQ(IntersezionePolilineaFinestra(W1, W2, c.v), c.polilinea) << c.v.size();
        EXPECT_EQ(IntersezioneSuperficieFinestra(W1, W2, c.v), c.superficie) << c.v.size();
    }
}

TEST(Geometria, IntersezioneRettangoloFinestra)
{
    const Punto V1{0, 0}, V2{100, 0}, V3{100, 50}, V4{0, 50};
    const struct
    {
        Punto W1, W2;
        bool atteso;
    } casi[] = {
        {{-5, -5}, {5, 5}, true},    // holds a corner
        {{40, -5}, {60, 5}, true},   // across the top edge
        {{95, 20}, {105, 30}, true}, // across the right edge
        {{10, 10}, {20, 20}, false}, // inside, away from the edges
        {{200, 200}, {210, 210}, false},
    };
    for (const auto &c : casi)
        EXPECT_EQ(IntersezioneRettangoloFinestra(V1, V2, V3, V4, c.W1, c.W2), c.atteso) << c.W1.x << "," << c.W1.y;
}

TEST(Geometria, IntersezioneCerchioFinestra)
{
    const Cerchio c{50, 50, 10};
    const struct
    {
        Punto W1, W2;
        bool atteso;
    } casi[] = {
        {{55, 45}, {65, 55}, true},  // holds the rightmost point
        {{35, 45}, {45, 55}, true},  // across the left of the rim
        {{45, 35}, {55, 45}, true},  // across the top
        {{0, 0}, {100, 100}, true},  // holds the whole circle
        {{48, 48}, {52, 52}, false}, // inside, away from the rim
        {{0, 0}, {10, 10}, false},
    };
    for (const auto &k : casi)
        EXPECT_EQ(IntersezioneCerchioFinestra(c, k.W1, k.W2), k.atteso) << k.W1.x << "," << k.W1.y;
}

TEST(Geometria, IntersezioneArcoFinestra)
{
    const struct
    {
        Punto W1, W2, P1, P2, P3;
        bool atteso;
    } casi[] = {
        // upper half, from the right to the left through the top
        {{5, -12}, {6, -5}, {10, 0}, {-10, 0}, {0, -10}, true},  // crosses the arc, holds no point
        {{5, 5}, {6, 12}, {10, 0}, {-10, 0}, {0, -10}, false},   // crosses the lower half only
        {{-2, -12}, {2, -8}, {10, 0}, {-10, 0}, {0, -10}, true}, // holds the third point
        // lower right quarter, from below to the right
        {{5, 5}, {8, 12}, {0, 10}, {10, 0}, {7.071f, 7.071f}, true},
        {{-7.5f, -7.5f}, {-6.5f, -6.5f}, {0, 10}, {10, 0}, {7.071f, 7.071f}, false}, // the opposite side
        // collinear points: no circle, only the points count
        {{2, -1}, {3, 1}, {0, 0}, {10, 0}, {5, 0}, false},
        {{4, -1}, {6, 1}, {0, 0}, {10, 0}, {5, 0}, true},
    };
    for (const auto &c : casi)
        EXPECT_EQ(IntersezioneArcoFinestra(c.W1, c.W2, c.P1, c.P2, c.P3), c.atteso) << c.W1.x << "," << c.W1.y;
}

TEST(Geometria, Formule)
{
    const Punto quadrato[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    const Punto triangolo[] = {{0, 0}, {4, 0}, {0, 3}};
    EXPECT_FLOAT_EQ(DistanzaPunti({0, 0}, {3, 4}), 5);
    EXPECT_TRUE(PuntoNelCerchio({3, 4}, {0, 0, 5})); // on the rim
    EXPECT_FALSE(PuntoNelCerchio({3, 4.1f}, {0, 0, 5}));
    EXPECT_NEAR(AreaCerchio({1, 1}, {1, 3}), 4 * PI, 1e-4);
    EXPECT_NEAR(CirconferenzaCerchio({1, 1}, {1, 3}), 4 * PI, 1e-4);
    EXPECT_FLOAT_EQ(AreaQuadrilatero(quadrato[0], quadrato[1], quadrato[2], quadrato[3]), 100); // either turn
    EXPECT_FLOAT_EQ(AreaQuadrilatero(quadrato[3], quadrato[2], quadrato[1], quadrato[0]), 100);
    EXPECT_FLOAT_EQ(PerimetroQuadrilatero(quadrato[0], quadrato[1], quadrato[2], quadrato[3]), 40);
    EXPECT_FLOAT_EQ(AreaPoligono(triangolo), 6);
    EXPECT_FLOAT_EQ(PerimetroPoligono(triangolo), 12); // closed
    EXPECT_FLOAT_EQ(AreaPoligono({}), 0);
    EXPECT_FLOAT_EQ(PerimetroPoligono({}), 0);
    EXPECT_NEAR(GradiInKm(1), 111.111, 1e-3);
    EXPECT_NEAR(GradiInKm(0.5f), 55.5555, 1e-3);
}

TEST(Geometria, PuntoInPoligono)
{
    // A square with a channel cut from its right side into its middle: the channel's far end is
    // outside the polygon although walls lie on all four sides of it.
    const Punto conCanale[] = {{0, 0},   {40, 0}, {40, 32}, {8, 32},  {8, 18},  {24, 18},
                               {24, 12}, {4, 12}, {4, 36},  {40, 36}, {40, 40}, {0, 40}};
    const struct
    {
        Punto P;
        bool atteso;
    } casi[] = {
        {{20, 15}, false},                                      // in the channel
        {{30, 25}, true},                                       // between the channel's arms
        {{2, 2}, true},    {{50, 20}, false}, {{6, 34}, false}, // at the channel's bend
    };
    for (const auto &c : casi)
        EXPECT_EQ(PuntoInPoligono(c.P, conCanale), c.atteso) << c.P.x << "," << c.P.y;
    const Punto segmento[] = {{0, 0}, {10, 10}};
    EXPECT_FALSE(PuntoInPoligono({5, 5}, segmento));
}

} // namespace
