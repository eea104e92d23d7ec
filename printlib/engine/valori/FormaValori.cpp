// Numbers written as command strings carry them.
#include "FormaValori.h"

#include "platform/Regionale.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

QString DecimaliFissi(double v, int decimali)
{
    // As the regional format does it: the value to 15 significant digits, then rounded half
    // up at the last decimal; a value that rounds to zero has no sign.
    std::string cifre = "0";
    int punto = 1; // digits before the decimal point
    const bool negativo = v < 0;
    if (v != 0 && std::isfinite(v)) {
        // As printf's "%.14e" writes it (to_chars promises the same text), without the locale.
        char testo[40];
        const std::to_chars_result fine =
            std::to_chars(testo, testo + sizeof testo - 1, std::fabs(v), std::chars_format::scientific, 14);
        *fine.ptr = '\0';
        cifre.assign(1, testo[0]);
        cifre.append(testo + 2, 14);
        const int esponente = std::atoi(testo + 17);
        if (esponente >= 0) {
            punto = esponente + 1;
            if (int(cifre.size()) < punto)
                cifre.append(size_t(punto - int(cifre.size())), '0');
        } else {
            cifre.insert(0, size_t(-esponente), '0');
        }
    }
    if (int(cifre.size()) < punto + decimali + 1)
        cifre.append(size_t(punto + decimali + 1 - int(cifre.size())), '0');
    const bool suPer = cifre[size_t(punto + decimali)] >= '5';
    cifre.resize(size_t(punto + decimali));
    if (suPer) {
        int i = int(cifre.size()) - 1;
        for (; i >= 0 && cifre[size_t(i)] == '9'; --i)
            cifre[size_t(i)] = '0';
        if (i >= 0) {
            ++cifre[size_t(i)];
        } else {
            cifre.insert(cifre.begin(), '1');
            ++punto;
        }
    }
    size_t inizio = 0;
    while (inizio + 1 < size_t(punto) && cifre[inizio] == '0')
        ++inizio;
    const bool zero = cifre.find_first_not_of('0') == std::string::npos;
    QString out;
    out.reserve(int(cifre.size() - inizio) + 2);
    if (negativo && !zero)
        out += QLatin1Char('-');
    out += QLatin1StringView(cifre.data() + inizio, qsizetype(size_t(punto) - inizio));
    out += Regionale::SeparatoreDecimale;
    out += QLatin1StringView(cifre.data() + punto, qsizetype(decimali));
    return out;
}
