// The printed formulas of the checks give the printed results (a divisor that is not whole
// is printed with two decimals), and every check that cannot be made is said, both in the
// verification window and in the report.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <functional>

#include "FinestreDiProva.h"
#include "Progetti.h"
#include "TestSupport.h"
#include "core/EseguiVerifica.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "platform/RichTextBox.h"
#include "report/ComponiRelazione.h"

using namespace ProgettiRelazione;
using namespace Qt::Literals::StringLiterals;

namespace {

// A number in Italian notation ("10,29", "-3,5") as a double; NaN when it is not one.
double LeggiNumero(const QString &testo)
{
    bool ok = false;
    const double v = QString(testo).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : std::nan("");
}

class FormuleVerificheTest : public TestSupport::Sandbox
{
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        finestre.box = &finestra;
    }

    // The whole report of `p` as plain text, and the messages shown while composing it.
    QString relazione(const ModOrvantoSL &p)
    {
        RichTextBox box;
        prompts.messaggi.clear();
        ComponiRelazione(p, Testata(), CapitoliRelazione::tutti(), box);
        QString testo = box.text();
        for (const auto &m : prompts.messaggi)
            testo += QStringLiteral("\n[messaggio] ") + m.testo;
        return testo;
    }

    // The verification run on `p`: the window's text, and the messages it showed.
    QString verifica(const ModOrvantoSL &p)
    {
        Prog = p;
        finestra.clear();
        prompts.messaggi.clear();
        EseguiVerifica();
        QString testo = finestra.text();
        for (const auto &m : prompts.messaggi)
            testo += QStringLiteral("\n[messaggio] ") + m.testo;
        return testo;
    }

    RichTextBox finestra;
    TestSupport::FinestreDiProva finestre;
    SostituzioneFinestre sostituzione{finestre};
};

// The n-th line (0-based) of `testo` holding `etichetta`, or an empty text.
QString Riga(const QString &testo, const QString &etichetta, int n)
{
    for (const QString &r : testo.split(QLatin1Char('\n')))
        if (r.contains(etichetta) && n-- == 0)
            return r;
    return QString();
}

