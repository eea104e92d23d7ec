// Write-ups of the strength checks and of the deflections into a rich-text box, at its
// caret, from the data and the results they are given.
#include "ScritturaVerifiche.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "FamiglieProfili.h"
#include "Frecce.h"
#include "ModOrvantoSL.h"
#include "VerificheSLU.h"
#include "platform/Regionale.h"
#include "platform/RichTextBox.h"

using Regionale::Format;
using Regionale::FormatTesto;

namespace {

const QString CourierNew = QStringLiteral("Courier New");
const QString Symbol = QStringLiteral("Symbol");

// A ratio that cannot be formed (its resistance is not above 0), right-aligned like the
// number it stands for.
QString nonSignificativo(const char *allineamento)
{
    return FormatTesto(QStringLiteral("n.s."), QLatin1String(allineamento));
}

// A piece of a body line: size 10 and black, set directly, then the text.
void pezzo(RichTextBox &b, const QString &testo)
{
    b.setSelFontSize(10);
    b.setSelColor(*paletteColor(0));
    b.setSelText(testo);
}

void riga(RichTextBox &b, const QString &testo = QString())
{
    pezzo(b, testo + QLatin1Char('\n'));
}

void stile(RichTextBox &b, const QString &parola, int colore = 0)
{
    ImpostaCarattere(b, CourierNew, 10, parola, colore);
}

void alfa(RichTextBox &b)
{
    b.setSelFontName(Symbol);
    pezzo(b, QStringLiteral("a"));
    b.setSelFontName(CourierNew);
}

bool finito(double v)
{
    return std::isfinite(v);
}

// A number formatted by a pattern; a value that is not finite (the data overflowed the
// calculation) has no number to show and reads "n.s.".
template <class T> QString numero(T valore, const char *formato)
{
    if (!finito(double(valore)))
        return QStringLiteral("n.s.");
    return Format(valore, QLatin1String(formato));
}

// A number formatted by a pattern and right-aligned by a character pattern.
template <class T> QString campo(T valore, const char *formato, const char *allineamento)
{
    return FormatTesto(numero(valore, formato), QLatin1String(allineamento));
}

// A check that cannot be made, said in its place: bold in colour 9 like a failed check,
// then back to the plain body style.
void nonEseguita(RichTextBox &b, const QString &testo)
{
    stile(b, QStringLiteral("Grassetto"), 9);
    b.setSelText(QStringLiteral("        ") + testo + QLatin1Char('\n'));
    stile(b, QStringLiteral("Normale"));
}

// The divisor of a moment line, and the blanks that keep the "=" of the line in its
// column: a whole divisor right-aligned in 3 ("  8", "1,00E+50" past 9999, a longer
// text not cut), one that is not whole with two decimals ("10,29") taking its extra
// width from the blanks.
QString divisoreMomento(double divisore)
{
    const QString testo = divisore < 10000 ? TestoCoefficiente(divisore, QStringLiteral("###0"))
                                           : Format(divisore, QStringLiteral("Scientific"));
    int spazi = 7;
    if (testo.contains(Regionale::SeparatoreDecimale) && !testo.contains(QLatin1Char('E')))
        spazi = std::max(1, spazi - std::max(0, int(testo.size()) - 3));
    return FormatTesto(testo, QStringLiteral("@@@")) + QString(spazi, QLatin1Char(' ')) + QStringLiteral("= ");
}

double radianti(const ModOrvantoSL &p, float gradi)
{
    const double pi = p.PiGreco > 0 ? double(p.PiGreco) : std::numbers::pi;
    return float(pi * gradi / 180.0);
}

struct Etichette
{
    const char *y, *z;
};

Etichette etichetteArea(const QString &categoria)
{
    switch (AreaTaglioFamiglia(FamigliaProfilo(categoria))) {
    case RegolaAreaTaglio::DueAli:
        return {"        Av      = A-2·B·tf        = ", "        Av      = A-H·tw          = "};
    case RegolaAreaTaglio::UnaAla:
        return {"        Av      = A-B·tf          = ", "        Av      = A-H·tw          = "};
    case RegolaAreaTaglio::NoveDecimi:
        return {"        Av      = 0.9·(A-B·tf)    = ", "        Av      = 0.9·(A-H·tw)    = "};
    case RegolaAreaTaglio::Circolare:
        return {"        Av      = 2·A/3.14        = ", "        Av      = 2·A/3.14        = "};
    case RegolaAreaTaglio::Rettangolare:
        return {"        Av      = A·H/(B+H)       = ", "        Av      = A·B/(B+H)       = "};
    case RegolaAreaTaglio::Intera: break;
    }
    return {"        Av      = A               = ", "        Av      = A               = "};
}

// Shear lines of one direction, ending with the check; a resistance not above 0 is a
// failed check with no ratio, and gives false.
bool taglio(RichTextBox &b, const char *asse, const char *componente, double Ved, double Vrd, double Av,
            const char *etichettaArea)
{
    const QString a = QLatin1String(asse);
    riga(b,
         QStringLiteral("        V%1,d    = %2·L / 2        = ").arg(a, QLatin1String(componente))
             + campo(Ved, "###0.00", "@@@@@@@@@@ kN"));
    riga(b, QStringLiteral("        V%1,c,Rd = Av·fyk/V3·gM    = ").arg(a) + campo(Vrd, "###0.00", "@@@@@@@@@@ kN"));
    riga(b, QString::fromUtf8(etichettaArea) + campo(Av, "###0.0000000", "@@@@@@@@@@ mq"));
    if (finito(Vrd) && !(Vrd > 0)) {
        stile(b, QStringLiteral("Grassetto"), 9);
        b.setSelText(QStringLiteral("        V%1,d / V%1,c,Rd            = ").arg(a) + nonSignificativo("@@@@@@@@@")
                     + QStringLiteral(" (V%1,c,Rd <= 0) - NON VERIFICA\n").arg(a));
        return false;
    }
    const double rapporto = std::fabs(Ved) / Vrd;
    if (!finito(Ved) || !finito(Vrd) || !finito(rapporto)) {
        stile(b, QStringLiteral("Grassetto"), 9);
        b.setSelText(QStringLiteral("        V%1,d / V%1,c,Rd            = ").arg(a) + nonSignificativo("@@@@@@@@@")
                     + QStringLiteral("         - NON VERIFICA\n"));
        return false;
    }
    // Judged on the ratio as printed, five decimals.
    const QString r = Format(rapporto, QStringLiteral("###0.00000"));
    const bool ok = Regionale::ToNumber(r).value_or(2) <= 1;
    stile(b, QStringLiteral("Grassetto"), ok ? 0 : 9);
    b.setSelText(QStringLiteral("        V%1,d / V%1,c,Rd            = ").arg(a)
                 + FormatTesto(r, QStringLiteral("@@@@@@@@@"))
                 + (ok ? QStringLiteral(" < 1     - VERIFICA\n") : QStringLiteral(" > 1     - NON VERIFICA\n")));
    return true;
}

// The resistance lines of one axis: reduced-strength lines when the shear is high.
void resistenza(RichTextBox &b, const char *asse, double Ved, double Vrd, double Mrd)
{
    const QString a = QLatin1String(asse);
    if (Vrd > 0 && std::fabs(Ved) > 0.5 * Vrd) {
        riga(b,
             QStringLiteral("         Essendo V%1,ed =").arg(a) + numero(std::fabs(Ved), "##0.00")
                 + QStringLiteral(" > 0.50·V%1,c,Rd =").arg(a) + numero(0.5 * Vrd, "##0.00") + QStringLiteral(" kN"));
        riga(b,
             QStringLiteral(
                 "         la resistenza a flessione si determina assumendo la tensione di snervamento ridotta:"));
        const double rho = std::pow(2.0 * std::fabs(Ved) / Vrd - 1.0, 2);
        riga(b,
             QStringLiteral("            fyk,rid = (1-ro)·fyk   dove ro = (2V%1,ed/V%1,c,Rd -1)² = ").arg(a)
                 + numero(rho, "##0.00"));
        riga(b, QStringLiteral("         Risulta:"));
        if (a == QLatin1String("y"))
            riga(b, QStringLiteral("         My,c,Rd =               ") + campo(Mrd, "###0.00", "@@@@@@@@@@ kNm"));
        else
            riga(b, QStringLiteral("         Mz,c,Rd                 =  ") + campo(Mrd, "###0.00", "@@@@@@@@@@ kNm"));
    } else {
        riga(b,
             QStringLiteral("        M%1,c,Rd = W%1·fyk/gM       = ").arg(a) + campo(Mrd, "###0.00", "@@@@@@@@@@ kNm"));
    }
}

// Bending check line of one axis; judged on the unrounded ratio. A resistance not above
// 0 is a failed check with no ratio, and gives false.
bool verificaMomento(RichTextBox &b, const char *asse, double Med, double Mrd)
{
    if (finito(Mrd) && !(Mrd > 0)) {
        stile(b, QStringLiteral("Grassetto"), 9);
        b.setSelText(QStringLiteral("        M%1,d / M%1,c,Rd            =    ").arg(QLatin1String(asse))
                     + nonSignificativo("@@@@@@@")
                     + QStringLiteral(" (M%1,c,Rd <= 0) - NON VERIFICA\n").arg(QLatin1String(asse)));
        return false;
    }
    const double ratio = std::fabs(Med) / Mrd;
    if (!finito(Med) || !finito(Mrd) || !finito(ratio)) {
        stile(b, QStringLiteral("Grassetto"), 9);
        b.setSelText(QStringLiteral("        M%1,d / M%1,c,Rd            =    ").arg(QLatin1String(asse))
                     + nonSignificativo("@@@@@@@") + QStringLiteral("        - NON VERIFICA\n"));
        return false;
    }
    const bool ok = ratio <= 1;
    stile(b, QStringLiteral("Grassetto"), ok ? 0 : 9);
    b.setSelText(QStringLiteral("        M%1,d / M%1,c,Rd            =    ").arg(QLatin1String(asse))
                 + campo(ratio, "###0.00", "@@@@@@@")
                 + (ok ? QStringLiteral(" < 1    - VERIFICA\n") : QStringLiteral(" > 1    - NON VERIFICA\n")));
    return true;
}

// Deflection write-up pieces.
void testoFreccia(RichTextBox &b, const QString &testo)
{
    ImpostaCarattere(b, CourierNew, 10, QStringLiteral("Normale"), 0);
    b.setSelText(testo);
}

void delta(RichTextBox &b, const QString &dopo)
{
    ImpostaCarattere(b, Symbol, 10, QStringLiteral("Normale"), 0);
    b.setSelText(QStringLiteral("d"));
    testoFreccia(b, dopo);
}

void valoreFreccia(RichTextBox &b, float valore, bool fineRiga)
{
    ImpostaCarattere(b, CourierNew, 10, QStringLiteral("Normale"), 0);
    b.setSelText(campo(valore, "###0.00", "@@@@@ cm") + (fineRiga ? QStringLiteral("\n") : QString()));
}

// A deflection check that cannot be made, on a line of its own in colour 9: "Impossibile
// effettuare verifica di δ2, R2 è pari a zero."
void frecciaNonVerificata(RichTextBox &b, const QString &pedice, const QString &motivo)
{
    ImpostaCarattere(b, CourierNew, 10, QStringLiteral("Normale"), 9);
    b.setSelText(QStringLiteral("        Impossibile effettuare verifica di "));
    ImpostaCarattere(b, Symbol, 10, QStringLiteral("Normale"), 9);
    b.setSelText(QStringLiteral("d"));
    ImpostaCarattere(b, CourierNew, 10, QStringLiteral("Normale"), 9);
    b.setSelText(pedice + QStringLiteral(", ") + motivo + QStringLiteral(".\n"));
    ImpostaCarattere(b, CourierNew, 10, QStringLiteral("Normale"), 0);
}

// The check of a deflection δ<pedice> against L/R (R named `nomeRapporto`); a ratio not
// above 0 sets no limit, and the line after says the check was not made.
void controlloFreccia(RichTextBox &b, float freccia, float rapporto, float Lc, const QString &pedice,
                      const QString &nomeRapporto)
{
    b.setSelFontSize(10);
    b.setSelColor(*paletteColor(0));
    if (!(rapporto > 0)) {
        b.setSelText(QStringLiteral("\n"));
        frecciaNonVerificata(b, pedice,
                             nomeRapporto
                                 + (rapporto == 0 ? QStringLiteral(" è pari a zero")
                                                  : QStringLiteral(" non è un numero positivo")));
        return;
    }
    const float limite = float(double(Lc) / rapporto);
    // A deflection or a limit that is not finite is no check passed.
    const bool ok = finito(limite) && finito(freccia) && limite >= freccia;
    b.setSelText((ok ? QStringLiteral(" < L/") : QStringLiteral(" > L/"))
                 + FormatTesto(finito(rapporto) ? Regionale::TestoNumero(rapporto) : QStringLiteral("n.s."),
                               QStringLiteral("@@@@"))
                 + QStringLiteral("  =") + campo(limite, "###0.00", "@@@@@@@ cm")
                 + (ok ? QStringLiteral("\n") : QString()));
    if (!ok) {
        b.setSelFontSize(10);
        b.setSelColor(*paletteColor(9));
        b.setSelText(QStringLiteral("  - NON VERIFICA\n"));
    }
}

} // namespace

