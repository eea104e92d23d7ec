#pragma once
// Sections archive: the query on the sections.

#include <QString>
#include <QVariantList>

#include "Recordset.h"

// Runs `sql` on the sections connection into a new record set sorted by `Numero`,
// which `rs` then designates; `errore` is empty. On failure `rs` is untouched and
// `errore` reads "Errore N. <n> nella lettura del Database." (a write that failed: "nella
// scrittura") and the description.
// Values typed by the user never go into `sql`: write "?" and pass them in `parametri`
// ("Select * from Profili Where Categoria = ?", {categoria}).
void LeggiRecordset_Profili(RecordsetRef &rs, const QString &sql, QString &errore, const QVariantList &parametri = {});