// Every formula line that prints a coefficient: the moment divisors of the bending checks
// (y and z, midspan and ends, written by the engine's write-up into the report as into the
// window) and the 8x of the deflection factor of the serviceability chapter. For each, the
// coefficient as printed, the result worked out by hand from the exact coefficient, and the
// same from the printed one: the printed formula must give the printed result.
TEST_F(FormuleVerificheTest, PrintedFormulaGivesPrintedResult)
{
    // The example (IPE 200, S275, 1 m apart): G1 = 0,224 + 8·0,06 + 16·0,1315 kN/m².
    const double g1 = 0.224 + 8 * 0.06 + 16 * 0.1315;
    const double iy = 1943, iz = 142.4, E = 2.1e7; // cm⁴, N/cm²

    // Semi-fixed with x = 36 on a floor inclined 10°: the midspan divisor is 8·36/28.
    ModOrvantoSL semi = Esempio();
    semi.TipoVincolo = ValoreInt16(3);
    semi.DivMomentoEstremi = ValoreDouble(36);
    semi.DivMomentoMezzeria = ValoreDouble(8.0 * 36 / 28);
    semi.InclinazioneSolaio = 10;
    const double a = 10 * M_PI / 180, L = 4.5;
    const double Qs = 1.3 * g1 + 1.5 * 1.66 + 1.5 * 2.0; // kN/m on a beam 1 m apart
    const double Gs = g1 + 1.66;

    // Imposed moments x = 10,55 (ends) and y = 13,3 (midspan) on a horizontal 7,5 m span
    // with G2 = 20 kN/m², so that the deflection shows the factor to a few per mille.
    ModOrvantoSL imposti = Esempio();
    imposti.TipoVincolo = ValoreInt16(4);
    imposti.DivMomentoEstremi = ValoreDouble(10.55);
    imposti.DivMomentoMezzeria = ValoreDouble(13.3);
    imposti.LuceSolaio = 7.5f;
    imposti.G2 = 20;
    const double Li = 7.5;
    const double Qi = 1.3 * g1 + 1.5 * 20 + 1.5 * 2.0;
    const double Gi = g1 + 20;

    // Deflection (cm) of G (kN/m) with the factor 5/384 - 1/N, span Lm (m), slope s.
    const auto freccia = [&](double N, double G, double Lm, double s) {
        const double k = 5.0 / 384 - 1.0 / N;
        const double base = k * G * 10 * std::pow(Lm * 100, 4) / E;
        return std::hypot(base * std::cos(s) / iy, base * std::sin(s) / iz);
    };

    const QString sluSemi = relazione(semi), sluImposti = relazione(imposti);
    const struct
    {
        const char *riga;
        const QString &testo;
        const char *etichetta; // what stands before the coefficient
        int occorrenza;        // 0 midspan, 1 ends
        const char *coefficiente;
        std::function<double(double)> risultato; // worked out from a coefficient
        const char *dopo;                        // what stands before the printed result
    } casi[] = {
        {"My mezzeria, semincastro 36", sluSemi, "My,d    = qv·L²/", 0, "10,29",
         [&](double x) { return Qs * std::cos(a) * L * L / x; }, "= "},
        {"Mz mezzeria, semincastro 36", sluSemi, "Mz,d    = qo·L²/", 0, "10,29",
         [&](double x) { return Qs * std::sin(a) * L * L / x; }, "= "},
        {"My estremi, semincastro 36", sluSemi, "My,d    = qv·L²/", 1, "36",
         [&](double x) { return Qs * std::cos(a) * L * L / x; }, "= "},
        {"Mz estremi, semincastro 36", sluSemi, "Mz,d    = qo·L²/", 1, "36",
         [&](double x) { return Qs * std::sin(a) * L * L / x; }, "= "},
        {"My mezzeria, momenti imposti", sluImposti, "My,d    = qv·L²/", 0, "13,30",
         [&](double x) { return Qi * Li * Li / x; }, "= "},
        {"My estremi, momenti imposti", sluImposti, "My,d    = qv·L²/", 1, "10,55",
         [&](double x) { return Qi * Li * Li / x; }, "= "},
        {"freccia inclinata, semincastro 36", sluSemi, "v = (5/384 - 1/", 0, "288",
         [&](double N) { return freccia(N, Gs, L, a); }, "permanenti d1 ="},
        {"freccia orizzontale, momenti imposti", sluImposti, " = (5/384 - 1/", 0, "84,40",
         [&](double N) { return freccia(N, Gi, Li, 0); }, "permanenti d1 ="},
    };
    const double esatto[] = {8.0 * 36 / 28, 8.0 * 36 / 28, 36, 36, 13.3, 10.55, 8 * 36, 8 * 10.55};
    int colonnaUguale = -1;
    for (size_t i = 0; i < std::size(casi); ++i) {
        const auto &c = casi[i];
        SCOPED_TRACE(c.riga);
        const QString etichetta = QString::fromUtf8(c.etichetta);
        const QString riga = Riga(c.testo, etichetta, c.occorrenza);
        ASSERT_FALSE(riga.isEmpty()) << c.testo.toStdString();
        const qsizetype inizio = riga.indexOf(etichetta) + etichetta.size();
        const QString coefficiente = riga.mid(inizio).section(QRegularExpression(QStringLiteral("[ )]")), 0, 0,
                                                               QString::SectionSkipEmpty);
        EXPECT_EQ(coefficiente, QString::fromUtf8(c.coefficiente)) << riga.toStdString();

        // The printed result: on the same line for a moment, on the δ1 line for a deflection.
        const bool momento = etichetta.contains(QStringLiteral("L²"));
        const QString dove = momento ? riga : Riga(c.testo, QString::fromUtf8(c.dopo), 0);
        const QString dopo = QString::fromUtf8(c.dopo);
        const double stampato =
            LeggiNumero(dove.mid(dove.lastIndexOf(dopo) + dopo.size()).section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty));
        ASSERT_FALSE(std::isnan(stampato)) << dove.toStdString();
        // The hand value with the exact coefficient, to the printed decimals.
        EXPECT_NEAR(stampato, c.risultato(esatto[i]), 0.006 + 0.002 * std::fabs(stampato)) << dove.toStdString();
        // The same from the printed coefficient, within the rounding of two decimals.
        EXPECT_NEAR(c.risultato(LeggiNumero(coefficiente)), stampato, 0.006 + 0.002 * std::fabs(stampato))
            << "con " << coefficiente.toStdString() << ": " << dove.toStdString();

        // A moment line keeps its "=" in the column of a whole divisor's.
        if (momento) {
            const int colonna = int(riga.indexOf(QLatin1Char('='), inizio));
            if (colonnaUguale < 0)
                colonnaUguale = colonna;
            EXPECT_EQ(colonna, colonnaUguale) << riga.toStdString();
        }
    }

    // The introduction states the divisors of a semi-fixed beam: the same rule, and the
    // midspan term keeps its column whatever the width of the end divisor.
    ModOrvantoSL intero = semi;
    intero.DivMomentoMezzeria = ValoreDouble(8);
    const QString premessa = u"M(0) = M(L) = - Q·L² / "_s, mezzeria = u"M(L/2) = Q·L² / "_s;
    const QString rigaSemi = Riga(sluSemi, premessa, 0), rigaIntero = Riga(relazione(intero), premessa, 0);
    ASSERT_FALSE(rigaSemi.isEmpty());
    ASSERT_FALSE(rigaIntero.isEmpty());
    EXPECT_EQ(rigaSemi.mid(rigaSemi.indexOf(mezzeria) + mezzeria.size()).trimmed(), u"10,29"_s) << rigaSemi.toStdString();
    EXPECT_EQ(rigaIntero.mid(rigaIntero.indexOf(mezzeria) + mezzeria.size()).trimmed(), u"8,0"_s) << rigaIntero.toStdString();
    EXPECT_TRUE(rigaSemi.contains(premessa + u"36,0 "_s)) << rigaSemi.toStdString();
    EXPECT_EQ(rigaSemi.indexOf(mezzeria), rigaIntero.indexOf(mezzeria));
    ModOrvantoSL largo = semi;
    largo.DivMomentoEstremi = ValoreDouble(36.25);
    const QString rigaLargo = Riga(relazione(largo), premessa, 0);
    EXPECT_TRUE(rigaLargo.contains(premessa + u"36,25 "_s)) << rigaLargo.toStdString();
    EXPECT_EQ(rigaLargo.indexOf(mezzeria), rigaIntero.indexOf(mezzeria)) << rigaLargo.toStdString();
}