QString TestoCoefficiente(double valore, const QString &formatoIntero)
{
    const QString dueDecimali = Format(valore, QStringLiteral("###0.00"));
    if (!finito(valore) || dueDecimali.endsWith(QStringLiteral(",00")))
        return Format(valore, formatoIntero);
    return dueDecimali;
}

bool ImpostaCarattere(RichTextBox &box, const QString &font, double dimensione, const QString &stile, int colore)
{
    RichTextBox *b = &box;
    b->setSelFontSize(dimensione);
    b->setSelFontName(font);
    const std::optional<QColor> c = paletteColor(colore);
    if (!c)
        return false;
    b->setSelColor(*c);
    if (stile == QLatin1String("Normale")) {
        b->setSelBold(false);
        b->setSelItalic(false);
        b->setSelStrikethrough(false);
        b->setSelUnderline(false);
        b->setSelCharOffset(0);
    } else if (stile == QLatin1String("Grassetto")) {
        b->setSelBold(true);
    } else if (stile == QLatin1String("Corsivo")) {
        b->setSelItalic(true);
    } else if (stile == QLatin1String("Sottolineato")) {
        b->setSelUnderline(true);
    } else if (stile == QLatin1String("SottolineatoGrassetto")) {
        b->setSelBold(true);
        b->setSelUnderline(true);
    } else if (stile == QLatin1String("Apice")) {
        b->setSelCharOffset(45);
    } else if (stile == QLatin1String("Pedice")) {
        b->setSelCharOffset(-40);
    }
    return true;
}

