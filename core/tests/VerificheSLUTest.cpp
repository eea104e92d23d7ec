// Ultimate-limit-state checks of a main beam: moments by constraint and inclination, the
// deciding combination, shear areas by family and the high-shear reduction.
#include <gtest/gtest.h>

#include "StatoProgramma.h"
#include "core/Frecce.h"

#include <cmath>

#include "core/ModOrvantoSL.h"
#include "core/VerificheSLU.h"

namespace {

// Runs the strength checks on the record and stores their results there.
bool calcolaSLU()
{
    // The results are computed from the global record Prog and written back into it by ApplicaA
    // before completo() is returned, so the tests read every output from Prog; completo() turns
    // false for data that would divide by zero.
    const RisultatiSLU r = CalcolaVerificheSLU(Prog);
    r.ApplicaA(Prog);
    return r.completo();
}

// An IPE 160 of S275, 80 cm apart, 4 m span, one combination of 10 kN/m²: q = 8 kN/m.
class VerificheSLUTest : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so every test, and each case of DataThatWouldDivideByZero
        // that calls SetUp again, starts from the same record.
        StatoProgramma::SetUp();
        ModOrvantoSL &p = Prog;
        p.PiGreco = float(4 * std::atan(1.0));
        p.CategoriaProfilo = QStringLiteral("IPE");
        p.AreaSezione = 20.1f;
        p.AltezzaProfilo = 160;
        p.BaseProfilo = 82;
        p.SpessoreAnima = 5;
        p.SpessoreAli = 7.4f;
        p.ModResY = 109;
        p.ModResZ = 16.7f;
        p.Fyk = 275;
        p.GammaM = 1.05f;
        p.InterasseProfili = 80;
        p.LuceSolaio = 4;
        // Constraint type 1 is the simply supported beam: the end divisor 0 is never used, and the
        // midspan divisor 8 gives q·L²/8.
        p.TipoVincolo = ValoreInt16(1);
        p.DivMomentoEstremi = ValoreInt16(0);
        p.DivMomentoMezzeria = ValoreInt16(8);
        // One combination of 10 kN/m² over 0.8 m spacing gives q = 8 kN/m; with L = 4 m the
        // midspan moment is 8·16/8 = 16 kNm and the shear 8·4/2 = 16 kN.
        combinazioni({10});
    }
    static void combinazioni(const QVector<float> &qd)
    {
        Prog.NumAzioniVar = qint16(qd.size());
        // Row 1 holds the combinations from column 1 onward, with row 0 and column 0 left at 0, so
        // the indices are the 1-based combination numbers: {5, 12.5, 7} gives row 1 = [0, 5, 12.5,
        // 7].
        Prog.QdCombinazioni = QVector<QVector<float>>(2, QVector<float>(qd.size() + 1, 0));
        for (int c = 0; c < qd.size(); ++c)
            Prog.QdCombinazioni[1][c + 1] = qd[c];
    }
    static double n(const Valore &v) { return Numero(v); }
};

TEST_F(VerificheSLUTest, HorizontalSimplySupportedBeam)
{
    EXPECT_TRUE(calcolaSLU());
    const ModOrvantoSL &p = Prog;
    EXPECT_NEAR(n(p.MyEd_Mezzeria), 16.0, 1e-5); // 8·4²/8
    EXPECT_EQ(n(p.MzEd_Mezzeria), 0);
    EXPECT_EQ(n(p.MyEd_Estremi), 0);
    EXPECT_EQ(n(p.MzEd_Estremi), 0);
    EXPECT_NEAR(n(p.VyEd), 16.0, 1e-5); // 8·4/2
    EXPECT_EQ(n(p.VzEd), 0);
    EXPECT_NEAR(n(p.AvY), 7.964e-4, 1e-9); // A − 2·b·tf
    EXPECT_NEAR(n(p.AvZ), 1.21e-3, 1e-9);  // A − h·tw
    EXPECT_NEAR(n(p.VyRd), 120.424, 1e-3); // Av·fyk/(√3·γM)
    EXPECT_NEAR(n(p.MyRd), 28.5476, 1e-3); // Wy·fyk/γM, shear below half
    EXPECT_NEAR(n(p.MzRd), 4.37381, 1e-4); // Wz·fyk/γM
}

