#pragma once
// What the two archives share: one named SQLite connection each and the query routine
// behind LeggiRecordset_*.

#include <QString>
#include <QVariantList>

#include "Recordset.h"

// "Errore N.", the number (a blank before it when it is not negative), " nella lettura
// del Database.", two line feeds and the description.
QString TestoErroreLettura(const ErroreDb &errore);

// Opens the connection `nome` on an existing database file and checks that the file is
// a database holding tables; a file that is missing, empty or not a database is an
// error (nothing is created) whose description names the file and the remedy.
ErroreDb ApriConnessioneArchivio(const QString &nome, const QString &percorso);
// Whether the file is a database holding tables; when not, *motivo says why, in Italian.
// Opens no lasting connection and changes nothing in the file.
bool ArchivioLeggibile(const QString &percorso, QString *motivo = nullptr);
// Closes and releases the connection; nothing happens when it does not exist.
void ChiudiConnessioneArchivio(const QString &nome);
bool ConnessioneArchivioAperta(const QString &nome);

// Runs `sql` (values typed by the user go in `parametri`, one per "?") on the connection
// into a new record set sorted by `campoOrdine`. On success `rs` designates it and
// `errore` is empty; on failure `rs` is left as it was and `errore` holds the text of
// TestoErroreLettura.
void LeggiRecordsetArchivio(const QString &connessione, const QString &campoOrdine, RecordsetRef &rs,
                            const QString &sql, QString &errore, const QVariantList &parametri);