// Every limit or coefficient whose value 0 leaves a check unmade, with what the window
// (the verification run) and the report say of it. The run refuses some data outright in
// its list of missing input; the report's check chapters then name the same datum in
// place of any check.
TEST_F(FormuleVerificheTest, EveryCheckNotMadeIsSaid)
{
    const QString senzaFrecce = QStringLiteral("Impossibile calcolare le frecce, ");
    const struct
    {
        const char *caso;
        void (*imposta)(ModOrvantoSL &);
        QString finestra, relazione; // what each says
    } casi[] = {
        {"R2 = 0", [](ModOrvantoSL &p) { p.RapportoFrecciaVar = 0; },
         u"        Impossibile effettuare verifica di d2, R2 è pari a zero.\n"_s,
         u"        Impossibile effettuare verifica di d2, R2 è pari a zero.\n"_s},
        {"R2 < 0", [](ModOrvantoSL &p) { p.RapportoFrecciaVar = -300; },
         u"verifica di d2, R2 non è un numero positivo.\n"_s, u"verifica di d2, R2 non è un numero positivo.\n"_s},
        {"Rmax = 0", [](ModOrvantoSL &p) { p.RapportoFrecciaMax = 0; },
         u"Impossibile effettuare verifica allo S.L.E., Rmax è pari a zero.\n"_s,
         u"[messaggio] Impossibile effettuare verifica allo S.L.E., Rmax è pari a zero."_s},
        {"divisore in mezzeria 0", [](ModOrvantoSL &p) { p.DivMomentoMezzeria = ValoreInt16(0); },
         u"Divisore momento in mezzeria (Ipotesi di Vincolo)"_s,
         u"\n     Divisore momento in mezzeria (Ipotesi di Vincolo)\n"_s},
        {"divisore agli estremi 0 (flessione)",
         [](ModOrvantoSL &p) { p.TipoVincolo = ValoreInt16(3), p.DivMomentoEstremi = ValoreInt16(0); },
         u"Divisore momenti agli estremi (Ipotesi di Vincolo)"_s,
         u"\n     Divisore momenti agli estremi (Ipotesi di Vincolo)\n"_s},
        {"divisore agli estremi 0 (frecce)",
         [](ModOrvantoSL &p) { p.TipoVincolo = ValoreInt16(4), p.DivMomentoEstremi = ValoreInt16(0); },
         u"Divisore momenti agli estremi (Ipotesi di Vincolo)"_s,
         u"\n     Divisore momenti agli estremi (Ipotesi di Vincolo)\n"_s},
        // A constraint type the file may hold but no window sets: no deflection factor.
        {"tipo di vincolo 7",
         [](ModOrvantoSL &p) { p.TipoVincolo = ValoreInt16(7), p.DivMomentoEstremi = ValoreInt16(12); },
         senzaFrecce + u"tipo di vincolo non previsto.\n"_s, senzaFrecce + u"tipo di vincolo non previsto.\n"_s},
        {"modulo elastico 0", [](ModOrvantoSL &p) { p.ModuloElastico = 0; },
         u"Modulo Elastico Travi principali"_s, u"\n     Modulo Elastico Travi principali\n"_s},
        {"Iy 0", [](ModOrvantoSL &p) { p.InerziaY = 0; }, u"Momento d'Inerzia: Iy travi principali"_s,
         u"\n     Momento d'Inerzia: Iy travi principali\n"_s},
        {"Iz 0, solaio inclinato", [](ModOrvantoSL &p) { p.InclinazioneSolaio = 10, p.InerziaZ = 0; },
         u"Momento d'Inerzia: Iz travi principali"_s, u"\n     Momento d'Inerzia: Iz travi principali\n"_s},
        // Partial factors of 0 (the file may hold them): no load, yet the bending checks are
        // made and shown, not left out.
        {"coefficienti parziali 0", [](ModOrvantoSL &p) { p.GammaG1 = p.GammaG2 = p.GammaGQ = 0; },
         u"SEZIONE MEZZERIA\n        My,d    = qv·L²/  8       =       0,00 kNm\n"_s,
         u"SEZIONE MEZZERIA\n        My,d    = qv·L²/  8       =       0,00 kNm\n"_s},
        {"gammaM 0", [](ModOrvantoSL &p) { p.GammaM = 0; }, u"Coefficiente parziale acciaio GammaM"_s,
         u"\n     Coefficiente parziale acciaio GammaM\n"_s},
        {"fyk 0", [](ModOrvantoSL &p) { p.Fyk = 0; }, u"Resistenza Snervamento Travi principali"_s,
         u"\n     Resistenza Snervamento Travi principali\n"_s},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        ModOrvantoSL p = Esempio();
        c.imposta(p);
        const QString finestra = verifica(p);
        EXPECT_TRUE(finestra.contains(c.finestra)) << finestra.toStdString();
        const QString testo = relazione(p);
        EXPECT_TRUE(testo.contains(c.relazione)) << testo.toStdString();
    }
}

} // namespace
