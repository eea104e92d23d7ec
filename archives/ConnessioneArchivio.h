#pragma once
// What the two archives share: one named SQLite connection each and the query routine
// behind LeggiRecordset_*.

#include <QString>
#include <QVariantList>

#include "Recordset.h"

// "Errore N.", the number (a blank before it when it is not negative), " nella lettura
// del Database." (" nella scrittura del Database." when the error is a write that failed
// or was refused, ErroreDiScrittura), two line feeds and the description.
QString TestoErroreDatabase(const ErroreDb &errore);

// Opens the connection `nome` on an existing database file as the engine opens it (for
// reading and writing, so that a journal left beside it by a cut-off write is rolled
// back) and checks that the file is a database holding tables. A file that is missing,
// empty, not a database or damaged is an error (nothing is created) whose description
// names the file and the remedy; any other failure (a disk that refuses a write, a file
// in use) is told as it is, the file never called damaged for it.
ErroreDb ApriConnessioneArchivio(const QString &nome, const QString &percorso);

// What opening an archive file found, with no connection left open: the error (none when
// the file opened) and whether the engine found the file empty, not a database or damaged,
// the only failures a copy of the shipped file can mend.
struct EsameArchivio
{
    ErroreDb errore;
    bool danneggiato = false;
};
// Opens the file as ApriConnessioneArchivio does (a pending journal is rolled back, as
// at any open) and closes it.
EsameArchivio EsaminaArchivio(const QString &percorso);
// What kept the archive of connection `nome` closed at start-up: the archive as its messages
// name it ("database dei materiali"), its file and the cause, as the start-up told them.
// Every query on that connection then says it, and the list windows name the file. A
// successful open forgets it.
void RegistraArchivioNonAperto(const QString &nome, const QString &archivio, const QString &file,
                               const QString &causa);
// The archive of connection `nome`, as its messages name it, and its file, once opened: a
// query that fails on it names both before the cause (a file of another kind in the
// archive's place lacks its tables).
void RegistraArchivioAperto(const QString &nome, const QString &archivio, const QString &file);
// The file of the archive of connection `nome` that could not be opened; empty when none failed.
QString FileArchivioNonAperto(const QString &nome);
// Closes and releases the connection; nothing happens when it does not exist.
void ChiudiConnessioneArchivio(const QString &nome);
bool ConnessioneArchivioAperta(const QString &nome);

// Runs `sql` (values typed by the user go in `parametri`, one per "?") on the connection
// into a new record set sorted by `campoOrdine`. On success `rs` designates it and
// `errore` is empty; on failure `rs` is left as it was and `errore` holds the text of
// TestoErroreDatabase (on a connection that failed at start-up, naming the archive, its
// file and the cause).
void LeggiRecordsetArchivio(const QString &connessione, const QString &campoOrdine, RecordsetRef &rs,
                            const QString &sql, QString &errore, const QVariantList &parametri);
