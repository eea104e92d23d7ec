#pragma once
// The strings of the line dialog's kinds ("Linea", "Arco", "Polilinea", "Impostazioni Righe")
// and of the dimension-line dialog ("Quota"), built from or applied through a ValoriDialogo.
// They fill the Linea and Quota rows of the applying table.

#include "ApplicaDialoghi.h"

// TipoCont from a line-style holder: the swatch number it begins with minus 1; swatch 0,
// and a holder that begins with no number, mean no line (5).
QString TipoContDaSegnaposto(const QString &segnaposto);

// Whole string of a line kind; nothing for another kind. Throws ErroreQuadrel (13) when a
// vertex row is not a number.
std::optional<QString> StringaLinea(const QString &tipo, const ValoriDialogo &v, FormaScrittura forma);
// Colour, width and line type of the dialog into a line, arc or polyline, skipping what is
// marked "Vari"; other kinds come back unchanged.
QString ApplicaLinea(const QString &tipo, const QString &stringa, const ValoriDialogo &v);

// Whole string of a dimension line. Throws ErroreQuadrel (13) when the value box is not a number.
std::optional<QString> StringaQuota(const QString &tipo, const ValoriDialogo &v, FormaScrittura forma);
// Line colour, symbol, symbol size, value angle and font into a dimension line, skipping
// what is marked "Vari".
QString ApplicaQuota(const QString &tipo, const QString &stringa, const ValoriDialogo &v);
