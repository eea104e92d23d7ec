#pragma once
// A recorded number as an input box shows it: in the box's own pattern (two decimals, as a
// fresh entry is written) unless the value holds digits the pattern would round away; then
// every digit it holds, so that the box read back gives the value recorded.

#include <QString>

#include "platform/Regionale.h"

inline QString TestoCasella(float valore, const QString &formato)
{
    const QString testo = Regionale::Format(valore, formato);
    const auto letto = Regionale::ToNumber(testo);
    return letto && float(*letto) == valore ? testo : Regionale::TestoNumero(valore);
}
