#pragma once
// Opening the profile card in its four modes, on the sections list's own record set.

#include "archives/Recordset.h"

void NuovaSchedaProf(RecordsetRef &rs);
void VisualizzaSchedaProf(RecordsetRef &rs);
void ModificaSchedaProf(RecordsetRef &rs);
void EliminaSchedaProf(RecordsetRef &rs);