bool ScriviVerificheSLU(const ModOrvantoSL &p, const RisultatiSLU &r, RichTextBox &b)
{
    bool verificabile = true;

    float Q = 0;
    const QVector<float> qd = p.QdCombinazioni.value(1);
    for (int c = 1; c <= p.NumAzioniVar && c < qd.size(); ++c) {
        if (!finito(qd[c])) { // an overflowed combination: no load to show
            Q = std::numeric_limits<float>::quiet_NaN();
            break;
        }
        if (qd[c] > Q)
            Q = qd[c];
    }
    stile(b, QStringLiteral("Normale"));
    riga(b, QStringLiteral("        Carico totale:           Q  = ") + campo(Q, "###0.00", "@@@@@@@@@@ kN/mq"));
    const float q = float(double(Q) * p.InterasseProfili / 100.0);
    riga(b, QStringLiteral("        Carico su 1 trave:       q  = ") + campo(q, "###0.00", "@@@@@@@@@@ kN/ml"));
    riga(b);

    if (p.InclinazioneSolaio != 0) {
        const double angolo = radianti(p, p.InclinazioneSolaio);
        const float qo = float(q * std::sin(angolo));
        const float qv = float(q * std::cos(angolo));
        pezzo(b, QStringLiteral("        Compon. perpen. falda:   qv = q·cos("));
        alfa(b);
        pezzo(b, QStringLiteral(") = ") + campo(qv, "###0.00", "@@@@@@@@@@ kN/ml") + QLatin1Char('\n'));
        pezzo(b, QStringLiteral("        Compon. parall. falda:   qo = q·sen("));
        alfa(b);
        pezzo(b, QStringLiteral(") = ") + campo(qo, "###0.00", "@@@@@@@@@@ kN/ml") + QLatin1Char('\n'));
        riga(b);
    }

    struct Sezione
    {
        const Valore &My, &Mz, &divisore;
        const char *titolo;
        bool momento; // the constraint gives a moment at the section
    };
    // A section is left out only where the constraint gives no moment (the ends of a
    // simply supported beam); a moment that the loads make 0 is still checked, and one
    // that has no divisor is said to be not checked.
    const Sezione sezioni[] = {
        {r.MyEd_Mezzeria, r.MzEd_Mezzeria, p.DivMomentoMezzeria, "VERIFICA FLESSIONE - SEZIONE MEZZERIA", true},
        {r.MyEd_Estremi, r.MzEd_Estremi, p.DivMomentoEstremi, "VERIFICA FLESSIONE - SEZIONE ESTREMITA'",
         Numero(p.TipoVincolo) != 1},
    };
    for (const Sezione &s : sezioni) {
        if (!s.momento)
            continue;
        pezzo(b, QStringLiteral("        "));
        stile(b, QStringLiteral("Sottolineato"));
        riga(b, QLatin1String(s.titolo));
        stile(b, QStringLiteral("Normale"));
        if (Numero(s.divisore) == 0) {
            nonEseguita(b, QStringLiteral("Impossibile effettuare verifica a flessione, divisore pari a zero."));
            verificabile = false;
        } else if (!ScriviVerificaFlessione(p, r, b, Numero(s.My), Numero(s.Mz), Numero(s.divisore))) {
            verificabile = false;
        }
        riga(b);
    }

    pezzo(b, QStringLiteral("        "));
    stile(b, QStringLiteral("Sottolineato"));
    riga(b, QStringLiteral("VERIFICA TAGLIO"));
    stile(b, QStringLiteral("Normale"));
    const Etichette et = etichetteArea(p.CategoriaProfilo);
    if (!taglio(b, "y", "qv", Numero(r.VyEd), Numero(r.VyRd), Numero(r.AvY), et.y))
        verificabile = false;
    riga(b);
    if (p.InclinazioneSolaio != 0) {
        // No style call: these lines keep the bold weight of the check above.
        if (!taglio(b, "z", "qo", Numero(r.VzEd), Numero(r.VzRd), Numero(r.AvZ), et.z))
            verificabile = false;
    }
    riga(b);
    return verificabile;
}

