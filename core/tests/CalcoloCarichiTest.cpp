// Loads of the floor: permanent loads, variable actions and their combinations, lists
// that shrink on a new run, and the building-category check.
#include <gtest/gtest.h>

#include "StatoProgramma.h"
#include "core/Frecce.h"
#include "core/VerificheSLU.h"

#include <cmath>

#include "core/CalcoloCarichi.h"
#include "core/ModOrvantoSL.h"

namespace {

class CalcoloCarichiTest : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        Imposta_CoefNormativi_Default(); // ψ0: categories A..G 0.7 (E 1.0), wind 0.6, snow 0.5 / 0.7
        Prog.PiGreco = float(4 * std::atan(1.0));
    }
};

struct CasoPermanenti
{
    const char *nome;
    float interasse, peso, h, tf;
    bool tavelloni;
    float s, gammaT, gammaC;
    float travi, tavelloniAtteso, cls, g1; // kN/m²
};

// Each row feeds the section in its own units (spacing in cm, beam weight in daN/m, height and
// flange in mm, tile thickness in cm, unit weights in daN/m³) and expects kN/m². For example, the
// fill's 181,5 daN/m² is expected as 1.815.
TEST_F(CalcoloCarichiTest, PermanentLoads)
{
    const CasoPermanenti casi[] = {
        // 15.8 / 0.8 = 19.75 daN/m²; tiles 8·800/100 = 64; fill (15.26 − 8)·2500/100 = 181.5
        {"worked example", 80, 15.8f, 160, 7.4f, true, 8, 800, 2500, 0.1975f, 0.64f, 1.815f, 2.6525f},
        {"no tiles: beams alone", 80, 15.8f, 160, 7.4f, false, 8, 800, 2500, 0.1975f, 0, 0, 0.1975f},
        {"spacing 0: no beam weight", 0, 15.8f, 160, 7.4f, false, 8, 800, 2500, 0, 0, 0, 0},
        // clear height (200 − 0)/10 = 20 cm equals the tiles: no fill
        {"tiles as thick as the clear height", 100, 10, 200, 0, true, 20, 800, 2500, 0.1f, 1.6f, 0, 1.7f},
        {"tiles thicker than the clear height", 100, 10, 160, 7.4f, true, 16, 800, 2500, 0.1f, 1.28f, 0, 1.38f},
    };
    // Every row sets all eight inputs, so no value carries over from the row before. The "spacing
    // 0" row expects a beam weight of 0.
    for (const CasoPermanenti &c : casi) {
        SCOPED_TRACE(c.nome);
        Prog.InterasseProfili = c.interasse;
        Prog.PesoProfilo = c.peso;
        Prog.AltezzaProfilo = c.h;
        Prog.SpessoreAli = c.tf;
        Prog.ConTavelloni = c.tavelloni ? Vero : Falso;
        Prog.SpessoreTavelloni = c.s;
        Prog.PesoSpecTavelloni = c.gammaT;
        Prog.PesoSpecCls = c.gammaC;
        // The result is computed from Prog and reaches Prog only through ApplicaA. The fields
        // below are read back after it has been applied.
        CalcolaCarichiPermanenti(Prog).ApplicaA(Prog);
        EXPECT_NEAR(Prog.PesoProprioTravi, c.travi, 1e-6);
        EXPECT_NEAR(Prog.PesoTavelloni, c.tavelloniAtteso, 1e-6);
        EXPECT_NEAR(Prog.PesoCls, c.cls, 1e-6);
        EXPECT_NEAR(Prog.G1, c.g1, 1e-6);
        // G1 is the sum of the stored single-precision parts.
        EXPECT_EQ(Prog.G1, float(double(Prog.PesoCls) + Prog.PesoProprioTravi + Prog.PesoTavelloni));
    }
}

// The program's arrays start from element 1, so qk, psi and qd are compared element k of the
// program's array against element k−1 of these vectors.
struct CasoAzioni
{
    const char *nome;
    float qk1, qk2, neve, vento, hsl;
    qint16 catEdif;
    QVector<float> qk, psi, qd; // elements 1..n
};

