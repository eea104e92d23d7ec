// A range of typed numbers: whether a number lies within it, and the words that name it in
// a refusal.
#include "Intervallo.h"

#include "platform/Regionale.h"

bool NellIntervallo(float valore, Intervallo intervallo)
{
    return valore >= intervallo.minimo && valore <= intervallo.massimo;
}

QString TestoIntervallo(Intervallo intervallo)
{
    return QStringLiteral("compreso tra ") + Regionale::TestoNumero(intervallo.minimo) + QStringLiteral(" e ")
        + Regionale::TestoNumero(intervallo.massimo);
}
