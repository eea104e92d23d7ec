// Box texts read as numbers the way the load windows read them: decimal comma, and a
// number beyond the single range counts as none.
#include "NumeroTesto.h"

#include <cmath>
#include <limits>

#include "platform/Regionale.h"

std::optional<float> NumeroTesto(const QString &testo)
{
    if (!Regionale::IsNumeric(testo))
        return std::nullopt;
    const auto v = Regionale::ToNumber(testo);
    if (!v || !std::isfinite(*v) || std::abs(*v) > std::numeric_limits<float>::max())
        return std::nullopt;
    return float(*v);
}

float NumeroOZero(const QString &testo)
{
    return NumeroTesto(testo).value_or(0.0f);
}

std::optional<qint16> InteroTesto(const QString &testo)
{
    if (!Regionale::IsNumeric(testo))
        return std::nullopt;
    const auto v = Regionale::ToNumber(testo);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    const qint64 n = Regionale::ArrotondaPari(*v);
    if (std::abs(*v) > 1e6 || n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(n);
}

QString FattoreFormula(float valore, const QString &pattern)
{
    const QString t = Regionale::Format(valore, pattern);
    return t.startsWith(QLatin1Char('-')) ? QLatin1Char('(') + t + QLatin1Char(')') : t;
}
