// Serviceability deflections: a worked example, the factor of each constraint, inclined
// floors, snow and wind left out, camber, and missing stiffness.
#include <gtest/gtest.h>

#include "StatoProgramma.h"
#include "core/VerificheSLU.h"

#include <cmath>

#include "core/Frecce.h"
#include "core/ModOrvantoSL.h"

namespace {

// Runs the deflections on the record and stores their results there.
bool calcolaFrecce()
{
    const RisultatiFrecce r = Calcola_Frecce(Prog);
    r.ApplicaA(Prog);
    return r.completo;
}

// Span 4 m, E 210000 N/mm², Iy 869 cm⁴, spacing 100 cm: a load of 5 kN/m² is 5 kN/m.
class FrecceTest : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        ModOrvantoSL &p = Prog;
        p.PiGreco = float(4 * std::atan(1.0));
        p.LuceSolaio = 4;
        p.ModuloElastico = 210000;
        p.InerziaY = 869;
        p.InerziaZ = 68.3f;
        p.InterasseProfili = 100;
        p.G1 = 2;
        p.G2 = 3;
        p.Qk1 = 1.5f;
        p.Qk2 = 0.5f;
        p.TipoVincolo = ValoreInt16(1);
        p.DivMomentoEstremi = ValoreInt16(0);
    }
};

// 5·50·400⁴ / (384·2.1·10⁷·869)
constexpr double Esempio = 0.91329205;

TEST_F(FrecceTest, WorkedExampleAndSums)
{
    Prog.MontaIniziale = 0.3f;
    EXPECT_TRUE(calcolaFrecce());
    EXPECT_NEAR(Prog.FrecciaPermanenti, Esempio, 1e-6);
    EXPECT_NEAR(Prog.FrecciaVariabili, Esempio * 2 / 5, 1e-6); // Qk1 + Qk2 = 2 kN/m
    EXPECT_EQ(Prog.FrecciaTotale, float(double(Prog.FrecciaVariabili) + Prog.FrecciaPermanenti));
    EXPECT_EQ(Prog.FrecciaMassima, float(double(Prog.FrecciaTotale) - 0.3f));
}

TEST_F(FrecceTest, FactorByConstraint)
{
    const struct
    {
        const char *nome;
        int tipo;
        double x;
        double rapporto; // of the simply supported deflection
    } casi[] = {
        {"simply supported 5/384", 1, 0, 1},
        {"fixed 1/384", 2, 0, 0.2},
        {"semi-fixed x = 12: 1/384", 3, 12, 0.2},
        {"imposed moments x = 1e50: 5/384", 4, 1e50, 1},
        // k = 5/384 − 1/64 = −1/384: the magnitude is that of the fixed beam
        {"semi-fixed x = 8: −1/384", 3, 8, 0.2},
        {"imposed moments x = 16", 4, 16, (5.0 / 384 - 1.0 / 128) * 384 / 5},
        {"type 5: none", 5, 12, 0},
        {"type 0: none", 0, 12, 0},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        Prog.TipoVincolo = ValoreInt16(c.tipo);
        Prog.DivMomentoEstremi = ValoreDouble(c.x);
        Prog.MontaIniziale = 0.5f;
        calcolaFrecce();
        EXPECT_NEAR(Prog.FrecciaPermanenti, Esempio * c.rapporto, 2e-6);
        EXPECT_GE(Prog.FrecciaPermanenti, 0);
        if (c.rapporto == 0) {
            EXPECT_EQ(Prog.FrecciaVariabili, 0);
            EXPECT_EQ(Prog.FrecciaTotale, 0);
            EXPECT_EQ(Prog.FrecciaMassima, -0.5f);
        }
    }
}

TEST_F(FrecceTest, InclinedFloor)
{
    // Equal second moments at 45°: each resultant is √2 times its y part, as for the flat floor.
    Prog.InerziaZ = Prog.InerziaY;
    Prog.InclinazioneSolaio = 45;
    calcolaFrecce();
    EXPECT_NEAR(Prog.FrecciaPermanenti, Esempio, 2e-6);
    const float totale = Prog.FrecciaTotale;

    // A negative slope is the same floor.
    Prog.InclinazioneSolaio = -45;
    calcolaFrecce();
    EXPECT_EQ(Prog.FrecciaTotale, totale);

    // Weak axis 869/68.3 times softer at 30°: δ = δ0·√(cos² + (sin·Iy/Iz)²)
    Prog.InerziaZ = 68.3f;
    Prog.InclinazioneSolaio = 30;
    calcolaFrecce();
    const double r = 869.0 / 68.3;
    EXPECT_NEAR(Prog.FrecciaPermanenti, Esempio * std::sqrt(0.75 + 0.25 * r * r), 1e-5);
}

TEST_F(FrecceTest, SnowAndWindTakeNoPart)
{
    calcolaFrecce();
    const float variabili = Prog.FrecciaVariabili;
    Prog.CaricoNeve = 3;
    Prog.CaricoVento = 2;
    calcolaFrecce();
    EXPECT_EQ(Prog.FrecciaVariabili, variabili);
}

TEST_F(FrecceTest, CamberLargerThanTheTotal)
{
    Prog.MontaIniziale = 5;
    calcolaFrecce();
    EXPECT_LT(Prog.FrecciaMassima, 0);
}

TEST_F(FrecceTest, MissingStiffnessNeverDivides)
{
    // Horizontal floor with Iz = 0: nothing bends in the plane.
    Prog.InerziaZ = 0;
    EXPECT_TRUE(calcolaFrecce());
    EXPECT_NEAR(Prog.FrecciaPermanenti, Esempio, 1e-6);

    // Inclined with Iz = 0: not computable; the in-plane part is left out.
    Prog.InclinazioneSolaio = 10;
    EXPECT_FALSE(calcolaFrecce());
    EXPECT_TRUE(std::isfinite(Prog.FrecciaTotale));

    // No variable load: no deflection needed from a missing stiffness.
    SetUp();
    Prog.InerziaY = 0;
    Prog.G1 = Prog.G2 = Prog.Qk1 = Prog.Qk2 = 0;
    EXPECT_TRUE(calcolaFrecce());
    EXPECT_EQ(Prog.FrecciaTotale, 0);

    const struct
    {
        const char *nome;
        void (*prepara)();
    } casi[] = {
        {"Iy 0", [] { Prog.InerziaY = 0; }},
        {"E 0", [] { Prog.ModuloElastico = 0; }},
        {"semi-fixed divisor 0",
         [] {
             Prog.TipoVincolo = ValoreInt16(3);
             Prog.DivMomentoEstremi = ValoreInt16(0);
         }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        c.prepara();
        EXPECT_FALSE(calcolaFrecce());
        EXPECT_TRUE(std::isfinite(Prog.FrecciaTotale));
        EXPECT_EQ(Prog.FrecciaPermanenti, 0);
    }
}

} // namespace
