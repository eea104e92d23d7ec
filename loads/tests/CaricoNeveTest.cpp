// The snow calculation: ground loads of every zone, the shape coefficient, the checks
// of the boxes and the hand-over to the load window.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/CaricoNeve.h"

namespace {

FinestraNeve Finestra(ZonaNeve zona, const QString &as, const QString &mu = QStringLiteral("0,80"))
{
    FinestraNeve f;
    f.zona = zona;
    f.altitudine = as;
    f.coefficienteForma = mu;
    return f;
}

// Expected texts traced: 750/481 = 1,559, squared 2,431, plus 1 gives 3,431, times 0,85 is 2,917,
// shown as 2,92; times μ 0,80 (exposure and thermal 1,00) is 2,333, shown as 2,33. At 150 m zone
// III is still under the 200 m threshold, so qsk stays at its constant 0,60 and qs is 0,80·0,60 =
// 0,48.
TEST(CaricoNeve, WorkedExamples)
{
    const RisultatoNeve ii = Calcola_qs(Finestra(ZonaNeve::II, QStringLiteral("750")));
    ASSERT_TRUE(ii.calcolato());
    EXPECT_EQ(ii.lineaQsk, QStringLiteral("0,85·[1+(750/481)²] = 2,92 kN/mq"));
    EXPECT_EQ(ii.testoQsk, QStringLiteral("2,92"));
    EXPECT_EQ(ii.descrizione, QStringLiteral("0,80·[0,85·[1+(750/481)²]]·1,00·1,00 = 2,33 kN/mq"));
    EXPECT_EQ(ii.testoQs, QStringLiteral("2,33"));

    const RisultatoNeve iii = Calcola_qs(Finestra(ZonaNeve::III, QStringLiteral("150")));
    EXPECT_EQ(iii.lineaQsk, QStringLiteral("0,60 = 0,60 kN/mq"));
    EXPECT_EQ(iii.descrizione, QStringLiteral("0,80·[0,60]·1,00·1,00 = 0,48 kN/mq"));
    EXPECT_EQ(iii.testoQs, QStringLiteral("0,48"));
}

// Each case checks qsk, the formula text and qs = 0,8·qsk, which holds because Finestra leaves μ
// at 0,80 and the description texts show exposure and thermal at 1,00. Traced for 201 m alpine:
// 201/728 = 0,2761, squared 0,07623, 1,07623·1,39 = 1,49596. That is just under the 1,50 constant
// that 200 m still takes, so the load dips slightly as the formula takes over.
TEST(CaricoNeve, EveryZoneAroundTheAltitudeThreshold)
{
    const struct
    {
        ZonaNeve zona;
        const char *as;
        float qsk; // kN/m², worked out by hand from the code's zone formulas
        const char *formula;
    } casi[] = {
        // 200 m still takes the constant; 201 m the formula. Above 200 m the code gives
        // I-A 1,39·[1+(as/728)²], I-M 1,35·[1+(as/602)²], II 0,85·[1+(as/481)²], III 0,51·[1+(as/481)²].
        {ZonaNeve::IAlpina, "200", 1.50f, "1,50"},
        {ZonaNeve::IAlpina, "201", 1.49596f, "1,39·[1+(201/728)²]"},
        {ZonaNeve::IMediterranea, "200", 1.50f, "1,50"},
        {ZonaNeve::IMediterranea, "1000", 5.07512f, "1,35·[1+(1000/602)²]"},
        {ZonaNeve::II, "200", 1.00f, "1,00"},
        {ZonaNeve::II, "201", 0.99843f, "0,85·[1+(201/481)²]"},
        {ZonaNeve::III, "200", 0.60f, "0,60"},
        {ZonaNeve::III, "1500", 5.46978f, "0,51·[1+(1500/481)²]"},
        // 0 and an empty box both give the constant.
        {ZonaNeve::II, "0", 1.00f, "1,00"},
        {ZonaNeve::II, "", 1.00f, "1,00"},
        // a_s inside the formula is rounded to a whole number.
        {ZonaNeve::III, "750,6", 1.75193f, "0,51·[1+(751/481)²]"},
    };
    for (const auto &c : casi) {
        const RisultatoNeve r = Calcola_qs(Finestra(c.zona, QString::fromLatin1(c.as)));
        ASSERT_TRUE(r.calcolato()) << c.as;
        // The 2e-5 tolerance leaves room for single-precision rounding against the hand-worked
        // decimals; the formula text goes out as the failure note so a miss shows which case
        // failed.
        EXPECT_NEAR(r.qsk, c.qsk, 2e-5) << c.formula;
        EXPECT_EQ(r.formulaQsk, QString::fromUtf8(c.formula));
        EXPECT_NEAR(r.qs, 0.8f * c.qsk, 2e-5) << c.formula;
    }
    // 201 m in the alpine zone: 1,496 shown as 1,50.
    EXPECT_EQ(Calcola_qs(Finestra(ZonaNeve::IAlpina, QStringLiteral("201"))).testoQsk, QStringLiteral("1,50"));
}

// Each altitude text is checked twice: once by the check alone, for its verdict and message, and
// once through Calcola_qs. That shows a load comes out only for an empty or valid altitude, and
// any other verdict leaves the result's error equal to the check's message. 0 and 5000 are both
// accepted and 5001 is not, so the range is inclusive at both ends.
TEST(CaricoNeve, AltitudeOutsideTheFormulasGivesItsMessageAndNoLoad)
{
    const struct
    {
        const char *as;
        ControlloAltitudine::Esito esito;
        const char *messaggio;
    } casi[] = {
        {"", ControlloAltitudine::Esito::Vuota, ""},
        {"  ", ControlloAltitudine::Esito::Vuota, ""},
        {"-1", ControlloAltitudine::Esito::Negativa, "Inserire Altezza Livello Mare : valore positivo"},
        {"-", ControlloAltitudine::Esito::NonNumerica, "Inserire Altezza Livello Mare con formato numerico corretto."},
        {"abc", ControlloAltitudine::Esito::NonNumerica,
         "Inserire Altezza Livello Mare con formato numerico corretto."},
        // beyond a single: a well-formed number out of limits, no infinite or NaN load
        {"1E50", ControlloAltitudine::Esito::FuoriIntervallo,
         "Altezza Livello Mare: valore fuori dai limiti: da 0 a 5000 m."},
        {"0", ControlloAltitudine::Esito::Valida, ""},
        {"5000", ControlloAltitudine::Esito::Valida, ""},
        // above the highest site of the country
        {"5001", ControlloAltitudine::Esito::FuoriIntervallo,
         "Altezza Livello Mare: valore fuori dai limiti: da 0 a 5000 m."},
        {"1e30", ControlloAltitudine::Esito::FuoriIntervallo,
         "Altezza Livello Mare: valore fuori dai limiti: da 0 a 5000 m."},
    };
    for (const auto &c : casi) {
        const ControlloAltitudine k = ControllaAltitudineNeve(QString::fromLatin1(c.as));
        EXPECT_EQ(k.esito, c.esito) << c.as;
        EXPECT_EQ(k.messaggio, QString::fromUtf8(c.messaggio)) << c.as;
        // Only the altitude varies; the zone and the other boxes keep their defaults, so the
        // altitude alone decides whether a load is produced.
        const RisultatoNeve r = Calcola_qs(Finestra(ZonaNeve::IAlpina, QString::fromLatin1(c.as)));
        const bool conCarico =
            c.esito == ControlloAltitudine::Esito::Vuota || c.esito == ControlloAltitudine::Esito::Valida;
        EXPECT_EQ(r.calcolato(), conCarico) << c.as;
        if (!conCarico) {
            EXPECT_EQ(r.errore, QString::fromUtf8(c.messaggio));
            EXPECT_TRUE(r.testoQs.isEmpty() && r.descrizione.isEmpty()) << c.as;
        }
    }
}

// The no-parapet column matches μ1 = 0,80 up to 30° and 0,8·(60 − α)/30 between 30° and 60°, with
// 0 from 60° on. At 45° that gives 0,8·15/30 = 0,40, at 40° 0,533, shown as 0,53, at 59° 0,027,
// shown as 0,03, and at 30,5° 0,787, shown as 0,79. An empty or non-numeric slope gives 0,80, like
// 0°.
TEST(CaricoNeve, ShapeCoefficientBySlopeAndParapet)
{
    const struct
    {
        const char *alfa;
        const char *senza; // μ1 without a parapet
        const char *con;   // with a parapet
    } casi[] = {
        {"0", "0,80", "0,80"},
        {"30", "0,80", "0,80"},
        {"30,5", "0,79", "0,80"},
        {"45", "0,40", "0,80"},
        {"40", "0,53", "0,80"},
        {"59", "0,03", "0,80"},
        {"60", "0,00", "0,80"},
        {"75", "0,00", "0,80"},
        {"", "0,80", "0,80"},
        {"abc", "0,80", "0,80"},
        // a negative slope counts by its size
        {"-5", "0,80", "0,80"},
        {"-45", "0,40", "0,80"},
        {"-60", "0,00", "0,80"},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(DeterminaMiu(QString::fromLatin1(c.alfa), false, false).coefficienteForma,
                  QString::fromLatin1(c.senza))
            << c.alfa;
        EXPECT_EQ(DeterminaMiu(QString::fromLatin1(c.alfa), true, true).coefficienteForma, QString::fromLatin1(c.con))
            << c.alfa;
    }
}

// 0,8·0,6·1,1·0,9 = 0,4752, which the description shows rounded to 0,48 next to each factor at two
// decimals.
TEST(CaricoNeve, ExposureAndThermalCoefficientsMultiply)
{
    FinestraNeve f = Finestra(ZonaNeve::III, QStringLiteral("100"), QStringLiteral("0,8"));
    f.esposizione = QStringLiteral("1,1"); // sheltered
    f.coefficienteTermico = QStringLiteral("0,9");
    const RisultatoNeve r = Calcola_qs(f);
    EXPECT_FLOAT_EQ(r.qs, 0.8f * 0.6f * 1.1f * 0.9f);
    EXPECT_EQ(r.descrizione, QStringLiteral("0,80·[0,60]·1,10·0,90 = 0,48 kN/mq"));
    // A blank coefficient counts as 0: qs is 0.
    f.esposizione = QString();
    EXPECT_EQ(Calcola_qs(f).testoQs, QStringLiteral("0,00"));

    // One that is no number, or outside its range, gives no load; "Applica" names it and
    // the box to correct.
    const struct
    {
        QString FinestraNeve::*box;
        const char *testo;
        bool rifiutato; // false: accepted
        const char *messaggio;
    } casi[] = {
        {&FinestraNeve::esposizione, "1e30", true, "Coefficiente di Esposizione: valore fuori dai limiti: da 0 a 10."},
        {&FinestraNeve::coefficienteTermico, "-0,1", true,
         "Coefficiente Termico: valore fuori dai limiti: da 0 a 10."},
        {&FinestraNeve::coefficienteForma, "99999", true,
         "Coefficiente di Forma: valore fuori dai limiti: da 0 a 10."},
        // numbers too large for a single are out of range too, not a coefficient of 0
        {&FinestraNeve::esposizione, "1E50", true, "Coefficiente di Esposizione: valore fuori dai limiti: da 0 a 10."},
        {&FinestraNeve::coefficienteTermico, "-1E50", true,
         "Coefficiente Termico: valore fuori dai limiti: da 0 a 10."},
        {&FinestraNeve::coefficienteForma, "1E39", true, "Coefficiente di Forma: valore fuori dai limiti: da 0 a 10."},
        // letters are no coefficient of 0
        {&FinestraNeve::esposizione, "x", true, "Inserire Coefficiente di Esposizione con formato numerico corretto"},
        {&FinestraNeve::coefficienteTermico, "abc", true,
         "Inserire Coefficiente Termico con formato numerico corretto"},
        {&FinestraNeve::coefficienteForma, "0,5O", true, "Inserire Coefficiente di Forma con formato numerico corretto"},
        {&FinestraNeve::coefficienteForma, "10", false, ""},
        {&FinestraNeve::esposizione, "0", false, ""},
    };
    // Each case starts from a fresh valid window and spoils one box, so the expected message can
    // name only that box. The accepted shape coefficient of 10 and exposure of 0 show that both
    // ends of the 0 to 10 range are allowed.
    for (const auto &c : casi) {
        FinestraNeve g = Finestra(ZonaNeve::III, QStringLiteral("100"), QStringLiteral("0,8"));
        g.*c.box = QString::fromLatin1(c.testo);
        const RisultatoNeve r = Calcola_qs(g);
        EXPECT_EQ(r.calcolato(), !c.rifiutato) << c.testo;
        if (!c.rifiutato)
            continue;
        EXPECT_EQ(r.errore, QString::fromUtf8(c.messaggio)) << c.testo;
        EXPECT_TRUE(r.testoQs.isEmpty() && r.descrizione.isEmpty()) << c.testo;
        // The two zero arguments mean wind not included and no altitude stored, which keeps the
        // altitude agreement check out of play. The refusal must then come from the result's error
        // alone, and the returned pointer-to-member points at the spoiled box.
        const ConsegnaNeve a = ApplicaNeve(g, r, 0, 0);
        EXPECT_TRUE(a.rifiutata) << c.testo;
        EXPECT_EQ(a.messaggio, QString::fromUtf8(c.messaggio)) << c.testo;
        EXPECT_EQ(a.campoDaCorreggere, c.box) << c.testo;
    }
}

// Calcola_qs runs once and the same result is applied three ways. With wind included and 750 m
// stored, the 800 m of the window disagrees and is refused. With wind not included at 750 m, or
// with wind included but nothing stored (0), it goes over and sets Hsl to 800. The two-pitch and
// parapet switches come back as the texts "2" and "1".
TEST(CaricoNeve, ApplyHandsOverOrRefuses)
{
    FinestraNeve f = Finestra(ZonaNeve::IMediterranea, QStringLiteral("800"), QStringLiteral("0,80"));
    f.dueFalde = true;
    f.parapetto = true;
    const RisultatoNeve r = Calcola_qs(f);

    // Wind included at 750 m: a different altitude is refused.
    ConsegnaNeve c = ApplicaNeve(f, r, 1, 750);
    EXPECT_TRUE(c.rifiutata);
    EXPECT_EQ(c.titolo, QStringLiteral("Errore Altezza Livello Mare"));
    EXPECT_TRUE(c.messaggio.endsWith(QStringLiteral("\nHsl(vento) = 750,00")));

    // Without wind, or with no altitude stored yet, it goes over.
    for (float hsl : {750.0f, 0.0f}) {
        c = ApplicaNeve(f, r, hsl == 0 ? 1 : 0, hsl);
        ASSERT_FALSE(c.rifiutata);
        EXPECT_TRUE(c.impostaHsl);
        EXPECT_EQ(c.Hsl, 800);
        EXPECT_EQ(c.zonaNeve, QStringLiteral("Im"));
        EXPECT_EQ(c.descrizioneNeve, r.descrizione);
        EXPECT_EQ(c.caricoNeve, r.testoQs);
        EXPECT_EQ(c.falde, QStringLiteral("2"));
        EXPECT_EQ(c.parapetto, QStringLiteral("1"));
    }
    // The alpine zone is handed over as the code "Ia", one of the two codes ZonaNeveDaCodice maps
    // back to IAlpina.
    EXPECT_EQ(
        ApplicaNeve(Finestra(ZonaNeve::IAlpina, "1"), Calcola_qs(Finestra(ZonaNeve::IAlpina, "1")), 0, 0).zonaNeve,
        QStringLiteral("Ia"));

    // A calculation refused for its altitude hands nothing over.
    f.altitudine = QStringLiteral("-3");
    c = ApplicaNeve(f, Calcola_qs(f), 0, 0);
    EXPECT_TRUE(c.rifiutata);
    EXPECT_EQ(c.messaggio, QStringLiteral("Inserire Altezza Livello Mare : valore positivo"));
    EXPECT_FALSE(c.impostaHsl);
}

// Any code not matched exactly, including an empty one or lower case, falls back to zone III.
TEST(CaricoNeve, ZoneCodes)
{
    EXPECT_EQ(ZonaNeveDaCodice("I"), ZonaNeve::IAlpina);
    EXPECT_EQ(ZonaNeveDaCodice("Ia"), ZonaNeve::IAlpina);
    EXPECT_EQ(ZonaNeveDaCodice("Im"), ZonaNeve::IMediterranea);
    EXPECT_EQ(ZonaNeveDaCodice("II"), ZonaNeve::II);
    EXPECT_EQ(ZonaNeveDaCodice("III"), ZonaNeve::III);
    EXPECT_EQ(ZonaNeveDaCodice("ii"), ZonaNeve::III); // exact comparison
    EXPECT_EQ(ZonaNeveDaCodice(""), ZonaNeve::III);
    EXPECT_EQ(DidascaliaZonaNeve(ZonaNeve::IAlpina), QStringLiteral("ZONA I  - Alpina"));
    EXPECT_TRUE(ProvinceZonaNeve(ZonaNeve::II).contains(QStringLiteral(", L’Aquila, ")));
    EXPECT_TRUE(ProvinceZonaNeve(ZonaNeve::III).endsWith(QStringLiteral("Vibo Valentia, Viterbo")));
}

} // namespace
