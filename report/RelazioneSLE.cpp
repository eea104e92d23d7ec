// Serviceability chapter.
#include <cfloat>
#include <cmath>

#include "CapitoliRelazione.h"
#include "MotoreVerifica.h"
#include "ScritturaRelazione.h"
#include "core/CalcoloCarichi.h"
#include "core/ModOrvantoSL.h"
#include "core/ScritturaVerifiche.h"
#include "platform/Regionale.h"

namespace {

QString campo(float valore, int larghezza)
{
    return ScritturaRelazione::campo(valore, QStringLiteral("##0.00"), QString(larghezza, QLatin1Char('@')));
}

} // namespace

// Gives the N of the "1/N" term in the semi-fixed deflection formula, where N is 8 times the
// moment divisor.
QString TermineMomentoEstremi(double x)
{
    // For example, x = 12 gives 96. A divisor of 10^50 gives 8·10^50, which is beyond FLT_MAX.
    // Written as !(… <= FLT_MAX), the test also sends NaN to the scientific form.
    const double otto = 8.0 * x;
    // 10^50 stands for "no end moment": its term cannot be held in single precision, and
    // 1/8x is then nothing next to 5/384, so it is shown for what it is.
    if (!(std::fabs(otto) <= FLT_MAX))
        return Regionale::Format(otto, QStringLiteral("Scientific"));
    // A term that is not whole prints with two decimals, so that the printed factor is the
    // one the deflections are computed with.
    const QString coefficiente = TestoCoefficiente(otto, QStringLiteral("####"));
    if (coefficiente.contains(Regionale::SeparatoreDecimale))
        return coefficiente;
    // A whole term is rounded through one decimal, read back and printed without decimals. If the
    // reading fails, 0 is printed.
    const std::optional<double> letto = Regionale::ToNumber(Regionale::Format(otto, QStringLiteral("##0.0")));
    return Regionale::Format(float(letto.value_or(0)), QStringLiteral("####"));
}

// Writes the serviceability chapter: the introduction, the deflection formula chosen by
// TipoVincolo and by the slope, the load lines, and then the deflections. MotoreVerifica::Frecce
// runs on the non-const project, and ScriviFrecce writes its results. The result is whether Frecce
// computed them.
bool Scrivi_Relazione_VerificheSLE(ScritturaRelazione &w, ModOrvantoSL &lavoro)
{
    const ModOrvantoSL &p = lavoro;
    auto delta = [&] { w.greca(QLatin1Char('d')); };

    w.titoloCapitolo(QStringLiteral("VERIFICHE  S.L.E."));
    w.riga(QStringLiteral("        La verifica allo S.L.E. viene eseguita sulla base di quanto indicato al"));
    w.riga(QStringLiteral("     punto 4.2.4.2.1 del D.M. 17/01/2018,  sommando:"));
    w.pezzo(QStringLiteral("     - la deformazione "));
    delta();
    w.riga(QStringLiteral("1 dovuto ai carichi permanenti"));
    w.pezzo(QStringLiteral("     - con la deformazione "));
    delta();
    w.riga(QStringLiteral("2 dovuta ai carichi variabili"));
    w.riga(QStringLiteral("     e sottraendo alla stessa l'eventuale monta iniziale."));

    // A value of 1 means simple support and 2 means fixed ends. Any other value falls into the
    // semi-fixed text and formula.
    const double tipo = Numero(p.TipoVincolo);
    const QString vincolo = tipo == 1 ? QStringLiteral(" (appoggio) ")
        : tipo == 2                   ? QStringLiteral(" (incastro) ")
                                      : QStringLiteral(" (semincastro) ");
    w.riga(QStringLiteral("       Data la condizione di vincolo") + vincolo
           + QStringLiteral(", la deformazione viene calcolata"));
    w.riga(QStringLiteral("     con la formula seguente:"));

    const QString rientro(22, QLatin1Char(' '));
    w.pezzo(rientro);
    // A sloped floor splits the load into qv and qo, bent about Jy and Jz. Each part gets its own
    // delta, and a resultant line follows.
    const bool inclinato = p.InclinazioneSolaio != 0;
    if (tipo == 1 || tipo == 2) {
        // Only simple support carries the factor 5. The fixed-ends case prints q·L^4/(384·E·J).
        const QString cinque = tipo == 1 ? QStringLiteral("5·") : QString();
        delta();
        if (!inclinato) {
            w.riga(QStringLiteral(" = (") + cinque + QStringLiteral("q·L^4)/(384·E·J)"));
        } else {
            w.pezzo(QStringLiteral("v = (") + cinque + QStringLiteral("qv·L^4)/(384·E·Jy)  ;  "));
            delta();
            w.riga(QStringLiteral("o = (") + cinque + QStringLiteral("qo·L^4)/(384·E·Jz)"));
        }
    } else {
        // In the semi-fixed case the formula reads 5/384 minus 1/N, with N taken from
        // DivMomentoEstremi.
        const QString N = TermineMomentoEstremi(Numero(p.DivMomentoEstremi));
        delta();
        if (!inclinato) {
            w.riga(QStringLiteral(" = (5/384 - 1/") + N + QStringLiteral(")·q·L^4/E·J"));
        } else {
            w.pezzo(QStringLiteral("v = (5/384 - 1/") + N + QStringLiteral(")·qv·L^4 / E·Jy    ;  "));
            delta();
            w.riga(QStringLiteral("o =(5/384 - 1/") + N + QStringLiteral(")·qo·L^4 / E·Jz"));
        }
    }
    // The resultant (δv² + δo²)½ is written on its own line at the same 22-blank indent.
    if (inclinato) {
        w.pezzo(rientro);
        delta();
        w.pezzo(QStringLiteral(" = ("));
        delta();
        w.pezzo(QStringLiteral("v²+"));
        delta();
        w.riga(QStringLiteral("o²)½ "));
    }
    w.riga();

    // The load lines come before the check, so the loads are printed even when Frecce fails.
    Scrivi_Relazione_CarichiSLE(w, p);
    // Deflections that cannot be computed are said in the text; the chapter is then not
    // complete.
    const bool calcolate = MotoreVerifica::Frecce(lavoro);
    MotoreVerifica::ScriviFrecce(lavoro, w.box());
    return calcolate;
}

