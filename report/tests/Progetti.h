#pragma once
// Projects and helpers shared by the report tests.

#include <QString>

#include "core/ModOrvantoSL.h"

#include "platform/RichTextBox.h"

namespace ProgettiRelazione {

// The example project of examples/ as the project file holds it.
ModOrvantoSL Esempio();
// The example on an inclined roof floor with snow, wind and long-duration loads, imposed end
// moments with no end moment (divisor 10^50) and a span its beams cannot carry.
ModOrvantoSL ConNeveVentoNonVerificato();
// A new project (the program's defaults) with the S275 steel picked from the archive, whose
// name begins with "Acciaio".
ModOrvantoSL NuovoConAcciaioDaArchivio();
// The snow-and-wind project with its section name, steel name and every load description as
// long as the project file holds (MaxTesto characters), all load items included.
ModOrvantoSL ConNomiLunghi();
// A text of `lunghezza` characters made of words, starting with `inizio`, not ending in a blank.
QString TestoLungo(const QString &inizio, int lunghezza);
// A report header with accented text.
DatiTestata Testata();

// The box as text with the formatting that matters, one paragraph a line:
// "{attributes:text}" around every run not in the body font (Courier New 10, black, plain):
// a font other than Courier New by name, "b" bold, "i" italic, "u" underline, "^" raised,
// "_" lowered, "sN" a size other than 10, "cN" a palette colour other than black,
// "{pic}" a picture; a paragraph opens with "[pb]" when it begins a page, "[C]" centred,
// "[liN]" indented; tabs show as "<TAB>".
QString Descrivi(const RichTextBox &box);

// Width of a report line as a word processor sets it, in twips: Courier New advances
// 1229/2048 of its size, Symbol-font Greek letters are taken at three quarters; blanks at
// the end hang in the margin. `misurabile` is false for lines in other fonts or with pictures.
double LarghezzaRiga(const RichTextBox::Paragraph &p, bool *misurabile);

// Compares `testo` with the golden file `nome` under the test data folder.
void ConfrontaConAtteso(const QString &testo, const QString &nome);

} // namespace ProgettiRelazione
