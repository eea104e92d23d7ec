// The wind calculation: zone constants, exposure categories and coefficients, the
// pressures, the checks of the boxes and the hand-over to the load window.
#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport.h"
#include "core/CaricoVento.h"
#include "platform/Regionale.h"

namespace {

using Regionale::Format;

// Traced: vb = 28·(1 + 0,36·(750/500 − 1)) = 28·1,18 = 33,04, and qr = 0,625·33,04² = 682,28 N/m².
// Category III gives kr 0,20, z0 0,10 and zmin 5, so ce = 0,04·ln 50·(7 + ln 50) =
// 0,04·3,912·10,912 = 1,7075, shown as 1,71. The pressure 682,28·1,7075·0,40 = 466,00 uses the
// unrounded ce; the shown 1,71 would give 466,68.
TEST(CaricoVento, CheckedExample)
{
    // Zone 4, 750 m, class D, 50 km from the sea, z = 4 m, cp 0,40 (the window's design values).
    const RisultatoVento r = Calcola_P(FinestraVento{});
    ASSERT_TRUE(r.inputValidi());
    ASSERT_TRUE(r.completo);
    EXPECT_EQ(Format(r.ca, QStringLiteral("0.00")), QStringLiteral("1,18"));
    EXPECT_EQ(r.testoVb, QStringLiteral("33,04"));
    EXPECT_EQ(Format(r.qr, QStringLiteral("0.00")), QStringLiteral("682,28"));
    EXPECT_EQ(r.testoCategoria, QStringLiteral("III"));
    EXPECT_EQ(r.zCalcolo, 5); // raised to zmin
    EXPECT_EQ(Format(r.ce, QStringLiteral("0.00")), QStringLiteral("1,71"));
    EXPECT_EQ(Format(r.pN, QStringLiteral("0.00")), QStringLiteral("466,00"));
    EXPECT_EQ(r.lineaQr, QStringLiteral("(1/2)·ρ·Vr² = 0,5·1,25·33,04² = 682,28 N/m²"));
    // The short box texts are in kN/m² at two decimals, N/m² divided by 1000: 682,28 becomes 0,68
    // and 466,00 becomes 0,47.
    EXPECT_EQ(r.testoQr, QStringLiteral("0,68"));
    EXPECT_EQ(r.descrizione, QStringLiteral("qr·Ce·Cp·Cd =682,28·1,71·0,40·1,00 = 466,00 N/m²"));
    EXPECT_EQ(r.testoP, QStringLiteral("0,47"));
}

// vb stays at the zone's base value at and below a0, and above it is multiplied by 1 + ka·(a_s/a0
// − 1). For zone 9, with a0 500 m, 1000 m gives 1 + ka·1 = 1,32, so ka is 0,32 and vb is 31·1,32 =
// 40,92. Zone 8 stays at 30,00 at both 1000 and 1500 m, and zone 9 at 0 m keeps its base 31,00.
TEST(CaricoVento, ZoneTableAndAltitudeFactor)
{
    const struct
    {
        int zona;
        const char *as;
        const char *vb; // vb as its box shows it, as the qr formula writes it
    } casi[] = {
        // at a0 the factor is 1; above it 1 + ka·(a_s/a0 − 1)
        {1, "1000", "25,00"}, {1, "1500", "30,00"},                                           // 25·(1 + 0,40·0,5)
        {2, "750", "25,00"},  {2, "1500", "36,25"},                                           // 25·1,45
        {3, "500", "27,00"},  {3, "1000", "36,99"},                                           // 27·1,37
        {4, "500", "28,00"},  {4, "750", "33,04"},  {5, "750", "28,00"}, {5, "1500", "39,20"}, // 28·1,40
        {6, "500", "28,00"},  {6, "1000", "38,08"},                                           // 28·1,36
        {7, "1000", "28,00"}, {7, "1500", "35,56"},                                           // 28·1,27
        {8, "1500", "30,00"}, {8, "1000", "30,00"}, {9, "500", "31,00"}, {9, "1000", "40,92"}, // 31·1,32
        {9, "0", "31,00"},
    };
    for (const auto &c : casi) {
        FinestraVento f;
        f.zona = c.zona;
        f.altitudine = QString::fromLatin1(c.as);
        const RisultatoVento r = Calcola_P(f);
        EXPECT_EQ(r.testoVb, QString::fromLatin1(c.vb)) << "zone " << c.zona << " at " << c.as;
    }
    // Zones outside 1..9 are taken as zone 4.
    FinestraVento f;
    f.zona = 0;
    EXPECT_EQ(Calcola_P(f).zona, 4);
}

// CategoriaEsposizione takes zone, roughness class, distance from the sea in km and altitude in m,
// and returns an empty text where no category applies. Every empty result here comes at d = 0,
// while class D at the sea, or at a negative distance, gives I. The pairs pin which side each
// boundary falls on: in zone 3 class C, 500 m is still III and 501 m IV.
TEST(CaricoVento, ExposureCategoryByZoneClassDistanceAndAltitude)
{
    const struct
    {
        int zona;
        const char *classe;
        float d, as;
        const char *cat;
    } casi[] = {
        // zones 1 to 5: sea, d < 10, 10 <= d < 30, d >= 30 by altitude 500 / 750
        {3, "A", 0, 0, ""},
        {3, "A", 5, 0, "IV"},
        {3, "A", 10, 0, "IV"},
        {3, "A", 30, 500, "V"},
        {3, "B", 0, 0, ""},
        {3, "B", 9.9f, 0, "III"},
        {3, "B", 29, 0, "III"},
        {3, "B", 30, 900, "IV"},
        {3, "C", 0, 0, ""},
        {3, "C", 5, 0, "II"},
        {3, "C", 10, 0, "III"},
        {3, "C", 30, 500, "III"},
        {3, "C", 30, 501, "IV"},
        {3, "C", 30, 751, "IV"},
        {5, "C", 5, 0, "III"},
        {4, "C", 5, 0, "II"},
        {3, "D", 0, 0, "I"},
        {3, "D", -2, 0, "I"},
        {3, "D", 5, 0, "II"},
        {3, "D", 10, 0, "II"},
        {3, "D", 30, 500, "II"},
        {3, "D", 30, 750, "III"},
        {3, "D", 30, 751, "III"},
        {1, "D", 40, 800, "IV"},
        {2, "D", 40, 800, "III"},
        {1, "D", 40, 750, "III"},
        // zone 6: d >= 30 split at 500 m only
        {6, "A", 0, 0, ""},
        {6, "A", 5, 0, "III"},
        {6, "A", 10, 0, "IV"},
        {6, "A", 30, 500, "V"},
        {6, "B", 5, 0, "II"},
        {6, "B", 10, 0, "III"},
        {6, "B", 30, 0, "IV"},
        {6, "C", 5, 0, "II"},
        {6, "C", 30, 500, "III"},
        {6, "C", 30, 501, "IV"},
        {6, "D", 0, 0, "I"},
        {6, "D", 5, 0, "I"},
        {6, "D", 10, 0, "II"},
        {6, "D", 30, 500, "II"},
        {6, "D", 30, 501, "III"},
        // zones 7 and 8
        {7, "A", 0, 0, ""},
        {7, "A", 1, 0, "IV"},
        {8, "B", 1, 0, "IV"},
        {7, "C", 1, 0, "III"},
        {8, "C", 0, 0, ""},
        {7, "D", 0, 0, "I"},
        {7, "D", 1, 0, "III"},
        {8, "D", 1, 0, "II"},
        // zone 9
        {9, "A", 0, 0, ""},
        {9, "A", 0.1f, 0, "I"},
        {9, "B", 0, 0, "I"},
        {9, "C", 0, 0, "I"},
        {9, "D", 100, 2000, "I"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(CategoriaEsposizione(c.zona, QString::fromLatin1(c.classe), c.d, c.as), QString::fromLatin1(c.cat))
            << "zone " << c.zona << " class " << c.classe << " d " << c.d << " a_s " << c.as;
}

// The table gives each category's zmin. Clamping heights below it to zmin also covers 0 and
// negative heights, where ln(z/z0) would have no finite value.
TEST(CaricoVento, ExposureCoefficientBelowAndAboveZmin)
{
    const struct
    {
        const char *cat;
        float zmin;
    } categorie[] = {{"I", 2}, {"II", 4}, {"III", 5}, {"IV", 8}, {"V", 12}};
    for (const auto &c : categorie) {
        const QString cat = QString::fromLatin1(c.cat);
        // Below zmin (and at 0 or a negative height) ce is that of zmin.
        for (float z : {-1.0f, 0.0f, c.zmin - 0.5f})
            EXPECT_EQ(CoefficienteEsposizione(cat, z, 1), CoefficienteEsposizione(cat, c.zmin, 1)) << c.cat << " " << z;
        // Above zmin it grows with the height.
        EXPECT_GT(CoefficienteEsposizione(cat, c.zmin + 1, 1), CoefficienteEsposizione(cat, c.zmin, 1)) << c.cat;
    }
    // ce(20 m) in category II: 0,19²·ln(400)·(7 + ln(400))
    const double ln = std::log(20 / 0.05);
    // ln 400 = 5,9915, so ce = 0,0361·5,9915·12,9915 = 2,810. An empty category gives 0 rather
    // than a coefficient.
    EXPECT_NEAR(CoefficienteEsposizione(QStringLiteral("II"), 20, 1), 0.19 * 0.19 * ln * (7 + ln), 1e-5);
    EXPECT_EQ(CoefficienteEsposizione(QString(), 20, 1), 0);
}

// A topography coefficient other than 1 scales both logarithms of ce:
// ce = kr²·[ct·ln(z'/z0)]·[7 + ct·ln(z'/z0)].
struct CasoTopografia
{
    const char *categoria;
    float z, ct;
    double ce; // worked out by hand below
};

// googletest calls this overload to print the parameter in a failure message; without it the
// struct would show as raw bytes.
void PrintTo(const CasoTopografia &c, std::ostream *os)
{
    *os << c.categoria << " z " << c.z << " ct " << c.ct;
}

// The fixture holds nothing; it exists so that TEST_P can take CasoTopografia as its parameter
// type.
class CoefficienteTopografia : public testing::TestWithParam<CasoTopografia>
{
};

TEST_P(CoefficienteTopografia, ScalesBothLogarithmsOfTheExposureCoefficient)
{
    const CasoTopografia &c = GetParam();
    EXPECT_NEAR(CoefficienteEsposizione(QString::fromLatin1(c.categoria), c.z, c.ct), c.ce, 1e-5);
}

// The "V" case puts z below zmin, which shows ct is applied after the height has been raised to
// zmin.
INSTANTIATE_TEST_SUITE_P(Casi, CoefficienteTopografia,
                         testing::Values(
                             // ln(10/0,10) = 4,605170; 1,2·4,605170 = 5,526204;
                             // 0,20²·5,526204·(7 + 5,526204) = 0,04·5,526204·12,526204 = 2,768895
                             CasoTopografia{"III", 10, 1.2f, 2.768895},
                             // ln(2/0,01) = 5,298317; 0,8·5,298317 = 4,238654;
                             // 0,17²·4,238654·(7 + 4,238654) = 0,0289·4,238654·11,238654 = 1,376702
                             CasoTopografia{"I", 2, 0.8f, 1.376702},
                             // z 5 m below zmin 12 m: ln(12/0,70) = 2,841582; 1,5·2,841582 = 4,262372;
                             // 0,23²·4,262372·(7 + 4,262372) = 0,0529·4,262372·11,262372 = 2,539434
                             CasoTopografia{"V", 5, 1.5f, 2.539434},
                             // ln(15/0,30) = 3,912023; 0,9·3,912023 = 3,520821;
                             // 0,22²·3,520821·(7 + 3,520821) = 0,0484·3,520821·10,520821 = 1,792829
                             CasoTopografia{"IV", 15, 0.9f, 1.792829}));

// The topography coefficient goes through the whole chain, from box to ce to p. ApplicaVento hands
// its text back as typed, "1,2", not reformatted.
TEST(CaricoVento, TopographyCoefficientFromItsBoxReachesThePressure)
{
    // The design values with ct 1,2: category III, z raised to zmin 5 m.
    // ln(5/0,10) = 3,912023; 1,2·3,912023 = 4,694428;
    // ce = 0,04·4,694428·(7 + 4,694428) = 0,04·4,694428·11,694428 = 2,195946;
    // p = 682,28·2,195946·0,40·1,00 = 599,30 N/m²
    FinestraVento f;
    f.coefficienteTopografia = QStringLiteral("1,2");
    const RisultatoVento r = Calcola_P(f);
    ASSERT_TRUE(r.completo);
    EXPECT_NEAR(r.ce, 2.195946, 1e-5);
    EXPECT_EQ(r.descrizione, QStringLiteral("qr·Ce·Cp·Cd =682,28·2,20·0,40·1,00 = 599,30 N/m²"));
    EXPECT_EQ(r.testoP, QStringLiteral("0,60"));
    EXPECT_EQ(ApplicaVento(r, f.altitudine, 0, 0).coefficienteTopografia, QStringLiteral("1,2"));
}

// Zone 3 class B at the sea has no category (see the table above). The inputs are still valid and
// qr, which needs no category, is shown, but ce and p are not. Applica then refuses with the
// category message as its own.
TEST(CaricoVento, NoCategoryGivesAMessageAndNoPressure)
{
    FinestraVento f;
    f.zona = 3;
    f.classe = QStringLiteral("B");
    f.distanzaMare = QStringLiteral("0");
    const RisultatoVento r = Calcola_P(f);
    EXPECT_TRUE(r.inputValidi());
    EXPECT_FALSE(r.completo);
    EXPECT_TRUE(r.testoCategoria.isEmpty());
    EXPECT_TRUE(r.descrizione.isEmpty());
    EXPECT_TRUE(r.testoP.isEmpty());
    EXPECT_FALSE(r.lineaQr.isEmpty()); // qr still shows
    EXPECT_TRUE(r.erroreCategoria.startsWith(QStringLiteral(
        "Nessuna Categoria di Esposizione per la Classe di Rugosità B a distanza dal mare di 0 km (Zona 3).")))
        << r.erroreCategoria.toStdString();

    const ConsegnaVento c = ApplicaVento(r, f.altitudine, 0, 0);
    EXPECT_TRUE(c.rifiutata);
    EXPECT_EQ(c.messaggio, r.erroreCategoria);
    EXPECT_TRUE(c.caricoVento.isEmpty());
}

// Boxes are checked in the listed order. Spoiling box i and every later one, but none before,
// proves box i is the one named, since a later check cannot override an earlier one. Both an empty
// box and letters count as bad here, unlike the snow altitude, where empty is accepted.
TEST(CaricoVento, InputChecksStopAtTheFirstBadBox)
{
    const struct
    {
        QString FinestraVento::*box;
        const char *messaggio;
    } casi[] = {
        {&FinestraVento::altitudine, "Inserire Altezza sul Livello del Mare con formato numerico corretto"},
        {&FinestraVento::altezzaEdificio, "Inserire Altezza Edificio con formato numerico corretto"},
        {&FinestraVento::distanzaMare, "Inserire Distanza dal Mare con formato numerico corretto"},
        {&FinestraVento::coefficienteTopografia, "Inserire Coefficiente di Topografia con formato numerico corretto"},
        {&FinestraVento::coefficienteDinamico, "Inserire Coefficiente Dinamico con formato numerico corretto"},
        {&FinestraVento::coefficientePressione, "Inserire Coefficiente di Forma con formato numerico corretto"},
    };
    for (const char *cattivo : {"", "abc"}) {
        for (size_t i = 0; i < std::size(casi); ++i) {
            FinestraVento f;
            // This box and every later one are bad: the first is named.
            for (size_t j = i; j < std::size(casi); ++j)
                f.*casi[j].box = QString::fromLatin1(cattivo);
            const RisultatoVento r = Calcola_P(f);
            EXPECT_FALSE(r.inputValidi());
            EXPECT_EQ(r.campoErrato, casi[i].box) << cattivo;
            EXPECT_EQ(r.erroreInput, QString::fromUtf8(casi[i].messaggio));
            EXPECT_TRUE(r.lineaQr.isEmpty() && r.descrizione.isEmpty() && r.testoP.isEmpty() && r.testoQr.isEmpty());
            EXPECT_TRUE(ApplicaVento(r, f.altitudine, 0, 0).rifiutata);
        }
    }
}

// The ranges shown are inclusive. Altitude is 0 to 5000 m, topography and dynamic coefficients 0
// to 10, and the pressure coefficient −10 to 10, so a suction of −0,4 passes. Building height is 0
// to 1000 m and distance 0 to 5000 km. Each accepted case must also give a finite pressure.
TEST(CaricoVento, NumbersOutsideTheirRangeStopTheCalculation)
{
    const struct
    {
        QString FinestraVento::*box;
        const char *testo;
        bool rifiutato; // false: accepted
        const char *messaggio;
    } casi[] = {
        // 1e30 m would give vb and qr beyond any number
        {&FinestraVento::altitudine, "1e30", true,
         "Altezza sul Livello del Mare: valore fuori dai limiti: da 0 a 5000 m."},
        {&FinestraVento::altitudine, "5001", true,
         "Altezza sul Livello del Mare: valore fuori dai limiti: da 0 a 5000 m."},
        {&FinestraVento::altitudine, "1E50", true,
         "Altezza sul Livello del Mare: valore fuori dai limiti: da 0 a 5000 m."},
        {&FinestraVento::altitudine, "-100", true,
         "Altezza sul Livello del Mare: valore fuori dai limiti: da 0 a 5000 m."},
        {&FinestraVento::altitudine, "5000", false, ""},
        {&FinestraVento::coefficienteTopografia, "1e20", true,
         "Coefficiente di Topografia: valore fuori dai limiti: da 0 a 10."},
        {&FinestraVento::coefficienteTopografia, "-1", true,
         "Coefficiente di Topografia: valore fuori dai limiti: da 0 a 10."},
        {&FinestraVento::coefficienteDinamico, "99999", true,
         "Coefficiente Dinamico: valore fuori dai limiti: da 0 a 10."},
        {&FinestraVento::coefficientePressione, "-11", true,
         "Coefficiente di Forma: valore fuori dai limiti: da -10 a 10."},
        {&FinestraVento::coefficientePressione, "-0,4", false, ""}, // suction
        // height and distance within what a building and a site can be
        {&FinestraVento::altezzaEdificio, "1e30", true, "Altezza Edificio: valore fuori dai limiti: da 0 a 1000 m."},
        {&FinestraVento::altezzaEdificio, "1000", false, ""},
        {&FinestraVento::distanzaMare, "-1e30", true, "Distanza dal Mare: valore fuori dai limiti: da 0 a 5000 km."},
        {&FinestraVento::distanzaMare, "0", false, ""}, // the sea
    };
    for (const auto &c : casi) {
        FinestraVento f;
        f.*c.box = QString::fromLatin1(c.testo);
        const RisultatoVento r = Calcola_P(f);
        // Values at the ends of a range are accepted, and the finite check shows they do not
        // overflow vb, qr or p.
        if (!c.rifiutato) {
            EXPECT_TRUE(r.inputValidi()) << c.testo;
            EXPECT_TRUE(std::isfinite(r.p)) << c.testo;
            continue;
        }
        EXPECT_FALSE(r.inputValidi()) << c.testo;
        EXPECT_EQ(r.campoErrato, c.box) << c.testo;
        EXPECT_EQ(r.erroreInput, QString::fromUtf8(c.messaggio)) << c.testo;
        EXPECT_TRUE(r.descrizione.isEmpty() && r.testoP.isEmpty()) << c.testo;
        // "Applica" hands nothing over, and names the fault.
        const ConsegnaVento a = ApplicaVento(r, f.altitudine, 0, 0);
        EXPECT_TRUE(a.rifiutata) << c.testo;
        EXPECT_EQ(a.messaggio, r.erroreInput) << c.testo;
    }
}

// Zone 1 class C at 12,5 km falls in the 10 ≤ d < 30 band, category III. With snow included and
// 750 m stored, the window's 800 m is refused, and the message names the sea-level altitude. A
// stored 0 counts as none, so the same call is accepted and sets Hsl. With snow not included, 750
// m stored is no obstacle.
TEST(CaricoVento, ApplyHandsOverTheCalculation)
{
    FinestraVento f;
    f.zona = 1;
    f.classe = QStringLiteral("C");
    f.altitudine = QStringLiteral("800");
    f.distanzaMare = QStringLiteral("12,5");
    f.altezzaEdificio = QStringLiteral("9");
    const RisultatoVento r = Calcola_P(f);
    ASSERT_TRUE(r.completo);

    // Snow included at 750 m: another altitude is refused.
    ConsegnaVento c = ApplicaVento(r, f.altitudine, 1, 750);
    EXPECT_TRUE(c.rifiutata);
    EXPECT_EQ(c.titolo, QStringLiteral("Errore Altezza Livello Mare"));
    EXPECT_TRUE(c.messaggio.endsWith(QStringLiteral("del Vento.\nHsl(mare) = 750,00")));

    c = ApplicaVento(r, f.altitudine, 1, 0); // no altitude stored yet: accepted
    ASSERT_FALSE(c.rifiutata);
    EXPECT_TRUE(c.impostaHsl);
    EXPECT_EQ(c.Hsl, 800);
    EXPECT_EQ(c.altitudine, QStringLiteral("800"));
    EXPECT_EQ(c.descrizioneVento, r.descrizione);
    EXPECT_EQ(c.caricoVento, r.testoP);
    EXPECT_EQ(c.zonaVento, QStringLiteral("1"));
    EXPECT_EQ(c.classeRugosita, QStringLiteral("C"));
    EXPECT_EQ(c.distanzaMare, QStringLiteral("12,5"));
    EXPECT_EQ(c.altezzaEdificio, QStringLiteral("9"));
    EXPECT_EQ(c.categoriaEsposizione, QStringLiteral("III"));
    // ce and vb are handed over with every digit through TestoNumero, not at the two decimals
    // shown in the window.
    EXPECT_EQ(c.esposizioneVento, Regionale::TestoNumero(r.ce)); // every digit
    EXPECT_EQ(c.coefficienteTopografia, QStringLiteral("1"));
    EXPECT_EQ(c.coefficienteDinamico, QStringLiteral("1"));
    EXPECT_EQ(c.coefficientePressione, QStringLiteral("0,4"));
    EXPECT_EQ(c.velocitaRiferimento, Regionale::TestoNumero(r.vb));
    EXPECT_EQ(ApplicaVento(r, f.altitudine, 0, 750).rifiutata, false);         // snow not included
    EXPECT_TRUE(ApplicaVento(RisultatoVento{}, f.altitudine, 0, 0).rifiutata); // nothing computed
}

// The zone text must be exactly one digit from 1 to 9, with no spaces or decimals. The class must
// be an upper-case letter the table knows; lower case and "E" are rejected, and a rejected class
// has no description. A zone outside the table, such as 10, has an empty region text.
TEST(CaricoVento, BoxTexts)
{
    EXPECT_EQ(ZonaVentoDaTesto("9"), 9);
    for (const char *t : {"0", "10", "", " 4", "4,0"})
        EXPECT_FALSE(ZonaVentoDaTesto(QString::fromLatin1(t))) << t;
    EXPECT_EQ(ClasseDaTesto("B"), QStringLiteral("B"));
    for (const char *t : {"", " ", "E", "b"}) {
        EXPECT_FALSE(ClasseDaTesto(QString::fromLatin1(t))) << t;
        EXPECT_TRUE(DescrizioneClasse(QString::fromLatin1(t)).isEmpty()) << t;
    }
    EXPECT_EQ(DescrizioneClasse("C"),
              QStringLiteral(
                  " Aree con ostacoli diffusi (alberi, case,..); con rugosità non riconducibile alle classi A,B,D"));
    EXPECT_EQ(DidascaliaZonaVento(7), QStringLiteral("ZONA 7 . . . . . . . . . . . . . ."));
    EXPECT_EQ(RegioneZonaVento(8), QStringLiteral("Provincia di trieste"));
    EXPECT_TRUE(RegioneZonaVento(10).isEmpty());
}

} // namespace