// G1 + G2 and the variable load from CaricoVariabileFrecce are multiplied by InterasseProfili/100
// to give loads per metre. For example, G = 3,50 kN/mq with i = 60 gives qp = 2,10 kN/m.
void Scrivi_Relazione_CarichiSLE(ScritturaRelazione &w, const ModOrvantoSL &p)
{
    auto pedice = [&](const QString &t) { w.pedice(t, 8); };
    const QString sei(6, QLatin1Char(' '));
    const float G = p.G1 + p.G2;
    const float Q = float(CaricoVariabileFrecce(p));
    const float qp = G * p.InterasseProfili / 100;
    const float qv = Q * p.InterasseProfili / 100;

    w.stile(QStringLiteral("Normale"));
    w.pezzo(QStringLiteral("     Carichi Permanenti :      G  = G"));
    pedice(QStringLiteral("1 "));
    // " + G" with the subscript "2 " takes six characters. When G2 is zero, six blanks replace it
    // so that "=" stays in the same column.
    if (p.G2 != 0) {
        w.pezzo(QStringLiteral(" + G"));
        pedice(QStringLiteral("2 "));
    } else {
        w.pezzo(sei);
    }
    w.pezzo(QStringLiteral(" = ") + campo(G, 6) + QStringLiteral(" kN/mq ; ") + QStringLiteral("  q"));
    pedice(QStringLiteral("p "));
    w.riga(QStringLiteral(" = ") + campo(qp, 6) + QStringLiteral(" kN/m"));

    w.stile(QStringLiteral("Normale"));
    w.pezzo(QStringLiteral("     Carichi Variabili  :      Q"));
    pedice(QStringLiteral("k"));
    w.pezzo(QStringLiteral(" = Q"));
    pedice(QStringLiteral("k1"));
    // Qk2 is named only when both variable loads are positive. Otherwise, six blanks replace " +
    // Qk2" so the columns stay aligned.
    if (p.Qk1 > 0 && p.Qk2 > 0) {
        w.pezzo(QStringLiteral(" + Q"));
        pedice(QStringLiteral("k2"));
    } else {
        w.pezzo(sei);
    }
    w.pezzo(QStringLiteral(" = ") + campo(Q, 6) + QStringLiteral(" kN/mq ; ") + QStringLiteral("  q"));
    pedice(QStringLiteral("v "));
    w.riga(QStringLiteral(" = ") + campo(qv, 6) + QStringLiteral(" kN/m"));
    w.riga();
}
