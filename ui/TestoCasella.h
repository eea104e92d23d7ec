#pragma once
// A recorded number as an input box shows it: in the box's own pattern (two decimals, as a
// fresh entry is written) unless the value holds digits the pattern would round away; then
// every digit it holds, so that the box read back gives the value recorded.

#include <QString>
#include <limits>

#include "core/LetturaCasella.h"
#include "platform/Regionale.h"

inline QString TestoCasella(float valore, const QString &formato)
{
    // Read back as the box will be read, whatever domain its quantity has.
    constexpr Dominio qualsiasi{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    const QString testo = Regionale::Format(valore, formato);
    const LetturaCasella letto = LeggiCasella(testo, QString(), qualsiasi);
    return letto && letto->singolo() == valore ? testo : Regionale::TestoNumero(valore);
}
