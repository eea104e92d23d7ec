// The calculation report: its chapters written one after the other into a rich-text box,
// with page breaks between them.
#include "ComponiRelazione.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "CapitoliRelazione.h"
#include "MotoreVerifica.h"
#include "ScritturaRelazione.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "platform/CursoreAttesa.h"
#include "platform/Prompts.h"
#include "platform/RichTextBox.h"
#include "platform/RtfWriter.h"

const char *const MessaggioRmaxZero = "Impossibile effettuare verifica allo S.L.E., Rmax è pari a zero.";
const char *const MessaggioSLEIncompleta =
    "Impossibile completare la verifica allo S.L.E.: i dati del progetto non permettono il calcolo delle frecce.";

CapitoliRelazione CapitoliRelazione::tutti()
{
    CapitoliRelazione c;
    c.scrivi.fill(true);
    c.scrivi[0] = false;
    return c;
}

CapitoliRelazione CapitoliRelazione::daParagrafi(const QVector<qint16> &paragrafi)
{
    CapitoliRelazione c;
    for (int k = 1; k <= 6; ++k)
        c.scrivi[size_t(k)] = paragrafi.value(k) == 1;
    return c;
}

void InserisciSaltoPagina(RichTextBox &box)
{
    box.setSelStart(box.length());
    if (box.length() < 1)
        return;
    // A chapter stopped mid-line keeps its line; the break is a paragraph of its own.
    if (!box.text().endsWith(QLatin1Char('\n')))
        box.setSelText(QStringLiteral("\n"));
    box.setSelPageBreakBefore(true);
    box.setSelText(QStringLiteral("\n"));
    box.setSelPageBreakBefore(false);
}

namespace {

// Width of a character in twips at one point of size: the body font is fixed-pitch at
// 0,6 em; the Greek letters of "Symbol" are taken a little wider than the widest of them.
constexpr double TwipsCarattereFisso = 20 * 0.601;
constexpr double TwipsCarattereSimbolo = 20 * 0.75;

bool FontRelazione(const RichCharFormat &f)
{
    return f.fontName.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0 || isSymbolFont(f.fontName);
}

// The widest line written in the body fonts between `da` and `a`, in twips. Lines that use
// other fonts (the cover's) are laid out by the word processor and are not measured.
double LineaPiuLarga(const QVector<RichTextBox::Run> &runs, int da, int a)
{
    double massima = 0;
    double riga = 0;
    bool misurabile = true;
    auto chiudi = [&] {
        if (misurabile)
            massima = std::max(massima, riga);
        riga = 0;
        misurabile = true;
    };
    for (const RichTextBox::Run &r : runs) {
        const bool simbolo = isSymbolFont(r.format.fontName);
        for (int i = std::max(r.start, da); i < std::min(r.start + int(r.text.size()), a); ++i) {
            if (r.text[i - r.start] == QLatin1Char('\n')) {
                chiudi();
                continue;
            }
            if (!FontRelazione(r.format) || r.format.picture >= 0)
                misurabile = false;
            riga += r.format.fontSize * (simbolo ? TwipsCarattereSimbolo : TwipsCarattereFisso);
        }
    }
    chiudi();
    return massima;
}

// A chapter whose widest line does not fit between the margins of the page is written
// smaller, every size of its body fonts by one factor (rounded down to half points), so
// that the line fits and the columns stay aligned. The other chapters keep their sizes.
void AdattaAllaPagina(RichTextBox &box, int da, int a)
{
    const QVector<RichTextBox::Run> runs = box.runs();
    const double larghezza = LineaPiuLarga(runs, da, a);
    const double utile = PaginaRtf().larghezzaUtile();
    if (larghezza <= utile)
        return;
    // Never below six tenths (the body at 6 points): a line that would need less is made
    // of values no one can read anyway, and is better wrapped than shrunk to nothing.
    const double fattore = std::max(utile / larghezza, 0.6);
    const RichCharFormat cursore = box.selFormat();
    for (const RichTextBox::Run &r : runs) {
        const int inizio = std::max(r.start, da);
        const int fine = std::min(r.start + int(r.text.size()), a);
        if (inizio >= fine || !FontRelazione(r.format) || r.format.picture >= 0)
            continue;
        box.setSelStart(inizio);
        box.setSelLength(fine - inizio);
        box.setSelFontSize(std::floor(r.format.fontSize * fattore * 2) / 2);
        box.setSelCharOffset(int(std::lround(r.format.charOffset * fattore)));
    }
    // What is written next starts from the formatting it would have had.
    box.setSelStart(box.length());
    box.setSelFontSize(cursore.fontSize);
    box.setSelCharOffset(cursore.charOffset);
}

} // namespace

