// The ranges of the numbers typed into the load windows, and whether a number lies
// within one.
#include "IntervalliCarichi.h"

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
