// "Registra" copies each snow and wind box into its own field of the project record: every
// box holds a value no other holds (three altitudes, coefficients of three decimals), so a
// box recorded into another's field fails. The expected fields are stated here from the
// boxes' table, not from the recording.
#include <gtest/gtest.h>

#include "loads/AnalisiCarichi.h"

using namespace Qt::StringLiterals;

// Every box holds a value that no other box holds. A box copied into the wrong field therefore
// fails on that field's own expectation.
TEST(RegistraCampiDistinti, EachSnowAndWindBoxGoesToItsOwnField)
{
    BoxCarichi b;
    b.neveInclusa = true;
    b.descrizioneNeve = u"neve qs"_s;
    b.caricoNeve = u"0,981"_s;
    b.altitudine = u"650"_s;
    b.zonaNeve = u"Im"_s;
    b.coefficienteForma = u"0,567"_s;
    b.esposizioneNeve = u"0,912"_s;
    b.coefficienteTermico = u"1,083"_s;
    b.falde = u"2"_s;
    b.parapettoSiNo = u"SI"_s;
    b.ventoIncluso = true;
    b.descrizioneVento = u"vento p"_s;
    b.caricoVento = u"0,437"_s;
    b.zonaVento = u"7"_s;
    b.classeRugosita = u"B"_s;
    b.distanzaMare = u"23,5"_s;
    b.altezzaEdificio = u"11,25"_s;
    b.categoriaEsposizione = u"IV"_s;
    b.esposizioneVento = u"1,734"_s;
    b.coefficienteTopografia = u"1,125"_s;
    b.coefficienteDinamico = u"0,937"_s;
    b.coefficientePressione = u"-0,615"_s;
    b.velocitaRiferimento = u"27,35"_s;
    b.altitudineNeve = u"800"_s;
    b.inclinazioneNeve = u"37,5"_s;
    b.altitudineVento = u"1200"_s;

    ModOrvantoSL p;
    // 300 differs from all three box altitudes, so a value that was kept shows up as well as one
    // taken from the wrong box.
    p.Hsl = 300;
    RegistraAnalisi(b, p);

    // Each table pairs a name with a member pointer, so one loop checks every field and names it
    // on failure.
    const struct
    {
        const char *campo;
        float ModOrvantoSL::*membro;
        float atteso;
    } reali[] = {
        {"CaricoNeve", &ModOrvantoSL::CaricoNeve, 0.981f},
        {"Hsl", &ModOrvantoSL::Hsl, 650.0f},
        {"CoefFormaNeve", &ModOrvantoSL::CoefFormaNeve, 0.567f},
        {"CoefEsposizione", &ModOrvantoSL::CoefEsposizione, 0.912f},
        {"CoefTermico", &ModOrvantoSL::CoefTermico, 1.083f},
        {"CaricoVento", &ModOrvantoSL::CaricoVento, 0.437f},
        {"DistanzaMare", &ModOrvantoSL::DistanzaMare, 23.5f},
        {"Hedificio", &ModOrvantoSL::Hedificio, 11.25f},
        {"Cesp", &ModOrvantoSL::Cesp, 1.734f},
        {"Ctop", &ModOrvantoSL::Ctop, 1.125f},
        {"Cdin", &ModOrvantoSL::Cdin, 0.937f},
        {"Cpres", &ModOrvantoSL::Cpres, -0.615f},
        {"VelRif", &ModOrvantoSL::VelRif, 27.35f},
    };
    // Compared exactly, with no tolerance, against the float literal of each box's text.
    for (const auto &r : reali)
        EXPECT_EQ(p.*r.membro, r.atteso) << r.campo;
    const struct
    {
        const char *campo;
        QString ModOrvantoSL::*membro;
        QString atteso;
    } testi[] = {
        {"DescrCaricoNeve", &ModOrvantoSL::DescrCaricoNeve, u"neve qs"_s},
        {"ZonaNeve", &ModOrvantoSL::ZonaNeve, u"Im"_s},
        {"DescrCaricoVento", &ModOrvantoSL::DescrCaricoVento, u"vento p"_s},
        {"ClasseRugosita", &ModOrvantoSL::ClasseRugosita, u"B"_s},
        {"CatEsposizione", &ModOrvantoSL::CatEsposizione, u"IV "_s}, // fixed text of 3
    };
    for (const auto &t : testi)
        EXPECT_EQ(p.*t.membro, t.atteso) << t.campo;
    const struct
    {
        const char *campo;
        qint16 ModOrvantoSL::*membro;
        qint16 atteso;
    } interi[] = {
        {"ConNeve", &ModOrvantoSL::ConNeve, 1},     {"NumFalde", &ModOrvantoSL::NumFalde, 2},
        {"Parapetto", &ModOrvantoSL::Parapetto, 1}, {"ConVento", &ModOrvantoSL::ConVento, 1},
        {"ZonaVento", &ModOrvantoSL::ZonaVento, 7},
    };
    for (const auto &i : interi)
        EXPECT_EQ(p.*i.membro, i.atteso) << i.campo;
    // The snow altitude, roof pitch and wind altitude go into CalcoloNeveVento in this order; Hsl
    // takes only `altitudine`.
    EXPECT_EQ(p.CalcoloNeveVento, (ModOrvantoSL::ValoriCalcolo{800.0f, 37.5f, 1200.0f}));
}