TEST_F(VerificheSLUTest, SimplySupportedHasExactZeroEndMomentsWhateverTheDivisor)
{
    // An integer 0, an integer 12 and a huge double divisor must all give the same exact zeros.
    for (const Valore &x : {ValoreInt16(0), ValoreInt16(12), ValoreDouble(1e50)}) {
        Prog.DivMomentoEstremi = x;
        // The end moments are preset to 99, so the zeros below prove the calculation overwrote
        // them; the 20° slope makes the out-of-plane component nonzero too.
        Prog.MyEd_Estremi = Prog.MzEd_Estremi = ValoreDouble(99);
        Prog.InclinazioneSolaio = 20;
        EXPECT_TRUE(calcolaSLU());
        EXPECT_EQ(n(Prog.MyEd_Estremi), 0.0);
        EXPECT_EQ(n(Prog.MzEd_Estremi), 0.0);
    }
}

TEST_F(VerificheSLUTest, MomentsByConstraintAndInclination)
{
    const struct
    {
        const char *nome;
        int tipo;
        double x, y;
        float inclinazione;
        double myEstr, mzEstr, myMezz, mzMezz, vy, vz;
    } casi[] = {
        // fixed: q·L²/12 at the ends, q·L²/24 at midspan
        {"fixed, horizontal", 2, 12, 24, 0, 128.0 / 12, 0, 128.0 / 24, 0, 16, 0},
        {"semi-fixed 10/10", 3, 10, 10, 0, 12.8, 0, 12.8, 0, 16, 0},
        // the divisor standing for no end moment: tiny, not 0
        {"imposed moments, none at the ends", 4, 1e50, 8, 0, 128e-50, 0, 16, 0, 16, 0},
        // 30°: qv = 0.866·q, qo = 0.5·q
        {"fixed at 30 degrees", 2, 12, 24, 30, 128 * 0.8660254 / 12, 64.0 / 12, 128 * 0.8660254 / 24, 64.0 / 24,
         16 * 0.8660254, 8},
        // a negative slope mirrors the in-plane component only
        {"fixed at -30 degrees", 2, 12, 24, -30, 128 * 0.8660254 / 12, -64.0 / 12, 128 * 0.8660254 / 24, -64.0 / 24,
         16 * 0.8660254, -8},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        Prog.TipoVincolo = ValoreInt16(c.tipo);
        Prog.DivMomentoEstremi = ValoreDouble(c.x);
        Prog.DivMomentoMezzeria = ValoreDouble(c.y);
        Prog.InclinazioneSolaio = c.inclinazione;
        EXPECT_TRUE(calcolaSLU());
        const double tol = 1e-5;
        // The tolerance grows with the expected value, but it never drops below 1e-5, so the
        // 128e-50 case only shows a value near zero.
        EXPECT_NEAR(n(Prog.MyEd_Estremi), c.myEstr, std::max(tol, std::fabs(c.myEstr) * 1e-6));
        EXPECT_NEAR(n(Prog.MzEd_Estremi), c.mzEstr, tol);
        EXPECT_NEAR(n(Prog.MyEd_Mezzeria), c.myMezz, tol);
        EXPECT_NEAR(n(Prog.MzEd_Mezzeria), c.mzMezz, tol);
        EXPECT_NEAR(n(Prog.VyEd), c.vy, tol);
        EXPECT_NEAR(n(Prog.VzEd), c.vz, tol);
    }
    // This check complements the 1e50 case above: the imposed-moment beam keeps a tiny but nonzero
    // end moment, unlike the exact zeros of the simply supported beam.
    Prog.TipoVincolo = ValoreInt16(4);
    Prog.DivMomentoEstremi = ValoreDouble(1e50);
    calcolaSLU();
    EXPECT_NE(n(Prog.MyEd_Estremi), 0.0);
}

