#pragma once
// Conversions the archive cards share between their boxes and the archive's fields.

#include <QString>
#include <QVariant>
#include <optional>

// The number a text begins with, read with a point as decimal separator; blanks
// anywhere are ignored and a text that does not begin with a number gives 0
// ("12,5" gives 12, " -5" gives -5).
double NumeroIniziale(const QString &testo);

// A number as the archive receives it from a card: point decimal, up to 15
// significant digits, a leading blank when not negative (" 235.5", "-3", " 1.2E-05").
QString TestoNumericoArchivio(double valore);

// A box's text (decimal comma) as TestoNumericoArchivio writes it; nothing when the
// text is not a number under the regional settings.
std::optional<QString> ConvertiPerArchivio(const QString &testoCasella);

// A field's value as a box shows it: texts as they are, numbers in the regional format
// with no rounding beyond their precision, nothing for a null value.
QString TestoCampo(const QVariant &valore);

// A whole number with a blank before it when it is not negative (" 3", "-1").
QString TestoConSegno(qint64 valore);
