// A favourable variable action (a value below 0, as wind suction) lowers no load: every
// variable action of the program's list, positive, zero and negative, in every ultimate
// combination, in the deflections and in the strength write-up of a realistic floor.
#include <gtest/gtest.h>

#include "CarichiCoerenti.h"
#include "EsempioProgetto.h"
#include "StatoProgramma.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "FinestreDiProva.h"
#include "core/CalcoloCarichi.h"
#include "core/EseguiVerifica.h"
#include "core/Finestre.h"
#include "core/Frecce.h"
#include "core/ModOrvantoSL.h"
#include "platform/RichTextBox.h"

namespace {

class AzioniFavorevoliTest : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        Imposta_CoefNormativi_Default(); // γG1 1.3, γG2 1.5, γQ 1.5; ψ0 category A 0.7, snow 0.5, wind 0.6
        Prog.PiGreco = float(4 * std::atan(1.0));
    }
};

// The actions the tables below give expected values for, in the order they are numbered.
// An action added to the program's list fails here until it has its rows.
TEST_F(AzioniFavorevoliTest, TheTablesCoverEveryVariableActionOfTheProgram)
{
    std::vector<std::string> campi;
    for (const VoceAzioneVariabile &v : VociAzioniVariabili())
        campi.push_back(v.campo);
    EXPECT_EQ(campi, (std::vector<std::string>{"Qk1", "Qk2", "CaricoNeve", "CaricoVento"}));
}

struct AttesoSLU
{
    float valore;
    std::vector<float> qd; // combinations 1..n, each action leading in turn
};

// G1 2, G2 1: 1.3·2 + 1.5·1 = 4.1 in every combination. Every other action is 1; the one
// under test takes 2, 0 or -2. ψ0: Qk1 and Qk2 0.7 (category A), snow 0.5 (800 m), wind 0.6.
// A combination is 4.1 + 1.5·(leading) + 1.5·Σ ψ0·(others); a negative action counts 0 in
// it, leading or not, and keeps its number, so no combination is below the same one
// without the action and the largest equals the largest without it.
const std::map<std::string, std::vector<AttesoSLU>> Attesi = {
    {"Qk1",
     {
         // 4.1+3+1.5·(.7+.5+.6) ; 4.1+1.5+1.5·(1.4+.5+.6) ; 4.1+1.5+1.5·(1.4+.7+.6) ; 4.1+1.5+1.5·(1.4+.7+.5)
         {2, {9.8f, 9.35f, 9.65f, 9.5f}},
         // Qk2, snow, wind: 4.1+1.5+1.5·(.5+.6) ; 4.1+1.5+1.5·(.7+.6) ; 4.1+1.5+1.5·(.7+.5)
         {0, {7.25f, 7.55f, 7.4f}},
         // Qk1 leading counts 0: 4.1+1.5·(.7+.5+.6); the others as without it
         {-2, {6.8f, 7.25f, 7.55f, 7.4f}},
     }},
    {"Qk2",
     {
         {2, {9.35f, 9.8f, 9.65f, 9.5f}},
         // Qk1, snow, wind
         {0, {7.25f, 7.55f, 7.4f}},
         {-2, {7.25f, 6.8f, 7.55f, 7.4f}},
     }},
    {"CaricoNeve",
     {
         // 4.1+1.5+1.5·(.7+1+.6) twice ; 4.1+3+1.5·(.7+.7+.6) ; 4.1+1.5+1.5·(.7+.7+1)
         {2, {9.05f, 9.05f, 10.1f, 9.2f}},
         // Qk1, Qk2, wind: 4.1+1.5+1.5·(.7+.6) twice ; 4.1+1.5+1.5·1.4
         {0, {7.55f, 7.55f, 7.7f}},
         // snow leading counts 0: 4.1+1.5·(.7+.7+.6)
         {-2, {7.55f, 7.55f, 7.1f, 7.7f}},
     }},
    {"CaricoVento",
     {
         // 4.1+1.5+1.5·(.7+.5+1.2) twice ; 4.1+1.5+1.5·(1.4+1.2) ; 4.1+3+1.5·(.7+.7+.5)
         {2, {9.2f, 9.2f, 9.5f, 9.95f}},
         // Qk1, Qk2, snow: 4.1+1.5+1.5·(.7+.5) twice ; 4.1+1.5+1.5·1.4
         {0, {7.4f, 7.4f, 7.7f}},
         // wind leading counts 0: 4.1+1.5·(.7+.7+.5)
         {-2, {7.4f, 7.4f, 7.7f, 6.95f}},
     }},
};

