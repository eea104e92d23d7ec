#pragma once
// Box texts read as numbers the way the load windows read them: regional decimal comma,
// and a number too large for a single counts as no number at all.

#include <QString>
#include <optional>

// The text's value as a single; nothing when the text is not a number or lies beyond
// the single range.
std::optional<float> NumeroTesto(const QString &testo);

// The same, with 0 standing for no number.
float NumeroOZero(const QString &testo);

// The text's value rounded to a 16-bit integer (a half to the even one); nothing when it
// is not a number or does not fit.
std::optional<qint16> InteroTesto(const QString &testo);

// A factor of a product written in a formula: the value in `pattern`, in parentheses when
// it is negative ("1,80·(-0,60)").
QString FattoreFormula(float valore, const QString &pattern);
