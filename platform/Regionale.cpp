// Numbers as a system set up for Italy shows and reads them, whatever the Linux locale:
// decimal comma, dot for digit grouping.
#include "Regionale.h"

#include <QByteArrayView>
#include <QList>
#include <QVarLengthArray>

#include <cmath>
#include <cstdio>

#include "InteroSicuro.h"

namespace Regionale {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// C-locale text built by normalise: on the stack for any number a file or a box holds.
using TestoC = QVarLengthArray<char, 64>;

// Parses into a C-locale text ("-1234.5e3"), or returns false.
bool normalise(QStringView text, TestoC &out)
{
    const QStringView s = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = s.size();
    out.clear();
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        if (s[i] == QLatin1Char('-'))
            out.append('-');
        ++i;
    }
    int digits = 0;
    // Integer part: digits with grouping dots between them.
    while (i < n) {
        if (isDigit(s[i])) {
            out.append(char(s[i].unicode()));
            ++digits;
            ++i;
        } else if (s[i] == SeparatoreMigliaia && digits > 0 && i + 1 < n && isDigit(s[i + 1])) {
            ++i;
        } else {
            break;
        }
    }
    if (i < n && s[i] == SeparatoreDecimale) {
        out.append('.');
        ++i;
        while (i < n && isDigit(s[i])) {
            out.append(char(s[i].unicode()));
            ++digits;
            ++i;
        }
    }
    if (digits == 0)
        return false;
    if (i < n
        && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e') || s[i] == QLatin1Char('D')
            || s[i] == QLatin1Char('d'))) {
        out.append('e');
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            out.append(char(s[i++].unicode()));
        int expDigits = 0;
        while (i < n && isDigit(s[i])) {
            out.append(char(s[i++].unicode()));
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    return i == n;
}

// Decimal digits of |value| with `significant` significant digits, and the exponent
// of the first digit: value = 0.d1d2d3... * 10^(exp+1).
struct Decimale
{
    bool negativo = false;
    QByteArray cifre;  // significant digits, no trailing zeros, "0" for zero
    int esponente = 0; // power of ten of the first digit
};

Decimale decomponi(double value, int significant)
{
    Decimale d;
    if (value == 0 || !std::isfinite(value)) {
        d.cifre = "0";
        return d;
    }
    d.negativo = value < 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(value));
    // buf = "d.ddddde+XX"
    QByteArray s(buf);
    const int e = s.indexOf('e');
    d.esponente = s.mid(e + 1).toInt();
    QByteArray digits = s.left(e);
    digits.replace(".", "");
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
    d.cifre = digits;
    return d;
}

QString testoDaDecimale(const Decimale &d, int significant)
{
    if (d.cifre == "0")
        return QStringLiteral("0");
    QString out = d.negativo ? QStringLiteral("-") : QString();
    const int e = d.esponente;
    const QString c = QString::fromLatin1(d.cifre);
    if (e >= significant || e < -5) {
        out += c.left(1);
        if (c.size() > 1)
            out += SeparatoreDecimale + c.mid(1);
        out += QStringLiteral("E%1%2")
                   .arg(e < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                   .arg(std::abs(e), 2, 10, QLatin1Char('0'));
        return out;
    }
    if (e < 0) {
        out += QStringLiteral("0") + SeparatoreDecimale + QString(-e - 1, QLatin1Char('0')) + c;
    } else if (c.size() <= e + 1) {
        out += c + QString(e + 1 - c.size(), QLatin1Char('0'));
    } else {
        out += c.left(e + 1) + SeparatoreDecimale + c.mid(e + 1);
    }
    return out;
}

// Rounds the decimal digits of a value (taken with `significant` digits) to `decimals`
// places, halves away from zero. Returns the integer and fraction digit strings.
void arrotonda(double value, int significant, int decimals, QString &intPart, QString &fracPart, bool &negativo)
{
    const Decimale d = decomponi(value, significant);
    negativo = d.negativo;
    // Build a plain digit string with the decimal point at position `point`.
    QByteArray digits = d.cifre;
    int point; // number of digits before the decimal point
    if (digits == "0") {
        point = 1;
    } else if (d.esponente >= 0) {
        point = d.esponente + 1;
        if (digits.size() < point)
            digits += QByteArray(point - digits.size(), '0');
    } else {
        digits = QByteArray(-d.esponente, '0') + digits;
        point = 1;
    }
    // Pad the fraction so it has at least decimals + 1 digits.
    if (digits.size() < point + decimals + 1)
        digits += QByteArray(point + decimals + 1 - digits.size(), '0');
    const bool roundUp = digits[point + decimals] >= '5';
    digits.truncate(point + decimals);
    if (roundUp) {
        int i = digits.size() - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                digits[i] = char(digits[i] + 1);
                break;
            }
        }
        if (i < 0) {
            digits.prepend('1');
            ++point;
        }
    }
    QByteArray ip = digits.left(point);
    while (ip.size() > 1 && ip.startsWith('0'))
        ip.remove(0, 1);
    intPart = QString::fromLatin1(ip);
    fracPart = QString::fromLatin1(digits.mid(point));
    if (intPart == QLatin1String("0") && fracPart.count(QLatin1Char('0')) == fracPart.size())
        negativo = false; // -0,00 is written 0,00
}

QString formatScientifico(double value, int significant)
{
    if (value == 0)
        return QStringLiteral("0") + SeparatoreDecimale + QStringLiteral("00E+00");
    char buf[64];
    // Round the value to its meaningful digits first, then to two decimals.
    const Decimale d = decomponi(value, significant);
    const double v =
        QByteArray((d.negativo ? "-0." : "0.") + d.cifre + "e" + QByteArray::number(d.esponente + 1)).toDouble();
    std::snprintf(buf, sizeof buf, "%.2E", v);
    QString s = QString::fromLatin1(buf);
    s.replace(QLatin1Char('.'), SeparatoreDecimale);
    return s;
}