// Actions are numbered in the order Qk1, Qk2, snow, wind, and an action of 0 gets no number. That
// is why "Qk2 and wind" gives {2, 1}. The "no action" row still expects one action of 0, so the
// permanent loads alone make one combination.
TEST_F(CalcoloCarichiTest, VariableActionsAndCombinations)
{
    // γG1·G1 + γG2·G2 = 1.3·2.6525 + 1.5·2 = 6.44825 in every case
    const CasoAzioni casi[] = {
        // 6.44825 + 3.0 + 0.5·1.5 = 10.19825 (long-duration leading); 6.44825 + 0.7·3 + 1.5 = 10.04825
        {"worked example", 2, 0, 1, 0, 800, 1, {2, 1}, {0.7f, 0.5f}, {10.19825f, 10.04825f}},
        {"no action: permanent loads alone", 0, 0, 0, 0, 800, 1, {0}, {0}, {6.44825f}},
        // ψ0 of a lone action takes no part
        {"one action", 0, 3, 0, 0, 800, 5, {3}, {1.0f}, {10.94825f}},
        // Qk2 first, wind second: 6.44825 + 1.5·2 + 0.6·1.5·1 and 6.44825 + 0.7·1.5·2 + 1.5·1
        {"Qk2 and wind", 0, 2, 0, 1, 800, 1, {2, 1}, {0.7f, 0.6f}, {10.34825f, 10.04825f}},
        {"snow at exactly 1000 m: row 12", 0, 0, 1, 0, 1000, 1, {1}, {0.5f}, {7.94825f}},
        {"snow above 1000 m: row 13", 0, 0, 1, 0, 1000.5f, 1, {1}, {0.7f}, {7.94825f}},
        // a negative wind keeps its number but is favourable, taken with 0 leading or not:
        // 6.44825 + 3 + 0 ; 6.44825 + 0 + 0.7·1.5·2
        {"negative wind", 2, 0, 0, -1, 800, 1, {2, -1}, {0.7f, 0.6f}, {9.44825f, 8.54825f}},
        // categories outside the list reduce nothing (ψ0 1) and read no element outside it
        {"category 0", 2, 2, 0, 0, 800, 0, {2, 2}, {1, 1}, {12.44825f, 12.44825f}},
        {"category 11", 2, 0, 1, 0, 800, 11, {2, 1}, {1, 0.5f}, {10.19825f, 10.94825f}},
        {"category -3", 2, 0, 0, 0, 800, -3, {2}, {1}, {9.44825f}},
    };
    for (const CasoAzioni &c : casi) {
        SCOPED_TRACE(c.nome);
        Prog.G1 = 2.6525f;
        Prog.G2 = 2;
        Prog.Qk1 = c.qk1;
        Prog.Qk2 = c.qk2;
        Prog.CaricoNeve = c.neve;
        Prog.CaricoVento = c.vento;
        Prog.Hsl = c.hsl;
        // Categories 0, 11 and −3 lie outside the ψ0 table. These rows check that such a category
        // gives ψ0 1 except for snow, which keeps its 0.5.
        Prog.CatEdif = c.catEdif;
        PreparaAzioniVariabili(Prog).ApplicaA(Prog);

        const int n = int(c.qk.size());
        ASSERT_EQ(Prog.NumAzioniVar, n);
        // Each array holds n + 1 elements, with element 0 unused, so element n is the last action.
        ASSERT_EQ(Prog.QkAzioni.size(), n + 1);
        ASSERT_EQ(Prog.Psi0Azioni.size(), n + 1);
        // QdCombinazioni has two rows. Only row 1 holds the ultimate combinations, and row 0 is
        // expected to stay all zeros.
        ASSERT_EQ(Prog.QdCombinazioni.size(), 2);
        ASSERT_EQ(Prog.QdCombinazioni[0].size(), n + 1);
        ASSERT_EQ(Prog.QdCombinazioni[1].size(), n + 1);
        EXPECT_EQ(Prog.QdCombinazioni[1][0], 0);
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(Prog.QkAzioni[k], c.qk[k - 1]) << "action " << k;
            EXPECT_EQ(Prog.Psi0Azioni[k], c.psi[k - 1]) << "action " << k;
            // The tolerance of 2e-6 allows for single-precision rounding of sums near 10. For
            // example, 6.44825 + 3 + 0.75 = 10.19825.
            EXPECT_NEAR(Prog.QdCombinazioni[1][k], c.qd[k - 1], 2e-6) << "combination " << k;
            EXPECT_EQ(Prog.QdCombinazioni[0][k], 0);
        }
    }
}

