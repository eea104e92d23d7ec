#pragma once
// Opening the material card in its four modes, and the look-up of a steel by number.

#include <QPointer>
#include <QString>

#include "archives/Recordset.h"

class SchedaAcciaio;

// The material card created last.
extern QPointer<SchedaAcciaio> SchedaAcciaioCorrente;
// Material cards open: +1 for each card created (at least 1), -1 when a card unloads.
extern qint16 NumSchedeAcciaio;

// New card; `rs` is the materials list's record set (its last Numero + 1 is proposed).
void NuovaSchedaAcciaio(RecordsetRef &rs);
// Cards on the current row of `rs`, which the card then shares. Without a current row
// no card opens and the user is told so.
void VisualizzaSchedaAcciaio(RecordsetRef &rs);
void ModificaSchedaAcciaio(RecordsetRef &rs);
void EliminaSchedaAcciaio(RecordsetRef &rs);
// Looks the steel up by number and opens its card in `Modalita` ("Visualizza",
// "Modifica", "Elimina", exactly), reporting a number not found. A number held by
// several rows opens the row whose key is `chiaveRiga` (the row chosen in the list; the
// first row when none is given), telling the user how to correct the archive.
void ApriSchedaAcciaio_Numero(const QString &Modalita, const QString &NumeroMateriale, qint64 chiaveRiga = -1);
