#include "ScritturaVerifiche.h"

#include <cmath>
#include <numbers>

#include "ModOrvantoSL.h"
#include "platform/Regionale.h"
#include "platform/RichTextBox.h"

using Regionale::Format;
using Regionale::FormatTesto;

namespace {

const QString CourierNew = QStringLiteral("Courier New");
const QString Symbol = QStringLiteral("Symbol");

RichTextBox *box()
{
    return Prog.RtfRelazione;
}

// A piece of a body line: size 10 and black, set directly, then the text.
void pezzo(const QString &testo)
{
    box()->setSelFontSize(10);
    box()->setSelColor(*paletteColor(0));
    box()->setSelText(testo);
}

void riga(const QString &testo = QString())
{
    pezzo(testo + QLatin1Char('\n'));
}

void stile(const QString &parola, int colore = 0)
{
    ImpostaCarattere(CourierNew, 10, parola, colore);
}

void alfa()
{
    box()->setSelFontName(Symbol);
    pezzo(QStringLiteral("a"));
    box()->setSelFontName(CourierNew);
}

// A number formatted by a pattern and right-aligned by a character pattern.
template <class T>
QString campo(T valore, const char *formato, const char *allineamento)
{
    return FormatTesto(Format(valore, QLatin1String(formato)), QLatin1String(allineamento));
}

double radianti(float gradi)
{
    const double pi = Prog.PiGreco > 0 ? double(Prog.PiGreco) : std::numbers::pi;
    return float(pi * gradi / 180.0);
}

struct Etichette
{
    const char *y, *z;
};

Etichette etichetteArea(const QString &categoria)
{
    auto in = [&](std::initializer_list<const char *> chiavi) {
        QString f = categoria.left(3);
        while (f.startsWith(QLatin1Char(' ')))
            f.remove(0, 1);
        while (f.endsWith(QLatin1Char(' ')))
            f.chop(1);
        for (const char *k : chiavi)
            if (f == QLatin1String(k))
                return true;
        return false;
    };
    if (in({"IPN", "IPE", "HE", "U", "2U"}))
        return {"        Av      = A-2·B·tf        = ", "        Av      = A-H·tw          = "};
    if (in({"LU", "LV"}))
        return {"        Av      = A-B·tf          = ", "        Av      = A-H·tw          = "};
    if (in({"T", "2LU", "2LV"}))
        return {"        Av      = 0.9·(A-B·tf)    = ", "        Av      = 0.9·(A-H·tw)    = "};
    if (in({"PCC"}))
        return {"        Av      = 2·A/3.14        = ", "        Av      = 2·A/3.14        = "};
    if (in({"PCQ", "PCR"}))
        return {"        Av      = A·H/(B+H)       = ", "        Av      = A·B/(B+H)       = "};
    return {"        Av      = A               = ", "        Av      = A               = "};
}

// Shear lines of one direction, ending with the check; false (check not written) when
// the resistance is not above 0.
bool taglio(const char *asse, const char *componente, double Ved, double Vrd, double Av, const char *etichettaArea)
{
    const QString a = QLatin1String(asse);
    riga(QStringLiteral("        V%1,d    = %2·L / 2        = ").arg(a, QLatin1String(componente)) +
         campo(Ved, "###0.00", "@@@@@@@@@@ kN"));
    riga(QStringLiteral("        V%1,c,Rd = Av·fyk/V3·gM    = ").arg(a) + campo(Vrd, "###0.00", "@@@@@@@@@@ kN"));
    riga(QString::fromUtf8(etichettaArea) + campo(Av, "###0.0000000", "@@@@@@@@@@ mq"));
    if (!(Vrd > 0))
        return false;
    // Judged on the ratio as printed, five decimals.
    const QString r = Format(std::fabs(Ved) / Vrd, QStringLiteral("###0.00000"));
    const bool ok = Regionale::ToNumber(r).value_or(2) <= 1;
    stile(QStringLiteral("Grassetto"), ok ? 0 : 9);
    box()->setSelText(QStringLiteral("        V%1,d / V%1,c,Rd            = ").arg(a) + FormatTesto(r, QStringLiteral("@@@@@@@@@")) +
                      (ok ? QStringLiteral(" < 1     - VERIFICA\n") : QStringLiteral(" > 1     - NON VERIFICA\n")));
    return true;
}

// The resistance lines of one axis: reduced-strength lines when the shear is high.
void resistenza(const char *asse, double Ved, double Vrd, double Mrd)
{
    const QString a = QLatin1String(asse);
    if (Vrd > 0 && std::fabs(Ved) > 0.5 * Vrd) {
        riga(QStringLiteral("         Essendo V%1,ed =").arg(a) + Format(std::fabs(Ved), QStringLiteral("##0.00")) +
             QStringLiteral(" > 0.50·V%1,c,Rd =").arg(a) + Format(0.5 * Vrd, QStringLiteral("##0.00")) +
             QStringLiteral(" kN"));
        riga(QStringLiteral("         la resistenza a flessione si determina assumendo la tensione di snervamento ridotta:"));
        const double rho = std::pow(2.0 * std::fabs(Ved) / Vrd - 1.0, 2);
        riga(QStringLiteral("            fyk,rid = (1-ro)·fyk   dove ro = (2V%1,ed/V%1,c,Rd -1)² = ").arg(a) +
             Format(rho, QStringLiteral("##0.00")));
        riga(QStringLiteral("         Risulta:"));
        if (a == QLatin1String("y"))
            riga(QStringLiteral("         My,c,Rd =               ") + campo(Mrd, "###0.00", "@@@@@@@@@@ kNm"));
        else
            riga(QStringLiteral("         Mz,c,Rd                 =  ") + campo(Mrd, "###0.00", "@@@@@@@@@@ kNm"));
    } else {
        riga(QStringLiteral("        M%1,c,Rd = W%1·fyk/gM       = ").arg(a) + campo(Mrd, "###0.00", "@@@@@@@@@@ kNm"));
    }
}

// Bending check line of one axis; judged on the unrounded ratio.
void verificaMomento(const char *asse, double ratio)
{
    const bool ok = ratio <= 1;
    stile(QStringLiteral("Grassetto"), ok ? 0 : 9);
    box()->setSelText(QStringLiteral("        M%1,d / M%1,c,Rd            =    ").arg(QLatin1String(asse)) +
                      campo(ratio, "###0.00", "@@@@@@@") +
                      (ok ? QStringLiteral(" < 1    - VERIFICA\n") : QStringLiteral(" > 1    - NON VERIFICA\n")));
}

// Deflection write-up pieces.
void testoFreccia(const QString &testo)
{
    ImpostaCarattere(CourierNew, 10, QStringLiteral("Normale"), 0);
    box()->setSelText(testo);
}

void delta(const QString &dopo)
{
    ImpostaCarattere(Symbol, 10, QStringLiteral("Normale"), 0);
    box()->setSelText(QStringLiteral("d"));
    testoFreccia(dopo);
}

void valoreFreccia(float valore, bool fineRiga)
{
    ImpostaCarattere(CourierNew, 10, QStringLiteral("Normale"), 0);
    box()->setSelText(campo(valore, "###0.00", "@@@@@ cm") + (fineRiga ? QStringLiteral("\n") : QString()));
}

// The check of a deflection against L/R; no check when R is not above 0.
void controlloFreccia(float freccia, float rapporto, float Lc)
{
    box()->setSelFontSize(10);
    box()->setSelColor(*paletteColor(0));
    if (!(rapporto > 0)) {
        box()->setSelText(QStringLiteral("\n"));
        return;
    }
    const float limite = float(double(Lc) / rapporto);
    const bool ok = limite >= freccia;
    box()->setSelText((ok ? QStringLiteral(" < L/") : QStringLiteral(" > L/")) +
                      FormatTesto(Regionale::TestoNumero(rapporto), QStringLiteral("@@@@")) + QStringLiteral("  =") +
                      campo(limite, "###0.00", "@@@@@@@ cm") + (ok ? QStringLiteral("\n") : QString()));
    if (!ok) {
        box()->setSelFontSize(10);
        box()->setSelColor(*paletteColor(9));
        box()->setSelText(QStringLiteral("  - NON VERIFICA\n"));
    }
}

} // namespace

