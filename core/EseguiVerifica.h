#pragma once
// The verification run: refuses while an input window holds unrecorded edits, lists the
// missing input, checks the building category, then computes the permanent loads, the
// combinations, the strength checks and the deflections and writes them into the
// verification window, which it shows.

#include <QString>

#include <vector>

#include "Finestre.h"

struct ModOrvantoSL;

// Runs the verification; a completed run sets VerificaEseguita = 1, a refused one leaves it 0
// (no verdict stands for data the run did not check). A refused run closes its window and
// redraws the state window before it says why. `detto`: a refusal the command running it has
// already told the user in its own words; the run refuses for it without a second message.
void EseguiVerifica(RifiutoDetto detto = RifiutoDetto::Nessuno);

// One datum the run checks before computing: the label it names under "INSERIRE", when the
// datum is missing, and how a project comes to miss it (so that every condition can be
// proven to refuse the run).
struct DatoRichiesto
{
    const char *etichetta;
    bool (*manca)(const ModOrvantoSL &p);
    void (*togli)(ModOrvantoSL &p);
};

// Every datum the run checks, in the order of the list it shows.
const std::vector<DatoRichiesto> &DatiRichiestiVerifica();

// The missing-input list of the run ("Luce solaio\n..."), empty when the data can be
// verified. Besides the values that must not be 0 it names the data the engine would
// divide by: web and flange thickness, the moment divisors, the steel's partial factor.
QString ElencoDatiMancanti(const ModOrvantoSL &p);

// The section family of `p` when the checks do not know it (a name none of the shear-area
// rules holds); empty when it is known, or when the project has no family (a section
// entered by hand, whose shear area is its whole area).
QString FamigliaSconosciuta(const ModOrvantoSL &p);

// Why the run refuses to verify `p` (missing data, a family the checks do not know, a
// building category that does not suit the medium-duration load), in the words of its
// messages; empty when the run would compute. The report's check chapters ask the same.
QString MotivoVerificaImpossibile(const ModOrvantoSL &p);

// Whether `p` holds a verdict: a run completed on its current data (VerificaEseguita) and
// data the run would still verify. What the state window marks done and what the report
// offers as check chapters.
bool VerificaValida(const ModOrvantoSL &p);

// The two timing lines that open the text, for a run of `secondi` seconds ending now.
QString TestoTempoSoluzione(double secondi);
