#pragma once
// What the two files of the record set share: the name the table key travels under, the
// quoting of identifiers, prepared statements, empty and numeric values, their order, and
// the database's errors told in Italian. Not for use outside Recordset.

#include <QSqlError>
#include <QString>
#include <QVariant>

#include "Recordset.h"

class QSqlQuery;

namespace RecordsetValori {

// The table key travels with each row under this name and is never shown as a field.
inline const QString CampoChiave = QStringLiteral("_chiave_riga_");

// A database error on the archive `file`, its cause in Italian (ErroreArchivio).
ErroreDb erroreDa(const QSqlError &e, const QString &file = {}, bool scrittura = false);
// An identifier between double quotes, its own quotes doubled.
QString identificatore(const QString &nome);
// Prepares `testo` on `q`, binds `parametri` in order and runs it; on a failure *errore
// describes it and the query is left as it failed.
bool eseguiPreparata(QSqlQuery &q, const QString &testo, const QVariantList &parametri, ErroreDb *errore);
bool nullo(const QVariant &v);
bool numerico(const QVariant &v);
// Empty values first, then numbers by value, then texts ignoring case.
int confronta(const QVariant &a, const QVariant &b);
// A value as a filter compares it: doubles with 15 significant digits.
QString testoValore(const QVariant &v);

} // namespace RecordsetValori