TEST_F(VerificheSLUTest, LargestCombinationDecides)
{
    const struct
    {
        QVector<float> qd;
        double myMezz;
    } casi[] = {
        {{5, 12.5f, 7}, 20},  // 12.5·0.8·16/8
        {{12.5f, 12.5f}, 20}, // equal largest values
        {{-3, -1}, 0},        // never below 0
        {{0}, 0},
    };
    for (const auto &c : casi) {
        // Each case replaces the whole combination row, so no value is left over from the previous
        // case.
        combinazioni(c.qd);
        calcolaSLU();
        EXPECT_NEAR(n(Prog.MyEd_Mezzeria), c.myMezz, 1e-5);
    }
}

TEST_F(VerificheSLUTest, ShearAreasByFamily)
{
    // The areas are in m²: I = 2.01e-3 − 2·0.082·0.0074, Iz = 2.01e-3 − 0.16·0.005, L = 2.01e-3 −
    // 0.082·0.0074, and T and Tz are 0.9·L and 0.9·Iz.
    const double I = 7.964e-4, Iz = 1.21e-3, L = 1.4032e-3, T = 1.26288e-3, Tz = 1.089e-3, A = 2.01e-3;
    const struct
    {
        const char *categoria;
        double avy, avz;
    } casi[] = {
        {"IPN", I, Iz},
        {"IPE 160", I, Iz},
        {"HE", I, Iz},
        {"HE  ", I, Iz},
        {"HE B 200", I, Iz},
        {" HE", I, Iz},
        {"U", I, Iz},
        {"2U", I, Iz},
        {"LU", L, Iz},
        {"LV 80", L, Iz},
        {"T", T, Tz},
        {"2LU", T, Tz},
        {"2LV", T, Tz},
        {"PCC", 1.2796057e-3, 1.2796057e-3}, // 2·A/π
        {"PCQ", 1.3289256e-3, 6.810744e-4},  // A·h/(b+h), A·b/(b+h)
        {"PCR", 1.3289256e-3, 6.810744e-4},
        {"HEA", A, A}, // three letters that are not a key: the whole area
        {"HEA 200", A, A},
        {"ipe", A, A}, // keys are compared with their letter case
        {"", A, A},
    };
    // Only the leading letters of the category select the family: " HE" and "HE B 200" still count
    // as HE, while an unknown family such as "HEA" falls back to the whole area A.
    for (const auto &c : casi) {
        SCOPED_TRACE(c.categoria);
        Prog.CategoriaProfilo = QString::fromUtf8(c.categoria);
        calcolaSLU();
        EXPECT_NEAR(n(Prog.AvY), c.avy, 1e-9);
        EXPECT_NEAR(n(Prog.AvZ), c.avz, 1e-9);
        EXPECT_NEAR(n(Prog.VyRd), c.avy * 275000 / (std::sqrt(3.0) * 1.05), 1e-3);
    }
    // Trailing spaces are dropped from the family, and letters run on until the digits, so
    // "HEA100" yields "HEA", which is not a key.
    EXPECT_EQ(FamigliaProfilo("HE  "), "HE");
    EXPECT_EQ(FamigliaProfilo("HEA100"), "HEA");
}

TEST_F(VerificheSLUTest, HighShearReduction)
{
    // pieno = 109e-6·275000/1.05 = 28.5476 kNm is the unreduced resistance; the web thickness
    // passed below is 5 mm, that is 0.005 m.
    const double W = 109e-6, fyk = 275000, gM = 1.05, Av = 7.964e-4, pieno = 28.547619;
    const struct
    {
        const char *nome;
        double ved, vrd;
        double atteso;
    } casi[] = {
        {"shear exactly half the resistance", 10, 20, pieno},
        {"just above half: ρ near 0", 10.00001, 20, pieno},
        {"ρ = 0.25", 15, 20, 26.471196}, // (W − 0.25·Av²/(4·0.005))·fyk/γM
        {"negative shear counts by its size", -15, 20, 26.471196},
        {"no shear", 0, 20, pieno},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        bool completo = true;
        // ρ = (2·VEd/VRd − 1)² applies only above half the resistance: 15/20 gives (1.5 − 1)² =
        // 0.25, and 10.00001/20 gives about 1e-12.
        EXPECT_NEAR(ResistenzaFlessione(W, fyk, gM, c.ved, c.vrd, Av, 5, &completo), c.atteso, 1e-4);
        EXPECT_TRUE(completo);
    }
    // At 10.1/20, ρ = 0.01² = 1e-4, just enough to lower the result; this call passes no completo
    // flag.
    EXPECT_LT(ResistenzaFlessione(W, fyk, gM, 10.1, 20, Av, 5), pieno);
}