QString formatPattern(double value, const QString &pattern, int significant)
{
    if (pattern.compare(QLatin1String("Scientific"), Qt::CaseInsensitive) == 0)
        return formatScientifico(value, significant);

    // Split pattern into prefix literal, numeric part, suffix literal.
    int first = -1, last = -1;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return pattern;
    const QString prefix = pattern.left(first);
    const QString suffix = pattern.mid(last + 1);
    const QString num = pattern.mid(first, last - first + 1);
    const int dot = num.indexOf(QLatin1Char('.'));
    const QString ipat = dot >= 0 ? num.left(dot) : num;
    const QString fpat = dot >= 0 ? num.mid(dot + 1) : QString();
    const bool grouping = ipat.contains(QLatin1Char(','));
    const int minInt = ipat.count(QLatin1Char('0'));
    const int decimals = fpat.count(QLatin1Char('0')) + fpat.count(QLatin1Char('#'));
    const int minDec = fpat.count(QLatin1Char('0'));

    QString ip, fp;
    bool neg = false;
    arrotonda(value, significant, decimals, ip, fp, neg);
    // Optional decimals: drop trailing zeros beyond the required ones.
    while (fp.size() > minDec && fp.endsWith(QLatin1Char('0')))
        fp.chop(1);
    if (ip == QLatin1String("0"))
        ip = minInt > 0 ? QStringLiteral("0") : QString();
    while (ip.size() < minInt)
        ip.prepend(QLatin1Char('0'));
    if (grouping && ip.size() > 3) {
        QString g;
        int count = 0;
        for (int i = ip.size() - 1; i >= 0; --i) {
            g.prepend(ip[i]);
            if (++count % 3 == 0 && i > 0)
                g.prepend(SeparatoreMigliaia);
        }
        ip = g;
    }
    QString out = ip;
    if (!fp.isEmpty())
        out += SeparatoreDecimale + fp;
    else if (dot >= 0 && decimals > 0 && minDec == 0 && !out.isEmpty())
        out += SeparatoreDecimale; // "#.##" of a whole number keeps its separator
    if (neg && !out.isEmpty())
        out.prepend(QLatin1Char('-'));
    return prefix + out + suffix;
}

} // namespace

bool IsNumeric(const QString &text)
{
    TestoC n;
    return normalise(text, n);
}

std::optional<double> ToNumber(const QString &text)
{
    return ToNumber(QStringView(text));
}

namespace {

// The common form "[-]digits[,digits]" with at most 15 digits in all and no blank, grouping,
// exponent or leading zero: its digits and the power of ten below them are both exact in a
// double, and IEEE division rounds their quotient correctly, as the full conversion rounds the
// decimal; so this is the same number, without the conversion. Nothing for any other form.
std::optional<double> NumeroComune(QStringView s)
{
    static constexpr double Potenze[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const qsizetype n = s.size();
    qsizetype i = 0;
    const bool negativo = n > 0 && s[0] == QLatin1Char('-');
    if (negativo)
        ++i;
    const qsizetype inizio = i;
    qint64 cifre = 0;
    int quante = 0;
    // Past 15 digits the form is not this one: stop before the sum could overflow.
    for (; i < n && isDigit(s[i]); ++i) {
        if (++quante > 15)
            return std::nullopt;
        cifre = cifre * 10 + (s[i].unicode() - '0');
    }
    if (i == inizio || (s[inizio] == QLatin1Char('0') && i - inizio > 1))
        return std::nullopt;
    int decimali = 0;
    if (i < n && s[i] == SeparatoreDecimale) {
        for (++i; i < n && isDigit(s[i]); ++i, ++decimali) {
            if (++quante > 15)
                return std::nullopt;
            cifre = cifre * 10 + (s[i].unicode() - '0');
        }
        if (decimali == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    const double v = double(cifre) / Potenze[decimali];
    return negativo ? -v : v;
}

} // namespace

std::optional<double> ToNumber(QStringView text)
{
    if (const std::optional<double> v = NumeroComune(text))
        return v;
    TestoC n;
    if (!normalise(text, n))
        return std::nullopt;
    bool ok = false;
    const double v = QByteArrayView(n.constData(), n.size()).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString TestoNumero(float value)
{
    return testoDaDecimale(decomponi(value, 7), 7);
}

QString TestoNumero(double value)
{
    return testoDaDecimale(decomponi(value, 15), 15);
}

QString TestoNumero(qint64 value)
{
    return QString::number(value);
}

QString Format(double value, const QString &pattern)
{
    return formatPattern(value, pattern, 15);
}

QString Format(float value, const QString &pattern)
{
    return formatPattern(value, pattern, 7);
}

QString FormatTesto(const QString &text, const QString &pattern)
{
    QList<int> posti;
    for (int i = 0; i < pattern.size(); ++i)
        if (pattern[i] == QLatin1Char('@'))
            posti.append(i);
    if (posti.isEmpty())
        return text + pattern;
    QString out = pattern;
    int t = text.size() - 1;
    for (int s = posti.size() - 1; s >= 0; --s, --t)
        out[posti[s]] = t >= 0 ? text[t] : QLatin1Char(' ');
    if (t >= 0) // the text is longer than its field: the rest goes in front
        out.insert(posti.first(), text.left(t + 1));
    return out;
}

qint64 ArrotondaPari(double value)
{
    // Saturates instead of casting a value no qint64 holds; the default rounding mode
    // rounds a half to the even number.
    if (const auto n = InteroSicuro<qint64>(value))
        return *n;
    if (std::isnan(value))
        return 0;
    return value < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

} // namespace Regionale
