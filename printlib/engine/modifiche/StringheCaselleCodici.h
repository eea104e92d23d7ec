#pragma once
// Command strings of text boxes ("Casella di Testo") and barcodes ("Codice a Barre") from
// their dialogs, and the checks a barcode value passes before it reaches an encoder.

#include "ApplicaDialoghi.h"
#include "UPCEAN.h"

#include <optional>

// The whole string of one text box, key by key. Insertion writes the alignment before the
// borders, a property string after them; the colour is written with digit grouping.
std::optional<QString> StringaCasellaTesto(const QString &tipo, const ValoriDialogo &v, FormaScrittura forma);
// `stringa` with the text-box keys of the dialog replaced, skipping those marked "Vari".
QString ApplicaCasellaTesto(const QString &tipo, const QString &stringa, const ValoriDialogo &v);

// The whole string of one barcode, key by key (the same for insertion and properties).
std::optional<QString> StringaCodBarre(const QString &tipo, const ValoriDialogo &v, FormaScrittura forma);
// `stringa` with the angle, font and character count replaced where not marked "Vari".
QString ApplicaCodBarre(const QString &tipo, const QString &stringa, const ValoriDialogo &v);

// True for the symbologies that encode digits only: "EAN13", "EAN8", "UPC-A", "UPC-E".
bool CodiceSoloCifre(const QString &tipoCodice);
// Null when `valore` may be encoded as `tipoCodice`; otherwise the message that refuses it
// (a digit-only symbology given anything but digits, blanks included, a length it does not take
// or a wrong check digit: UPCEAN::LeggiCifreCodice).
QString ControllaValoreCodice(const QString &tipoCodice, const QString &valore);
// The dialog's example: `campione` encoded as `tipoCodice`, its blanks read as digit
// grouping; `errore` holds the refusal when a digit-only symbology meets other characters.
// A type outside the digit-only ones shows the sample as it is.
UPCEAN::TestoCodice EsempioCodiceABarre(const QString &tipoCodice, const QString &campione);
