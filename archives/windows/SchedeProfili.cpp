#include "SchedeProfili.h"

// The cards come with their own windows.
void NuovaSchedaProf(RecordsetRef &) {}
void VisualizzaSchedaProf(RecordsetRef &) {}
void ModificaSchedaProf(RecordsetRef &) {}
void EliminaSchedaProf(RecordsetRef &) {}
