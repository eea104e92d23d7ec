#pragma once
// The verification run: refuses while an input window holds unrecorded edits, lists the
// missing input, checks the building category, then computes the permanent loads, the
// combinations, the strength checks and the deflections and writes them into the
// verification window, which it shows.

#include <QString>

struct ModOrvantoSL;

void EseguiVerifica();

// The missing-input list of the run ("Luce solaio\n..."), empty when the data can be
// verified. Besides the values that must not be 0 it names the data the engine would
// divide by: web and flange thickness, the moment divisors, the steel's partial factor.
QString ElencoDatiMancanti(const ModOrvantoSL &p);

// The two timing lines that open the text, for a run of `secondi` seconds ending now.
QString TestoTempoSoluzione(double secondi);
