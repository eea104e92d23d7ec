#include "ModLutria_Acciaio.h"

// The cards come with their own windows.
void NuovaSchedaAcciaio(RecordsetRef &) {}
void VisualizzaSchedaAcciaio(RecordsetRef &) {}
void ModificaSchedaAcciaio(RecordsetRef &) {}
void EliminaSchedaAcciaio(RecordsetRef &) {}
void ApriSchedaAcciaio_Numero(const QString &, const QString &) {}
