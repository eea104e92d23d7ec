// Ultimate-limit-state chapter.
#include <algorithm>

#include "CapitoliRelazione.h"
#include "MotoreVerifica.h"
#include "ScritturaRelazione.h"
#include "core/ModOrvantoSL.h"
#include "platform/Regionale.h"
#include "platform/RichTextBox.h"

namespace {

// A value with "##0.00" right-aligned in `larghezza` places.
QString campo(float valore, int larghezza)
{
    return ScritturaRelazione::campo(valore, QStringLiteral("##0.00"), QString(larghezza, QLatin1Char('@')));
}

// Negative counts become zero blanks. This matters at the end of each combination row, where (4 -
// n)·8 goes below zero for n > 4.
QString spazi(int n)
{
    return QString(std::max(n, 0), QLatin1Char(' '));
}

} // namespace

// Writes the ultimate-limit-state chapter: the combination rule, the Sd < Rd condition, the gamma
// and psi coefficients, and the table of combinations. Then it runs and writes the checks. It
// returns false if the table or the check writing fails; otherwise it returns whether the checks
// were computed.
bool Scrivi_Relazione_VerificheSLU(ScritturaRelazione &w, ModOrvantoSL &lavoro)
{
    const ModOrvantoSL &p = lavoro;
    auto pedice = [&](const QString &t) { w.pedice(t, 8); };
    auto gamma = [&] { w.greca(QLatin1Char('g')); };

    w.titoloCapitolo(QStringLiteral("VERIFICHE  S.L.U."));
    w.riga(QStringLiteral("        La verifica allo S.L.U. viene eseguita sulla base di quanto indicato al"));
    w.riga(QStringLiteral("     punto 4.2.4.1 del D.M. 17/01/2018, adottando combinazioni del tipo:"));
    w.riga();

    w.pezzo(QStringLiteral("                   q"));
    pedice(QStringLiteral("d"));
    w.pezzo(QStringLiteral(" = "));
    gamma();
    pedice(QStringLiteral("g1"));
    w.pezzo(QStringLiteral("·G"));
    pedice(QStringLiteral("1"));
    w.pezzo(QStringLiteral(" +  "));
    gamma();
    pedice(QStringLiteral("g2"));
    w.pezzo(QStringLiteral("·G"));
    pedice(QStringLiteral("2"));
    w.pezzo(QStringLiteral(" +  "));
    gamma();
    pedice(QStringLiteral("q"));
    w.pezzo(QStringLiteral("·[Q"));
    pedice(QStringLiteral("k1"));
    w.pezzo(QStringLiteral(" + "));
    w.greca(QLatin1Char('S'));
    w.pezzo(QStringLiteral("("));
    w.greca(QLatin1Char('y'));
    pedice(QStringLiteral("0i"));
    w.pezzo(QStringLiteral("·Q"));
    pedice(QStringLiteral("ki"));
    w.riga(QStringLiteral(")]         (i=2,n)"));
    w.riga();

    w.riga(QStringLiteral("     e verificando che le tensioni indotte risultino inferiori  alla resistenza"));
    w.riga(QStringLiteral("     di calcolo:"));
    w.pezzo(spazi(35) + QLatin1Char('S'));
    pedice(QStringLiteral("d"));
    w.pezzo(QStringLiteral("  < R"));
    // The line feed goes inside the subscript. pedice then restores size 10 on the baseline for
    // the next line.
    pedice(QStringLiteral("d\n"));
    w.riga();

    // p aliases lavoro, so whatever AzioniVariabili changes in lavoro is what the coefficients and
    // combinations below print.
    MotoreVerifica::AzioniVariabili(lavoro);

    w.sottotitolo(QStringLiteral("Coefficienti Normativi relativi alle Azioni"), true);
    w.riga();
    // A local table of the three gamma coefficients. Each row holds the label, the gamma's
    // subscript and its value, and the loop below writes it as one line.
    const struct
    {
        const char *etichetta, *pedice;
        float valore;
    } coefficienti[] = {
        {"     Coefficiente Azioni Permanenti           :       ", "g1", p.GammaG1},
        {"     Coeff. Azioni Permanenti non strutturali :       ", "g2", p.GammaG2},
        {"     Coefficiente Azioni Variabili            :       ", "q", p.GammaGQ},
    };
    for (const auto &c : coefficienti) {
        w.pezzo(QLatin1String(c.etichetta));
        gamma();
        pedice(QLatin1String(c.pedice));
        w.riga(QStringLiteral(" =  ") + campo(c.valore, 5));
    }
    // Italics are switched on the box directly, around the heading only.
    w.box().setSelItalic(true);
    w.riga(QStringLiteral("     Fattori di Combinazione"));
    w.box().setSelItalic(false);
    // All the psi factors share one line, separated by ";", and the last one ends it. For example,
    // n = 3 writes ψ01, ψ02 and ψ03. If n < 1 nothing is written, and the riga below supplies the
    // line end.
    const int n = p.NumAzioniVar;
    for (int i = 1; i <= n; ++i) {
        w.pezzo(QStringLiteral("     "));
        w.greca(QLatin1Char('y'));
        pedice(QStringLiteral("0") + QString::number(i));
        // The factors are read from index 1. QVector::value gives 0 for a missing index, which
        // prints as 0,00.
        w.pezzo(QStringLiteral(" =  ") + campo(p.Psi0Azioni.value(i), 5)
                + (i < n ? QStringLiteral(";") : QStringLiteral("\n")));
    }
    if (n < 1)
        w.riga();
    w.riga();

    // If the combinations are not written, the chapter stops before the checks are run.
    if (!Scrivi_Relazione_CombinazioniSLU(w, p))
        return false;
    // Checks the data leave without a sound value are still written: they read
    // "NON VERIFICA", and the chapter counts as not complete.
    const bool calcolato = MotoreVerifica::VerificheSLU(lavoro);
    if (!MotoreVerifica::ScriviVerificheSLU(lavoro, w.box()))
        return false;
    w.riga();
    return calcolato;
}