// After a run with four actions, a second run with only Qk1 must resize the arrays to 2 elements
// (unused 0 plus action 1). Keeping the old four-action entries would fail these checks.
TEST_F(CalcoloCarichiTest, ArraysShrinkOnANewRun)
{
    Prog.Qk1 = 2;
    Prog.Qk2 = 1;
    Prog.CaricoNeve = 1;
    Prog.CaricoVento = 1;
    PreparaAzioniVariabili(Prog).ApplicaA(Prog);
    ASSERT_EQ(Prog.NumAzioniVar, 4);
    Prog.Qk2 = Prog.CaricoNeve = Prog.CaricoVento = 0;
    PreparaAzioniVariabili(Prog).ApplicaA(Prog);
    EXPECT_EQ(Prog.NumAzioniVar, 1);
    EXPECT_EQ(Prog.QkAzioni.size(), 2);
    EXPECT_EQ(Prog.QdCombinazioni[1].size(), 2);
}

TEST_F(CalcoloCarichiTest, BuildingCategoryCheck)
{
    // The text passed in is preset, so rows with nullptr can check that the call leaves it
    // untouched.
    const QString intatto = QStringLiteral("(testo del chiamante)");
    const struct
    {
        qint16 cat, tipo;
        bool adatta;
        // When the text is nullptr, the category is 0, 11, or the use row is 0 or 19, and only the
        // suitability flag is checked.
        const char *testo; // nullptr: left as the caller passed it
    } casi[] = {
        {3, 10, false, "C) Ambienti suscettibili di affollamento"},
        {3, 4, true, "C) Ambienti suscettibili di affollamento"},
        {3, 9, true, "C) Ambienti suscettibili di affollamento"},
        {1, 1, true, "A) Ambienti ad uso residenziale"},
        {1, 2, false, "A) Ambienti ad uso residenziale"},
        {2, 3, true, "B) Uffici"},
        {4, 11, true, "D) Ambienti ad uso commerciale"},
        {5, 13, true, "E) Biblioteche, archivi, magazzini ...."},
        {6, 15, false, "F) Rimesse e parcheggi (P <= 30 kN)"},
        {7, 15, true, "G) Rimesse e parcheggi (P > 30 kN)"},
        {8, 4, false, "H) Coperture accessibili x manutenzione"},
        {9, 17, true, "I) Coperture Praticabili"},
        {10, 18, true, "K) Coperture speciali (impianti, eliporti)"},
        {10, 17, false, "K) Coperture speciali (impianti, eliporti)"},
        {5, 0, true, nullptr},  // no use category chosen
        {5, 19, true, nullptr}, // "Altro:"
        {0, 1, true, nullptr},  // category outside the table
        {11, 1, true, nullptr},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(testing::Message() << "CatEdif " << c.cat << ", row " << c.tipo);
        Prog.CatEdif = c.cat;
        Prog.TipoVarMedia = c.tipo;
        // The flag starts as the opposite of the expected answer, so a call that never writes it
        // fails the check.
        bool adatta = !c.adatta;
        QString testo = intatto;
        // Both outputs come back through the references. For example, category C with row 10 gives
        // "not suitable" but still writes the category's text.
        Descrivi_CategoriaEdificio(Prog, adatta, testo);
        EXPECT_EQ(adatta, c.adatta);
        EXPECT_EQ(testo, c.testo ? QString::fromUtf8(c.testo) : intatto);
    }
}

} // namespace
