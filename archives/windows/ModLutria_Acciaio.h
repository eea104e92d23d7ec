#pragma once
// Opening the material card in its four modes.

#include <QString>

#include "archives/Recordset.h"

// New card; `rs` is the materials list's record set (its last Numero + 1 is proposed).
void NuovaSchedaAcciaio(RecordsetRef &rs);
void VisualizzaSchedaAcciaio(RecordsetRef &rs);
void ModificaSchedaAcciaio(RecordsetRef &rs);
void EliminaSchedaAcciaio(RecordsetRef &rs);
// Looks the steel up by number and opens its card in `Modalita` ("Visualizza",
// "Modifica", "Elimina"), reporting a number not found or found twice.
void ApriSchedaAcciaio_Numero(const QString &Modalita, const QString &NumeroMateriale);