TEST_F(VerificheSLUTest, HighShearThroughTheRecord)
{
    // Short, heavily loaded beam of a family without a key (shear area A).
    Prog.CategoriaProfilo = QStringLiteral("XYZ");
    Prog.LuceSolaio = 1;
    // With a spacing of 0.8 m, 400 kN/m² on a 1 m span gives 320 kN/m; the shear is 160 kN, and
    // VyRd is about 303.9 kN, so 2·160/303.9 is above 1 and the reduction applies.
    combinazioni({400}); // q = 320 kN/m, VyEd = 160 kN
    EXPECT_TRUE(calcolaSLU());
    const double vyrd = 2.01e-3 * 275000 / (std::sqrt(3.0) * 1.05);
    EXPECT_NEAR(n(Prog.VyRd), vyrd, 1e-3);
    const float rho = float(std::pow(2 * 160 / vyrd - 1, 2));
    EXPECT_NEAR(n(Prog.MyRd), (109e-6 - rho * 2.01e-3 * 2.01e-3 / (4 * 0.005)) * 275000 / 1.05, 1e-4);
}

TEST_F(VerificheSLUTest, NegativeSlopeGivesTheSameResistances)
{
    Prog.CategoriaProfilo = QStringLiteral("XYZ");
    Prog.LuceSolaio = 1;
    // At 80° most of the 320 kN/m acts in plane, so the in-plane shear is large enough to reduce
    // MzRd.
    Prog.InclinazioneSolaio = 80;
    combinazioni({400});
    calcolaSLU();
    const double mzrd = n(Prog.MzRd), myrd = n(Prog.MyRd);
    ASSERT_LT(mzrd, 16.7e-6 * 275000 / 1.05); // the in-plane shear reduces it
    Prog.InclinazioneSolaio = -80;
    calcolaSLU();
    // The resistances depend on the size of the shear, so mirroring the slope leaves them
    // unchanged while VzEd changes sign.
    EXPECT_DOUBLE_EQ(n(Prog.MzRd), mzrd);
    EXPECT_DOUBLE_EQ(n(Prog.MyRd), myrd);
    EXPECT_LT(n(Prog.VzEd), 0);
}

TEST_F(VerificheSLUTest, DataThatWouldDivideByZero)
{
    const struct
    {
        const char *nome;
        void (*prepara)();
    } casi[] = {
        {"end divisor 0 on a fixed beam",
         [] {
             Prog.TipoVincolo = ValoreInt16(2);
             Prog.DivMomentoEstremi = ValoreInt16(0);
         }},
        {"midspan divisor 0", [] { Prog.DivMomentoMezzeria = ValoreInt16(0); }},
        {"γM 0", [] { Prog.GammaM = 0; }},
        {"high shear, web thickness 0",
         [] {
             Prog.SpessoreAnima = 0;
             Prog.CategoriaProfilo = QStringLiteral("XYZ");
             Prog.LuceSolaio = 1;
             combinazioni({400});
         }},
        {"high shear, zero area",
         [] {
             Prog.CategoriaProfilo = QStringLiteral("IPE");
             Prog.AreaSezione = 0;
             Prog.BaseProfilo = 0;
         }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        // SetUp is called for each case, so every prepara changes a fresh copy of the fixture's
        // record and no case inherits the data of the one before.
        SetUp();
        c.prepara();
        // Each of these data sets must make the check incomplete while every stored result stays a
        // finite number.
        EXPECT_FALSE(calcolaSLU());
        for (const Valore *v : {&Prog.MyEd_Estremi, &Prog.MzEd_Estremi, &Prog.MyEd_Mezzeria, &Prog.MzEd_Mezzeria,
                                &Prog.VyEd, &Prog.VzEd, &Prog.MyRd, &Prog.MzRd, &Prog.VyRd, &Prog.VzRd})
            EXPECT_TRUE(std::isfinite(n(*v)));
    }
}

} // namespace
