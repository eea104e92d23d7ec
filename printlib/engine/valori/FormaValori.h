#pragma once
// Values written into command strings.

#include <QString>

// Numbers as command strings carry them: regional decimal sign, two or three decimals.
// The text of Regionale::Format(v, "0.00") or "0.000" (`decimali` 2 or 3), made without
// reading the pattern again at every call: renderers write these for every line they draw.
QString DecimaliFissi(double v, int decimali);
inline QString DueDecimali(double v)
{
    return DecimaliFissi(v, 2);
}
inline QString TreDecimali(double v)
{
    return DecimaliFissi(v, 3);
}

// True for a text made of blanks only, the empty text included.
inline bool SoloSpazi(const QString &t)
{
    for (QChar c : t)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}