bool ScriviVerificaFlessione(const ModOrvantoSL &p, const RisultatiSLU &r, RichTextBox &b, double My, double Mz,
                             double divisore)
{
    const double VyEd = Numero(r.VyEd), VyRd = Numero(r.VyRd), VzEd = Numero(r.VzEd), VzRd = Numero(r.VzRd);
    const double MyRd = Numero(r.MyRd), MzRd = Numero(r.MzRd);
    bool verificabile = true;

    stile(b, QStringLiteral("Normale"));
    const QString div = divisoreMomento(divisore);
    riga(b, QStringLiteral("        My,d    = qv·L²/") + div + campo(My, "###0.00", "@@@@@@@@@@ kNm"));
    resistenza(b, "y", VyEd, VyRd, MyRd);
    if (!verificaMomento(b, "y", My, MyRd))
        verificabile = false;
    riga(b);

    if (p.InclinazioneSolaio != 0) {
        // No style call: these lines keep the bold weight of the check above.
        riga(b, QStringLiteral("        Mz,d    = qo·L²/") + div + campo(Mz, "###0.00", "@@@@@@@@@@ kNm"));
        resistenza(b, "z", VzEd, VzRd, MzRd);
        if (!verificaMomento(b, "z", Mz, MzRd))
            verificabile = false;
        riga(b);
        riga(b, QStringLiteral("        Verifica Flessione Deviata"));
        const bool rdNonPositiva = (finito(MyRd) && !(MyRd > 0)) || (finito(MzRd) && !(MzRd > 0));
        const double s = std::fabs(My) / MyRd + std::fabs(Mz) / MzRd;
        if (rdNonPositiva || !finito(MyRd) || !finito(MzRd) || !finito(s)) {
            stile(b, QStringLiteral("Grassetto"), 9);
            b.setSelText(QStringLiteral("        My,d / My,c,Rd + Mz,d / Mz,c,Rd = ") + nonSignificativo("@@@@")
                         + (rdNonPositiva ? QStringLiteral(" (M,c,Rd <= 0) - NON VERIFICA\n")
                                          : QStringLiteral("        - NON VERIFICA\n")));
            stile(b, QStringLiteral("Normale"));
            riga(b);
            return false;
        }
        const bool ok = s <= 1;
        stile(b, QStringLiteral("Grassetto"), ok ? 0 : 9);
        b.setSelText(ok ? QStringLiteral("        My,d / My,c,Rd + Mz,d / Mz,c,Rd  = ") + campo(s, "###0.00", "@@@@")
                             + QStringLiteral(" < 1    - VERIFICA\n")
                        : QStringLiteral("        My,d / My,c,Rd + Mz,d / Mz,c,Rd = ") + campo(s, "###0.00", "@@@@")
                             + QStringLiteral(" > 1    - NON VERIFICA\n"));
    }
    stile(b, QStringLiteral("Normale"));
    riga(b);
    return verificabile;
}

