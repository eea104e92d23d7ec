#pragma once
// Opening the profile card in its four modes, on the sections list's own record set.

#include <QPointer>

#include "archives/Recordset.h"

class SchedaProf;

// The profile card created last.
extern QPointer<SchedaProf> SchedaProfCorrente;
// Profile cards created in this run: +1 for each (at least 1), never decreased.
extern qint16 NumSchedeProf;

// New card; `rs` is the sections list's record set (its last Numero + 1 is proposed).
void NuovaSchedaProf(RecordsetRef &rs);
// Cards on the current row of `rs`, which the card then shares: what it writes shows
// at once in the list. Without a current row no card opens and the user is told so.
void VisualizzaSchedaProf(RecordsetRef &rs);
void ModificaSchedaProf(RecordsetRef &rs);
void EliminaSchedaProf(RecordsetRef &rs);