// Writes the table of ultimate-limit-state load combinations, one row per variable action, with
// its qd. It always returns true.
bool Scrivi_Relazione_CombinazioniSLU(ScritturaRelazione &w, const ModOrvantoSL &p)
{
    auto pedice = [&](const QString &t) { w.pedice(t, 8); };
    w.stile(QStringLiteral("Normale"));
    w.pezzo(QStringLiteral("     "));
    w.stile(QStringLiteral("Grassetto"));
    w.riga(QStringLiteral("COMBINAZIONI DI CARICO x S.L.U."));
    w.stile(QStringLiteral("Normale"));
    w.riga();

    w.pezzo(QStringLiteral("     Azioni Permanenti Travi Principali : G"));
    pedice(QStringLiteral("k"));
    w.pezzo(QStringLiteral(" = G"));
    pedice(QStringLiteral("1"));
    w.riga(QStringLiteral(" = ") + campo(p.G1, 6) + QStringLiteral(" kN/mq"));
    w.riga();
    w.pezzo(QStringLiteral("     N° Comb.  Azioni") + spazi(40) + QLatin1Char('q'));
    pedice(QStringLiteral("d"));
    w.riga(QStringLiteral(" (kN/mq)"));
    w.riga(QStringLiteral("     ") + QString(69, QLatin1Char('-')));

    const int n = p.NumAzioniVar;
    // True when any load besides G1 is set. Without such loads, each row holds only γg1·Gk and the
    // psi terms, followed by 33 blanks.
    const bool carichi = p.G2 > 0 || p.Qk1 > 0 || p.Qk2 > 0 || p.CaricoNeve > 0 || p.CaricoVento > 0;
    // Row values are taken by combination number from 1. A missing entry prints as 0,00.
    const QVector<float> qd = p.QdCombinazioni.value(1);
    for (int c = 1; c <= n; ++c) {
        w.pezzo(QStringLiteral("    ")
                + Regionale::FormatTesto(Regionale::Format(double(c), QStringLiteral("#0")), QStringLiteral("@@@"))
                + spazi(6));
        w.greca(QLatin1Char('g'));
        pedice(QStringLiteral("g1"));
        w.pezzo(QStringLiteral("·G"));
        pedice(QStringLiteral("k"));
        if (carichi) {
            w.pezzo(QStringLiteral("+ "));
            w.greca(QLatin1Char('g'));
            pedice(QStringLiteral("g2"));
            w.pezzo(QStringLiteral("·G"));
            pedice(QStringLiteral("2"));
            w.pezzo(QStringLiteral("+ "));
            w.greca(QLatin1Char('g'));
            pedice(QStringLiteral("q"));
            w.pezzo(QStringLiteral("·[Q"));
            // Combination c takes action c as its leading variable load.
            pedice(QStringLiteral("k") + QString::number(c));
            if (n > 1)
                w.pezzo(QStringLiteral("+ "));
        }
        bool primo = true;
        // Adds the psi terms of every other action, joined by "+". For example, with n = 3 and c =
        // 2 this writes ψ01·Qk1+ψ03·Qk3.
        for (int j = 1; j <= n; ++j) {
            if (j == c)
                continue;
            if (!primo)
                w.pezzo(QStringLiteral("+"));
            primo = false;
            w.greca(QLatin1Char('y'));
            pedice(QStringLiteral("0") + QString::number(j));
            w.pezzo(QStringLiteral("·Q"));
            pedice(QStringLiteral("k") + QString::number(j));
        }
        // Each psi term with its "+" takes 8 characters, so (4 - n)·8 blanks line up the qd column
        // for up to four actions. For example, n = 2 gives 16 blanks.
        w.pezzo(carichi ? QStringLiteral("]") + spazi((4 - n) * 8) + QLatin1Char(' ') : spazi(33));
        // qd is right-aligned in seven places.
        w.riga(campo(qd.value(c), 7) + QLatin1Char(' '));
    }
    w.riga();
    return true;
}