void Scrivi_Relazione_Frecce(const ModOrvantoSL &p, const RisultatiFrecce &f, RichTextBox &b)
{
    const float Lc = float(double(p.LuceSolaio) * 100.0);

    if (!f.motivo.isEmpty()) {
        // No deflection could be computed: no figure stands for one, no check passes.
        ImpostaCarattere(b, CourierNew, 10, QStringLiteral("Normale"), 9);
        b.setSelText(QStringLiteral("        Impossibile calcolare le frecce, ") + f.motivo
                     + QStringLiteral(".\n"));
        ImpostaCarattere(b, CourierNew, 10, QStringLiteral("Normale"), 0);
        b.setSelText(QStringLiteral("\n"));
        return;
    }

    testoFreccia(b, QStringLiteral("        Monta Iniziale                       "));
    delta(b, QStringLiteral("c = "));
    valoreFreccia(b, p.MontaIniziale, true);

    testoFreccia(b, QStringLiteral("        Freccia dovuta ai carichi permanenti "));
    delta(b, QStringLiteral("1 = "));
    valoreFreccia(b, f.FrecciaPermanenti, true);

    testoFreccia(b, QStringLiteral("        Freccia dovuta ai carichi variabili  "));
    delta(b, QStringLiteral("2 = "));
    valoreFreccia(b, f.FrecciaVariabili, false);
    controlloFreccia(b, f.FrecciaVariabili, p.RapportoFrecciaVar, Lc, QStringLiteral("2"), QStringLiteral("R2"));

    testoFreccia(b, QStringLiteral("        Freccia totale            "));
    delta(b, QStringLiteral("tot = "));
    delta(b, QStringLiteral("1 + "));
    delta(b, QStringLiteral("2 = "));
    valoreFreccia(b, f.FrecciaTotale, true);

    testoFreccia(b, QStringLiteral("        Freccia massima         "));
    delta(b, QStringLiteral("max = "));
    delta(b, QStringLiteral("tot - "));
    delta(b, QStringLiteral("c = "));
    valoreFreccia(b, f.FrecciaMassima, false);
    controlloFreccia(b, f.FrecciaMassima, p.RapportoFrecciaMax, Lc, QStringLiteral("max"), QStringLiteral("Rmax"));

    b.setSelFontSize(10);
    b.setSelColor(*paletteColor(0));
    b.setSelText(QStringLiteral("\n"));
}
