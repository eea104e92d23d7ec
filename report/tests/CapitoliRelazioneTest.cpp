// The report's chapters for the example and for snow, wind and failing checks, figures
// not significant, and golden figures checked by hand.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>

#include "Progetti.h"
#include "TestSupport.h"
#include "core/ModOrvantoSL.h"
#include "platform/RichTextBox.h"
#include "report/ComponiRelazione.h"

using namespace ProgettiRelazione;

namespace {

class CapitoliRelazioneTest : public TestSupport::Sandbox
{
protected:
    // One chapter alone, as the composer writes it.
    QString capitolo(const ModOrvantoSL &p, Capitolo c, EsitoRelazione *esito = nullptr)
    {
        RichTextBox box;
        CapitoliRelazione scelta;
        scelta.imposta(c, true);
        const EsitoRelazione e = ComponiRelazione(p, Testata(), scelta, box);
        if (esito)
            *esito = e;
        return Descrivi(box);
    }
};

const struct
{
    Capitolo capitolo;
    const char *file;
} Capitoli[] = {
    {Capitolo::Frontespizio, "1-frontespizio.txt"},
    {Capitolo::Premessa, "2-premessa.txt"},
    {Capitolo::CaratteristicheGeometriche, "3-geometria.txt"},
    {Capitolo::AnalisiCarichi, "4-carichi.txt"},
    {Capitolo::VerificheSLU, "5-slu.txt"},
    {Capitolo::VerificheSLE, "6-sle.txt"},
};

// The example: a horizontal, simply supported floor with tiles, G2 and a residential load.
TEST_F(CapitoliRelazioneTest, ExampleChapters)
{
    const ModOrvantoSL p = Esempio();
    for (const auto &c : Capitoli) {
        EsitoRelazione esito;
        ConfrontaConAtteso(capitolo(p, c.capitolo, &esito), QStringLiteral("esempio/") + QLatin1String(c.file));
        EXPECT_TRUE(esito.falliti.isEmpty()) << c.file;
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

// Inclined, with long-duration, snow and wind loads, no end moment (10^50) and a span too
// long for its beams: every optional line, the failure colour, the end-moment term.
TEST_F(CapitoliRelazioneTest, SnowWindAndFailingChecks)
{
    const ModOrvantoSL p = ConNeveVentoNonVerificato();
    for (const auto &c : Capitoli) {
        if (c.capitolo == Capitolo::Frontespizio)
            continue;
        EsitoRelazione esito;
        const QString testo = capitolo(p, c.capitolo, &esito);
        ConfrontaConAtteso(testo, QStringLiteral("neve-vento/") + QLatin1String(c.file));
        EXPECT_TRUE(esito.falliti.isEmpty()) << c.file;
        EXPECT_FALSE(testo.contains(
            QRegularExpression(QStringLiteral("\\b(inf|nan)\\b"), QRegularExpression::CaseInsensitiveOption)))
            << c.file;
        EXPECT_FALSE(testo.contains(QStringLiteral("00000000000"))) << c.file;
    }
    EXPECT_TRUE(capitolo(p, Capitolo::VerificheSLE).contains(QStringLiteral("(5/384 - 1/8,00E+50)")));
    EXPECT_TRUE(capitolo(p, Capitolo::VerificheSLU).contains(QStringLiteral("{b c9:")));
}

// A described chapter as plain text, formatting marks left out.
QString TestoSemplice(const QString &descritto)
{
    static const QRegularExpression segni(QStringLiteral("\\{[^{}:]*:|\\}"));
    return QString(descritto).remove(segni);
}

// The number that follows `etichetta` in `descritto` read as plain text (decimal comma);
// NaN when missing.
double NumeroDopo(const QString &descritto, const QString &etichetta)
{
    const QString testo = TestoSemplice(descritto);
    const qsizetype i = testo.indexOf(etichetta);
    if (i < 0)
        return std::nan("");
    static const QRegularExpression numero(QStringLiteral("-?\\d+(,\\d+)?"));
    const QRegularExpressionMatch m = numero.match(testo, i + etichetta.size());
    return m.hasMatch() ? m.captured().replace(QLatin1Char(','), QLatin1Char('.')).toDouble() : std::nan("");
}

// Data that overflow the calculation (a spacing of 1E-45 cm) print "n.s." where a figure
// cannot be computed, never a number.
TEST_F(CapitoliRelazioneTest, FiguresThatCannotBeComputedReadNotSignificant)
{
    ModOrvantoSL p = Esempio();
    p.InterasseProfili = 1e-45f;
    const struct
    {
        Capitolo capitolo;
        const char *figura;
    } casi[] = {{Capitolo::AnalisiCarichi, "G1 =\\s+n\\.s\\. kN/mq"},
                {Capitolo::VerificheSLU, "Q  =\\s+n\\.s\\. kN/mq"}};
    for (const auto &c : casi) {
        const QString testo = TestoSemplice(capitolo(p, c.capitolo));
        EXPECT_TRUE(testo.contains(QRegularExpression(QString::fromUtf8(c.figura)))) << testo.toStdString();
        EXPECT_FALSE(testo.contains(
            QRegularExpression(QStringLiteral("\\b(inf|nan)\\b"), QRegularExpression::CaseInsensitiveOption)));
    }
}

// The steel as the archive names it ("Acciaio S275 - ...") is not called "Acciaio" twice.
TEST_F(CapitoliRelazioneTest, SteelNameInTheSectionHeading)
{
    const struct
    {
        const char *acciaio, *dopoSezione;
    } casi[] = {
        {"S275", ", in Acciaio S275)"}, // a bare grade: the word is added
        {"  Acciaio S275 - laminato a caldo ", ", in Acciaio S275 - laminato a caldo)"}, // trimmed, the word once
        {"ACCIAIO inox", ", in ACCIAIO inox)"},                                          // in any case, spelt as named
        {"Acciaioso", ", in Acciaio Acciaioso)"},                                        // not the word itself
        {"", ", in Acciaio )"}, // nothing between the fixed pieces
    };
    ModOrvantoSL p = Esempio();
    for (const auto &c : casi) {
        p.NomeAcciaio = QString::fromUtf8(c.acciaio);
        EXPECT_TRUE(capitolo(p, Capitolo::CaratteristicheGeometriche)
                        .contains(QStringLiteral("\n     TRAVI PRINCIPALI - (Sezione IPE 200")
                                  + QString::fromUtf8(c.dopoSezione) + QLatin1Char('\n')))
            << c.acciaio;
    }
}

// A section and a steel named as long as the file allows: the heading goes on in
// continuation lines that begin under its text, in the body's plain size, each narrower
// than the page (87 characters), and nothing of the names is lost.
TEST_F(CapitoliRelazioneTest, LongNamesGoOnInContinuationLines)
{
    const ModOrvantoSL p = ConNomiLunghi();
    const QStringList righe = capitolo(p, Capitolo::CaratteristicheGeometriche).split(QLatin1Char('\n'));
    qsizetype i = righe.indexOf(QRegularExpression(QStringLiteral("^     TRAVI PRINCIPALI .*")));
    ASSERT_GE(i, 0);
    QString intestazione = righe[i];
    int continuazioni = 0;
    for (++i; i < righe.size() && !righe[i].startsWith(QStringLiteral("        Altezza")); ++i) {
        // Plain text starting in the column of "TRAVI".
        EXPECT_TRUE(righe[i].contains(QRegularExpression(QStringLiteral("^     [^ {]")))) << righe[i].toStdString();
        intestazione += QLatin1Char(' ') + righe[i].mid(5);
        ++continuazioni;
    }
    EXPECT_EQ(continuazioni, 3); // 291 characters
    EXPECT_EQ(intestazione,
              QStringLiteral("     TRAVI PRINCIPALI - (Sezione ") + p.NomeSezione + QStringLiteral(", in Acciaio ")
                  + p.NomeAcciaio + QLatin1Char(')'));
    for (const QString &r : righe)
        EXPECT_LE(TestoSemplice(r).size(), 87) << r.toStdString();
}

// A few figures of each golden case, worked out by hand here rather than taken from the
// program: the goldens cannot then bless a wrong formula.
TEST_F(CapitoliRelazioneTest, GoldenFiguresAgreeWithHandComputation)
{
    // IPE 200 in S275 at 1,00 m, span 4,50 m: 22,4 kg/m; A 28,5 cm²; B 100, tf 8,5 mm;
    // Wy 194,3 cm³; Jy 1943 cm⁴; E 210 000 N/mm²; γM 1,05. Tiles 6 cm at 8 kN/m³; fill
    // at 16 kN/m³ from the tiles to the top flange: 0,200 - 0,0085 - 0,06 = 0,1315 m.
    const double g1 = 0.224 + 8 * 0.06 + 16 * 0.1315;                                   // 2,808 kN/m²
    const double g2 = 0.56 + 0.40 + 0.30 + 0.40;                                        // 1,66
    const double qd = 1.3 * 2.81 + 1.5 * g2 + 1.5 * 2.0;                                // 9,143 kN/m (G1 as printed)
    const double myd = qd * 4.5 * 4.5 / 8;                                              // 23,14 kNm
    const double myrd = 194.3e-6 * 275e3 / 1.05;                                        // 50,89 kNm
    const double vrd = (28.5 - 2 * 10 * 0.85) * 1e-4 * 275e3 / (std::sqrt(3.0) * 1.05); // 173,9 kN
    const auto freccia = [](double q) { return 5 * q * std::pow(4500.0, 4) / (384 * 210000 * 1943e4) / 10; };
    const ModOrvantoSL p = Esempio();
    const QString carichi = capitolo(p, Capitolo::AnalisiCarichi);
    const QString slu = capitolo(p, Capitolo::VerificheSLU);
    const QString sle = capitolo(p, Capitolo::VerificheSLE);
    EXPECT_NEAR(NumeroDopo(carichi, QStringLiteral("G1 =")), g1, 0.006);
    EXPECT_NEAR(NumeroDopo(carichi, QStringLiteral("G2 =")), g2, 0.006);
    EXPECT_NEAR(NumeroDopo(slu, QStringLiteral("Q  =")), qd, 0.006);
    EXPECT_NEAR(NumeroDopo(slu, QStringLiteral("qv·L²/  8       =")), myd, 0.006);
    EXPECT_NEAR(NumeroDopo(slu, QStringLiteral("Wy·fyk/gM       =")), myrd, 0.006);
    EXPECT_NEAR(NumeroDopo(slu, QStringLiteral("My,d / My,c,Rd            =")), myd / myrd, 0.006);
    EXPECT_NEAR(NumeroDopo(slu, QStringLiteral("Av·fyk/V3·gM    =")), vrd, 0.006);
    EXPECT_NEAR(NumeroDopo(sle, QStringLiteral("permanenti d1 =")), freccia(1.66 + 2.81), 0.006);
    EXPECT_NEAR(NumeroDopo(sle, QStringLiteral("variabili  d2 =")), freccia(2.0), 0.006);

    // Inclined 15°, span 7,50 m, snow 3,20, wind 0,62, long-lasting 0,75 kN/m²: the third
    // combination leads, snow first: 1,3·2,81 + 1,5·1,66 + 1,5·(3,20 + 0,7·2,00 + 0,7·0,75 + 0,6·0,62).
    const ModOrvantoSL n = ConNeveVentoNonVerificato();
    const double qdn = 1.3 * 2.81 + 1.5 * 1.66 + 1.5 * (3.2 + 0.7 * 2.0 + 0.7 * 0.75 + 0.6 * 0.62); // 14,39
    const double cos15 = std::cos(15 * M_PI / 180), sin15 = std::sin(15 * M_PI / 180);
    // Permanent deflection across and along the slope, Jz 142,4 cm⁴, combined.
    const double k = 5.0 / 384 * 4.47 * std::pow(7500.0, 4) / 210000 / 10;
    const double d1 = std::hypot(k * cos15 / 1943e4, k * sin15 / 142.4e4); // 16,5 cm
    const QString slun = capitolo(n, Capitolo::VerificheSLU);
    EXPECT_NEAR(NumeroDopo(slun, QStringLiteral("Q  =")), qdn, 0.006);
    EXPECT_NEAR(NumeroDopo(slun, QStringLiteral("qv = q·cos(a) =")), qdn * cos15, 0.01);
    EXPECT_NEAR(NumeroDopo(slun, QStringLiteral("qo = q·sen(a) =")), qdn * sin15, 0.01);
    EXPECT_NEAR(NumeroDopo(capitolo(n, Capitolo::VerificheSLE), QStringLiteral("permanenti d1 =")), d1, 0.02);
}

} // namespace