float massimo(const QVector<float> &qd, int n)
{
    float m = 0;
    for (int c = 1; c <= n; ++c)
        m = std::max(m, qd.value(c));
    return m;
}

TEST_F(AzioniFavorevoliTest, NoUltimateCombinationIsLoweredByAVariableAction)
{
    for (const VoceAzioneVariabile &voce : VociAzioniVariabili()) {
        const auto attesi = Attesi.find(voce.campo);
        ASSERT_NE(attesi, Attesi.end()) << voce.campo;
        float senza = -1; // the design load without the action
        // Absent first: the design load without the action, then unfavourable and favourable.
        for (float valore : {0.0f, 2.0f, -2.0f}) {
            SCOPED_TRACE(std::string(voce.campo) + " = " + std::to_string(valore));
            ModOrvantoSL &p = Prog;
            p.G1 = 2;
            p.G2 = 1;
            p.CatEdif = 1;
            p.Hsl = 800;
            for (const VoceAzioneVariabile &altra : VociAzioniVariabili())
                p.*altra.valore = 1;
            p.*voce.valore = valore;
            PreparaAzioniVariabili(p).ApplicaA(p);

            const auto atteso = std::find_if(attesi->second.begin(), attesi->second.end(),
                                             [&](const AttesoSLU &a) { return a.valore == valore; });
            ASSERT_NE(atteso, attesi->second.end());
            const int n = int(atteso->qd.size());
            ASSERT_EQ(p.NumAzioniVar, n);
            for (int c = 1; c <= n; ++c)
                EXPECT_NEAR(p.QdCombinazioni[1][c], atteso->qd[c - 1], 2e-6) << "combination " << c;
            // The value itself stays in the list of actions, as the load chapter shows it.
            if (valore != 0) {
                EXPECT_TRUE(p.QkAzioni.contains(valore));
            }

            // The design load, the largest combination, is never below the one without the action.
            const float progetto = massimo(p.QdCombinazioni[1], n);
            if (valore == 0)
                senza = progetto;
            else if (valore < 0)
                EXPECT_FLOAT_EQ(progetto, senza);
            else
                EXPECT_GT(progetto, senza);
        }
    }
}

