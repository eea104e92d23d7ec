#pragma once
// Surfaces, rectangles and circles from their style dialog: the whole string of one
// object, or the dialog's values laid over the strings of several.
//
// The dialog hands over (ValoriDialogo): "Text1" the outline width as typed; the holders
// "Label6" outline colour, "Label7" width times ten, "Label8" line-type swatch, "Label9"
// fill, "Label10" fill colour (each may read "Vari"); the vertex rows "List1(0)" (x) and
// "List1(1)" (y), for a circle the centre then "Raggio=" and the radius; the selected row
// of the fill list "List2" (-1 none); "Picture2" the number of the pattern picture shown.

#include "ApplicaDialoghi.h"

#include <optional>

// The whole string of one "Rettangolo", "Cerchio" or "Superficie". Throws ErroreQuadrel (13)
// when the vertex list holds fewer rows than the kind needs or a row that is not a number;
// nothing is half written.
std::optional<QString> StringaSuperficie(const QString &tipo, const ValoriDialogo &v, FormaScrittura forma);
// `stringa` with the outline and fill keys replaced, except those marked "Vari".
QString ApplicaSuperficie(const QString &tipo, const QString &stringa, const ValoriDialogo &v);

// The line type of a swatch holder: swatch 1 to 5 are types 0 to 4, swatch 0 (and a holder
// that does not start with a number) is type 5, no line.
int TipoContDaCampione(const QString &segnaposto);
// The swatch that shows line type `tipoCont`: type 5 and above is swatch 0.
int CampioneDaTipoCont(int tipoCont);