EsitoRelazione ComponiRelazione(const ModOrvantoSL &progetto, const DatiTestata &testata,
                                const CapitoliRelazione &capitoli, RichTextBox &box,
                                const ProgressoRelazione &progresso)
{
    CursoreAttesa attesa;
    EsitoRelazione esito;
    auto avanza = [&](int valore) {
        if (progresso)
            progresso(valore);
    };
    // Runs one chapter; a failure ends that chapter only.
    auto scrivi = [&](Capitolo c, auto &&capitolo) {
        const int inizio = box.length();
        bool ok = false;
        try {
            ok = capitolo();
        } catch (const std::exception &) {
            ok = false;
        }
        if (!ok)
            esito.falliti.append(c);
        AdattaAllaPagina(box, inizio, box.length());
        return ok;
    };

    ModOrvantoSL lavoro = progetto;
    ScritturaRelazione w(box);
    box.clear();
    avanza(20);
    MotoreVerifica::CarichiPermanenti(lavoro);
    avanza(25);

    if (capitoli(Capitolo::Frontespizio)) {
        scrivi(Capitolo::Frontespizio, [&] { return Scrivi_Relazione_Frontespizio(w, testata); });
        bool segue = false;
        for (int k = 2; k <= 6; ++k)
            segue = segue || capitoli.scrivi[size_t(k)];
        if (segue)
            InserisciSaltoPagina(box);
    }
    avanza(30);
    if (capitoli(Capitolo::Premessa)) {
        scrivi(Capitolo::Premessa, [&] { return Scrivi_Relazione_Premessa(w, lavoro); });
        // With the cover, the geometry follows the introduction on its page.
        if (!capitoli(Capitolo::Frontespizio))
            InserisciSaltoPagina(box);
    }
    avanza(40);
    if (capitoli(Capitolo::CaratteristicheGeometriche))
        scrivi(Capitolo::CaratteristicheGeometriche,
               [&] { return Scrivi_Relazione_CaratteristicheGeometriche(w, lavoro); });
    avanza(50);
    if (capitoli(Capitolo::AnalisiCarichi)) {
        scrivi(Capitolo::AnalisiCarichi, [&] { return Scrivi_Relazione_AnalisiCarichi(w, lavoro); });
        if (capitoli(Capitolo::VerificheSLU) || capitoli(Capitolo::VerificheSLE))
            InserisciSaltoPagina(box);
    }
    avanza(65);
    if (capitoli(Capitolo::VerificheSLU)) {
        scrivi(Capitolo::VerificheSLU, [&] { return Scrivi_Relazione_VerificheSLU(w, lavoro); });
        if (capitoli(Capitolo::VerificheSLE))
            InserisciSaltoPagina(box);
    }
    avanza(70);
    if (capitoli(Capitolo::VerificheSLE)) {
        if (lavoro.RapportoFrecciaMax > 0) {
            if (!scrivi(Capitolo::VerificheSLE, [&] { return Scrivi_Relazione_VerificheSLE(w, lavoro); }))
                MsgBox(QString::fromUtf8(MessaggioSLEIncompleta), Pulsanti::Ok, Icona::Attenzione, TitoloProgramma);
        } else {
            esito.rmaxNonPositivo = true;
            MsgBox(QString::fromUtf8(MessaggioRmaxZero), Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
        }
    }
    avanza(80);
    box.setSelStart(0);
    return esito;
}
