#pragma once
// Numbers as a system set up for Italy shows and reads them, whatever the Linux
// locale: decimal comma, dot for digit grouping. The conversions and patterns the
// program's boxes, files and write-ups use.

#include <QString>
#include <QStringView>
#include <optional>

namespace Regionale {

inline constexpr QChar SeparatoreDecimale = QLatin1Char(',');
inline constexpr QChar SeparatoreMigliaia = QLatin1Char('.');

// True when the text reads as a number: blanks around it, an optional sign, digits
// with optional grouping dots, an optional decimal comma, an optional exponent.
// An empty or blank text is not a number.
bool IsNumeric(const QString &text);

// The number a text stands for (grouping dots ignored), or nothing.
std::optional<double> ToNumber(const QString &text);
std::optional<double> ToNumber(QStringView text);

// Number text of a single-precision value: rounded to 7 significant digits,
// trailing zeros dropped, decimal comma, no grouping ("0,8", "250", "-1,5E-06").
QString TestoNumero(float value);
// The same for a double-precision value, with 15 significant digits.
QString TestoNumero(double value);
// Plain integers.
QString TestoNumero(qint64 value);
inline QString TestoNumero(int value)
{
    return TestoNumero(static_cast<qint64>(value));
}
inline QString TestoNumero(short value)
{
    return TestoNumero(static_cast<qint64>(value));
}

// A value formatted with a number pattern: '0' a required digit, '#' an optional one,
// ',' in the integer part turns on digit grouping, '.' the decimal separator (written
// as a comma); "Scientific" gives two decimals and an exponent ("1,00E+50").
// Halves round away from zero on the value's decimal text (7 significant digits for a
// single, 15 for a double). "####" gives an empty text for 0,3.
QString Format(double value, const QString &pattern);
QString Format(float value, const QString &pattern);

// A text placed into a character pattern: each '@' holds one character, filled from the
// right, blanks where the text is shorter; a longer text is not cut. Other characters of
// the pattern stay as they are ("@@@@ kN" with "12" gives "  12 kN").
QString FormatTesto(const QString &text, const QString &pattern);

// Round to the nearest whole number, a half to the even one; a value beyond qint64 gives
// its nearest end, NaN gives 0.
qint64 ArrotondaPari(double value);

} // namespace Regionale
