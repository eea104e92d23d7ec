// Beam outlines of the edge detail: each family's edges in order, the section turned
// with the floor, and degenerate sizes.
#include <cmath>
#include <gtest/gtest.h>

#include "SupportoDettaglio.h"
#include "detail/OpzioniPartBord.h"
#include "detail/ProfiliTrave.h"

namespace {

// Every outline is drawn with this pen, and each recorded call must carry it back unchanged.
const Penna rossa{4, 0.2f, TipoLinea::Continua};
// Sizes B 15, H 20, a 1 and e 1.5 on a flat floor (angle 0), the values the expected edges below
// are worked out from.
const SezioneTrave sezione{15, 20, 1, 1.5, 0};

using Lati = QList<std::pair<QPointF, QPointF>>;

// Keeps just the two points of each recorded call, in call order, so the cases compare edges
// without kind or pen.
Lati lati(const SuperficieRegistrata &s)
{
    Lati l;
    for (const Chiamata &c : s.chiamate)
        l.append({c.a, c.b});
    return l;
}

// One entry of the profile list: its exact text, the family it must map to, and the edges that
// family draws.
struct CasoFamiglia
{
    const char *nome;
    const char *testoLista;
    FamigliaProfilo famiglia;
    Lati atteso; // at origin (100, 50), flat floor, B 15, H 20, a 1, e 1,5
};

const Lati latiI = {{{100, 50}, {100, 51.5}},   {{100, 51.5}, {107, 51.5}}, {{107, 51.5}, {107, 68.5}},
                    {{107, 68.5}, {100, 68.5}}, {{100, 68.5}, {100, 70}},   {{100, 70}, {115, 70}},
                    {{115, 70}, {115, 68.5}},   {{115, 68.5}, {108, 68.5}}, {{108, 68.5}, {108, 51.5}},
                    {{108, 51.5}, {115, 51.5}}, {{115, 51.5}, {115, 50}},   {{100, 50}, {115, 50}}};
// The L outline has no flange at y 50: its eight edges run the web from y 50 to 68.5 and keep only
// the flange at y 68.5 to 70.
const Lati latiL = {{{107, 50}, {108, 50}},     {{107, 50}, {107, 68.5}}, {{107, 68.5}, {100, 68.5}},
                    {{100, 68.5}, {100, 70}},   {{100, 70}, {115, 70}},   {{115, 70}, {115, 68.5}},
                    {{115, 68.5}, {108, 68.5}}, {{108, 68.5}, {108, 50}}};
// The joint of paired sections: a vertical line through the web's middle, x 107.5, from y 70 back
// to 50.
const std::pair<QPointF, QPointF> giunto = {{107.5, 70}, {107.5, 50}};

const CasoFamiglia famiglie[] = {
    {"IPN", "IPN - Profili IPN Serie Normale", FamigliaProfilo::IPN, latiI},
    {"IPE", "IPE - Profili IPE ad Ali Parallele", FamigliaProfilo::IPN, latiI},
    {"HE", "HE  - Profili HE ad ali larghe parallele", FamigliaProfilo::IPN, latiI},
    {"DoppioU", "2U  - Profili ad U Accoppiati", FamigliaProfilo::DoppioU, latiI + Lati{giunto}},
    {"DoppioLU", "2LU - Profili ad L ali uguali accoppiati", FamigliaProfilo::DoppioL, latiL + Lati{giunto}},
    {"DoppioLV", "2LV - Profili ad L ali disuguali accoppiati", FamigliaProfilo::DoppioL, latiL + Lati{giunto}},
    {"T", "T     - Profili a T Capovolta", FamigliaProfilo::T, latiL},
    {"Generico",
     "Profilo generico",
     FamigliaProfilo::Generico,
     {{{100, 50}, {100, 70}},
      {{100, 70}, {115, 70}},
      {{115, 70}, {115, 50}},
      {{100, 50}, {115, 50}},
      {{100, 50}, {115, 70}},
      {{100, 70}, {115, 50}}}},
    {"NessunaVoce", "", FamigliaProfilo::Generico, {}},
};

class Profili : public testing::TestWithParam<CasoFamiglia>
{
};

// Checks the text's family, then that the window's list holds the text, then draws and compares
// each edge within Vicini's default tolerance together with its pen.
TEST_P(Profili, FamilyOfTheListTextDrawsItsEdgesInOrder)
{
    const CasoFamiglia &c = GetParam();
    EXPECT_EQ(FamigliaDaTesto(QString::fromLatin1(c.testoLista)), c.famiglia);
    if (*c.testoLista) { // the window's list offers this very text
        EXPECT_TRUE(VociTipoProfilo().contains(QString::fromLatin1(c.testoLista))) << c.testoLista;
    }
    // The empty-text case only checks the mapping.
    if (c.atteso.isEmpty())
        return;
    SuperficieRegistrata s;
    DisegnaProfilo(s, c.famiglia, sezione, QPointF(100, 50), rossa);
    const Lati l = lati(s);
    ASSERT_EQ(l.size(), c.atteso.size());
    for (int k = 0; k < l.size(); ++k) {
        EXPECT_TRUE(Vicini(l[k].first, c.atteso[k].first) && Vicini(l[k].second, c.atteso[k].second))
            << "edge " << k + 1;
        EXPECT_EQ(s.chiamate[k].penna, rossa);
    }
}

INSTANTIATE_TEST_SUITE_P(Famiglie, Profili, testing::ValuesIn(famiglie),
                         [](const auto &info) { return std::string(info.param.nome); });

// At 30 degrees sin is 0.5, so the B direction turns to (cos α, -sin α) and the H direction to
// (sin α, cos α); edge 4 ends at (B, 0) and edge 1 at (0, H) of the generic outline.
TEST(Profili, SectionTurnsWithTheFloor)
{
    SuperficieRegistrata s;
    const double alfa = 30 * M_PI / 180;
    dispicture_profiloGenerico(s, SezioneTrave{15, 20, 1, 1.5, alfa}, QPointF(100, 50), rossa);
    const Lati l = lati(s);
    // (u, v) = (B, 0): up the slope and to the right
    EXPECT_TRUE(Vicini(l[3].second, QPointF(100 + 15 * std::cos(alfa), 50 - 15 * 0.5), 1e-9));
    // (0, H): into the floor
    EXPECT_TRUE(Vicini(l[0].second, QPointF(100 + 20 * 0.5, 50 + 20 * std::cos(alfa)), 1e-9));
}

TEST(Profili, DegenerateSizesStillDrawEveryEdge)
{
    SuperficieRegistrata s;
    dispicture_profiloGenerico(s, SezioneTrave{0, 0, 0, 0, 0}, QPointF(1, 1), rossa);
    EXPECT_EQ(s.chiamate.size(), 6);
    SuperficieRegistrata t;
    dispicture_profiloIPN(t, SezioneTrave{10, 4, 20, 3, 0}, QPointF(1, 1), rossa); // a > B, 2e > H
    EXPECT_EQ(t.chiamate.size(), 12);
}

} // namespace
