// The load window's total follows the combinations: a variable load below 0 (wind
// suction) lowers it no more than it lowers a design load.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/ModOrvantoSL.h"
#include "loads/AnalisiCarichi.h"

namespace {

TEST(TotaleCarichi, AFavourableVariableLoadLowersNoTotal)
{
    // Every variable load the total adds: the long-duration sum, the chosen category's
    // distributed load, snow and wind (both ticked).
    const struct
    {
        const char *nome;
        QString BoxCarichi::*box;
    } variabili[] = {
        {"lunga durata", &BoxCarichi::sommaLungaDurata},
        {"categoria", &BoxCarichi::distribuitoScelto},
        {"neve", &BoxCarichi::caricoNeve},
        {"vento", &BoxCarichi::caricoVento},
    };
    // Structural parts 0,2 + 1,5 + 0,8 and G2 1,5: 4,0; the three other variable loads 1
    // each: 7,0 without the one under test.
    const struct
    {
        const char *valore, *atteso;
    } casi[] = {
        {"2", "Qt = 9,000 kN/mq"},    // 7 + 2
        {"0", "Qt = 7,000 kN/mq"},    // absent
        {"-2", "Qt = 7,000 kN/mq"},   // favourable: adds nothing, as in the combinations
        {"-0,05", "Qt = 7,000 kN/mq"} // wind suction of a few hundredths
    };
    ModOrvantoSL p;
    p.PesoProprioTravi = 0.2f;
    p.PesoCls = 1.5f;
    p.PesoTavelloni = 0.8f;
    for (const auto &v : variabili) {
        for (const auto &c : casi) {
            BoxCarichi b;
            b.sommaPermanenti = QStringLiteral("1,5");
            b.neveInclusa = b.ventoIncluso = true;
            for (const auto &altra : variabili)
                b.*altra.box = QStringLiteral("1");
            b.*v.box = QString::fromLatin1(c.valore);
            EXPECT_EQ(LineaQt(CalcolaQtot(b, p)), QString::fromLatin1(c.atteso)) << v.nome << " " << c.valore;
        }
    }
    // A new project with only the wind, as suction: no negative total.
    BoxCarichi b;
    b.ventoIncluso = true;
    b.caricoVento = QStringLiteral("-0,05");
    EXPECT_EQ(LineaQt(CalcolaQtot(b, ModOrvantoSL())), QStringLiteral("Qt = 0,000 kN/mq"));
}

} // namespace
