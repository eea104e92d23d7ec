#pragma once
// Materials archive: paths, connection and queries.

#include <QString>
#include <QVariantList>

#include "Recordset.h"

extern QString PercorsoDBMateriali;  // working database; empty when none is in use
extern QString PercorsoDefMateriali; // shipped copy
// Name of the one connection to the materials database.
inline const QString ConnMateriali = QStringLiteral("ConnMateriali");
// The archive as the messages name it.
inline const QString NomeArchivioMateriali = QStringLiteral("database dei materiali");

// Empties the working path and sets the path of the shipped copy: the program folder
// and "ArchMatVelk.DEF".
void ImpostaPercorsoDef_Materiali();
// Opens the connection to the working file. A failure is shown (title "Sub: Apri
// Database Materiali"), empties the working path and leaves no connection.
void ApriDatabase_Materiali();
// Closes and releases the connection, if any.
void ChiudiDatabase_Materiali();
bool DatabaseMaterialiAperto();

// Runs `sql` on the materials connection into a new record set sorted by `Numero`,
// which `rs` then designates; `errore` is empty. On failure `rs` is untouched and
// `errore` reads "Errore N. <n> nella lettura del Database." (a write that failed: "nella
// scrittura") and the description.
// Values typed by the user never go into `sql`: write "?" and pass them in `parametri`
// ("Select * From Acciaio Where Numero=?", {numero}).
void LeggiRecordset_Materiali(RecordsetRef &rs, const QString &sql, QString &errore,
                              const QVariantList &parametri = {});