bool ImpostaCarattere(const QString &font, double dimensione, const QString &stile, int colore)
{
    RichTextBox *b = box();
    if (!b)
        return false;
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

bool ScriviVerificheSLU()
{
    const ModOrvantoSL &p = Prog;
    if (!box())
        return false;

    float Q = 0;
    const QVector<float> qd = p.QdCombinazioni.value(1);
    for (int c = 1; c <= p.NumAzioniVar && c < qd.size(); ++c)
        if (qd[c] > Q)
            Q = qd[c];
    stile(QStringLiteral("Normale"));
    riga(QStringLiteral("        Carico totale:           Q  = ") + campo(Q, "###0.00", "@@@@@@@@@@ kN/mq"));
    const float q = float(double(Q) * p.InterasseProfili / 100.0);
    riga(QStringLiteral("        Carico su 1 trave:       q  = ") + campo(q, "###0.00", "@@@@@@@@@@ kN/ml"));
    riga();

    if (p.InclinazioneSolaio != 0) {
        const double angolo = radianti(p.InclinazioneSolaio);
        const float qo = float(q * std::sin(angolo));
        const float qv = float(q * std::cos(angolo));
        pezzo(QStringLiteral("        Compon. perpen. falda:   qv = q·cos("));
        alfa();
        pezzo(QStringLiteral(") = ") + campo(qv, "###0.00", "@@@@@@@@@@ kN/ml") + QLatin1Char('\n'));
        pezzo(QStringLiteral("        Compon. parall. falda:   qo = q·sen("));
        alfa();
        pezzo(QStringLiteral(") = ") + campo(qo, "###0.00", "@@@@@@@@@@ kN/ml") + QLatin1Char('\n'));
        riga();
    }

    struct Sezione
    {
        const Valore &My, &Mz, &divisore;
        const char *titolo;
    };
    const Sezione sezioni[] = {
        {p.MyEd_Mezzeria, p.MzEd_Mezzeria, p.DivMomentoMezzeria, "VERIFICA FLESSIONE - SEZIONE MEZZERIA"},
        {p.MyEd_Estremi, p.MzEd_Estremi, p.DivMomentoEstremi, "VERIFICA FLESSIONE - SEZIONE ESTREMITA'"},
    };
    for (const Sezione &s : sezioni) {
        if (Numero(s.My) == 0 && Numero(s.Mz) == 0)
            continue;
        pezzo(QStringLiteral("        "));
        stile(QStringLiteral("Sottolineato"));
        riga(QLatin1String(s.titolo));
        stile(QStringLiteral("Normale"));
        if (!ScriviVerificaFlessione(Numero(s.My), Numero(s.Mz), Numero(s.divisore)))
            return false;
        riga();
    }

    pezzo(QStringLiteral("        "));
    stile(QStringLiteral("Sottolineato"));
    riga(QStringLiteral("VERIFICA TAGLIO"));
    stile(QStringLiteral("Normale"));
    const Etichette et = etichetteArea(p.CategoriaProfilo);
    if (!taglio("y", "qv", Numero(p.VyEd), Numero(p.VyRd), Numero(p.AvY), et.y))
        return false;
    riga();
    if (p.InclinazioneSolaio != 0) {
        // No style call: these lines keep the bold weight of the check above.
        if (!taglio("z", "qo", Numero(p.VzEd), Numero(p.VzRd), Numero(p.AvZ), et.z))
            return false;
    }
    riga();
    return true;
}

bool ScriviVerificaFlessione(double My, double Mz, double divisore)
{
    const ModOrvantoSL &p = Prog;
    if (!box())
        return false;
    const double VyEd = Numero(p.VyEd), VyRd = Numero(p.VyRd), VzEd = Numero(p.VzEd), VzRd = Numero(p.VzRd);
    const double MyRd = Numero(p.MyRd), MzRd = Numero(p.MzRd);

    stile(QStringLiteral("Normale"));
    const QString div = FormatTesto(
        Format(divisore, divisore < 10000 ? QStringLiteral("###0") : QStringLiteral("Scientific")), QStringLiteral("@@@"));
    riga(QStringLiteral("        My,d    = qv·L²/") + div + QStringLiteral("       = ") +
         campo(My, "###0.00", "@@@@@@@@@@ kNm"));
    resistenza("y", VyEd, VyRd, MyRd);
    if (!(MyRd > 0))
        return false;
    verificaMomento("y", std::fabs(My) / MyRd);
    riga();

    if (p.InclinazioneSolaio != 0) {
        // No style call: these lines keep the bold weight of the check above.
        riga(QStringLiteral("        Mz,d    = qo·L²/") + div + QStringLiteral("       = ") +
             campo(Mz, "###0.00", "@@@@@@@@@@ kNm"));
        resistenza("z", VzEd, VzRd, MzRd);
        if (!(MzRd > 0))
            return false;
        verificaMomento("z", std::fabs(Mz) / MzRd);
        riga();
        riga(QStringLiteral("        Verifica Flessione Deviata"));
        const double s = std::fabs(My) / MyRd + std::fabs(Mz) / MzRd;
        const bool ok = s <= 1;
        stile(QStringLiteral("Grassetto"), ok ? 0 : 9);
        box()->setSelText(ok ? QStringLiteral("        My,d / My,c,Rd + Mz,d / Mz,c,Rd  = ") + campo(s, "###0.00", "@@@@") +
                                   QStringLiteral(" < 1    - VERIFICA\n")
                             : QStringLiteral("        My,d / My,c,Rd + Mz,d / Mz,c,Rd = ") + campo(s, "###0.00", "@@@@") +
                                   QStringLiteral(" > 1    - NON VERIFICA\n"));
    }
    stile(QStringLiteral("Normale"));
    riga();
    return true;
}

void Scrivi_Relazione_Frecce()
{
    const ModOrvantoSL &p = Prog;
    if (!box())
        return;
    const float Lc = float(double(p.LuceSolaio) * 100.0);

    testoFreccia(QStringLiteral("        Monta Iniziale                       "));
    delta(QStringLiteral("c = "));
    valoreFreccia(p.MontaIniziale, true);

    testoFreccia(QStringLiteral("        Freccia dovuta ai carichi permanenti "));
    delta(QStringLiteral("1 = "));
    valoreFreccia(p.FrecciaPermanenti, true);

    testoFreccia(QStringLiteral("        Freccia dovuta ai carichi variabili  "));
    delta(QStringLiteral("2 = "));
    valoreFreccia(p.FrecciaVariabili, false);
    controlloFreccia(p.FrecciaVariabili, p.RapportoFrecciaVar, Lc);

    testoFreccia(QStringLiteral("        Freccia totale            "));
    delta(QStringLiteral("tot = "));
    delta(QStringLiteral("1 + "));
    delta(QStringLiteral("2 = "));
    valoreFreccia(p.FrecciaTotale, true);

    testoFreccia(QStringLiteral("        Freccia massima         "));
    delta(QStringLiteral("max = "));
    delta(QStringLiteral("tot - "));
    delta(QStringLiteral("c = "));
    valoreFreccia(p.FrecciaMassima, false);
    controlloFreccia(p.FrecciaMassima, p.RapportoFrecciaMax, Lc);

    box()->setSelFontSize(10);
    box()->setSelColor(*paletteColor(0));
    box()->setSelText(QStringLiteral("\n"));
}
