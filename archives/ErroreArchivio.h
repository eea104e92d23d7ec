#pragma once
// A failure of the archives' database engine told in Italian, from its result code: the
// engine's own text is English and is never shown.

#include <QString>

#include "Recordset.h"

class QSqlError;

// The cause of a failure with the engine's result code `codice` (an extended code of a
// disk failure says whether reading or writing failed; any other counts as its primary
// one), as a sentence; a code of no known cause gives a sentence with the number.
QString CausaErroreArchivio(int codice);
// Whether the engine's result code `codice` tells a write that failed or was refused (a
// full disk, a file that may not be written, a failed write, flush, shortening or
// deletion), rather than a read.
bool ErroreDiScrittura(int codice);

// The error with its number and, as description, CausaErroreArchivio; -1 and a general
// sentence when the engine gives no number. With the archive's `file`, a refusal to write
// it because it (or its folder) is read-only names the file, and a failure to open or use
// the temporary file the engine keeps beside it names that file and says whether reading
// or writing (`scrittura`) failed.
ErroreDb ErroreArchivio(const QSqlError &e, const QString &file = {}, bool scrittura = false);