// The same rule in the serviceability loads: the deflection under the variable loads takes
// Qk1 + Qk2, a favourable one as 0; snow and wind take no part.
TEST_F(AzioniFavorevoliTest, NoDeflectionIsLoweredByAVariableAction)
{
    // Simply supported, horizontal, L 4 m, E 210000 N/mm², Iy 869 cm⁴, i 100 cm: a line load
    // q kN/m gives 5·(10·q)·400⁴/(384·2.1e7·869) cm (0,913 cm for 5 kN/m).
    auto freccia = [](double q) { return 5 * 10 * q * std::pow(400.0, 4) / (384 * 2.1e7 * 869); };
    // Qk1 2.5, Qk2 2.5, snow 1, wind 1; the action under test takes 2, 0 or -2 (the second
    // row: the load without it).
    const std::map<std::string, std::vector<std::pair<float, double>>> carichi = {
        {"Qk1", {{2, 4.5}, {0, 2.5}, {-2, 2.5}}},
        {"Qk2", {{2, 4.5}, {0, 2.5}, {-2, 2.5}}},
        {"CaricoNeve", {{2, 5}, {0, 5}, {-2, 5}}},
        {"CaricoVento", {{2, 5}, {0, 5}, {-2, 5}}},
    };
    for (const VoceAzioneVariabile &voce : VociAzioniVariabili()) {
        const auto righe = carichi.find(voce.campo);
        ASSERT_NE(righe, carichi.end()) << voce.campo;
        for (const auto &[valore, q] : righe->second) {
            SCOPED_TRACE(std::string(voce.campo) + " = " + std::to_string(valore));
            ModOrvantoSL &p = Prog;
            p.TipoVincolo = ValoreInt16(1);
            p.InclinazioneSolaio = 0;
            p.LuceSolaio = 4;
            p.ModuloElastico = 210000;
            p.InerziaY = 869;
            p.InterasseProfili = 100;
            p.G1 = 2;
            p.G2 = 1;
            p.Qk1 = p.Qk2 = 2.5f;
            p.CaricoNeve = p.CaricoVento = 1;
            p.*voce.valore = valore;
            const RisultatiFrecce r = Calcola_Frecce(p);
            EXPECT_NEAR(r.FrecciaVariabili, freccia(q), 1e-5);
            EXPECT_GE(r.FrecciaVariabili, freccia(righe->second[1].second) - 1e-5); // never below it without the action
            EXPECT_NEAR(r.FrecciaTotale, freccia(q) + freccia(3), 2e-5);
        }
    }
}

// The figure of a line of the strength write-up, "46,56" of "... Q  =      46,56 kN/mq".
QString figura(const QString &testo, const QString &etichetta)
{
    const QRegularExpression r(QRegularExpression::escape(etichetta) + QStringLiteral("\\s*=\\s*(-?[0-9.,]+) "));
    return r.match(testo).captured(1);
}

// The example floor (IPE 200 at 100 cm, 4,50 m, simply supported, G1 2,808, G2 1,66, a
// residential Qk2 of 2) with a long-duration Qk1, snow 1,03 and wind suction -0,53 (cp -0,6)
// as the fourth action. Without the wind the largest combination, Qk1 leading, is
// 1,3·2,808 + 1,5·1,66 + 1,5·Qk1 + 1,5·0,7·2 + 1,5·0,5·1,03 = 46,56 kN/mq for Qk1 25,0331,
// and My,d = 46,56·1,00·4,50²/8 = 117,86 kNm. The suction used to take 1,5·0,6·0,53 = 0,48
// off it (46,09 and 116,65); it is favourable and takes nothing.
TEST_F(AzioniFavorevoliTest, SuctionLeavesTheDesignLoadOfARealFloor)
{
    for (float vento : {0.0f, -0.53f}) {
        SCOPED_TRACE(vento);
        Prog = TestSupport::EsempioProgetto();
        ModOrvantoSL &p = Prog;
        ASSERT_EQ(p.CatEdif, 1);
        ASSERT_EQ(p.Qk2, 2.0f);
        p.Qk1 = 25.0331f;
        p.Hsl = 600;
        TestSupport::ImpostaNeveCoerente(p, 1.03f);
        if (vento != 0) {
            p.Cpres = -0.6f;
            TestSupport::ImpostaVentoCoerente(p, vento);
        }
        // "Verifica", with the verification window's box.
        RichTextBox box;
        TestSupport::FinestreDiProva finestre;
        finestre.box = &box;
        SostituzioneFinestre sostituzione{finestre};
        EseguiVerifica();
        ASSERT_EQ(p.VerificaEseguita, 1);
        ASSERT_EQ(p.NumAzioniVar, vento != 0 ? 4 : 3);
        const QString testo = box.text();
        EXPECT_EQ(figura(testo, QStringLiteral("Carico totale:           Q")), QStringLiteral("46,56"))
            << qPrintable(testo);
        EXPECT_EQ(figura(testo, QStringLiteral("My,d    = qv·L²/  8")), QStringLiteral("117,86")) << qPrintable(testo);
    }
}

} // namespace
