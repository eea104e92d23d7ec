// The limits of the numbers of command strings.
#include "LimitiValori.h"

#include "EstraiValore.h"

#include <cmath>

namespace {

const QString ChiaviConteggio[] = {
    QStringLiteral("NCar"), QStringLiteral("NX"),    QStringLiteral("NY"),
    QStringLiteral("NRighexPagina"), QStringLiteral("nVert"), QStringLiteral("N"),
};

} // namespace

bool NumeroNeiLimiti(double v, Grandezza g)
{
    if (!std::isfinite(v))
        return false;
    const double limite = g == Grandezza::Conteggio ? double(ConteggioMassimo) : MisuraMassima;
    return std::fabs(v) <= limite;
}

bool ChiaveConteggio(const QString &chiave)
{
    for (const QString &c : ChiaviConteggio)
        if (c == chiave)
            return true;
    return false;
}

std::optional<QString> ConteggioFuoriLimiti(const QString &specifica)
{
    for (const QString &chiave : ChiaviConteggio) {
        // The occurrence the renderers read.
        const QString v = clsEstrai_Valore(QLatin1Char('|') + chiave + QLatin1Char('='), specifica);
        if (v.isEmpty())
            continue;
        const std::optional<double> n = NumeroValore(v);
        if (n && !NumeroNeiLimiti(*n, Grandezza::Conteggio))
            return chiave + QLatin1Char('=') + v;
    }
    return std::nullopt;
}

QString DescrizioneFuoriLimiti(const QString &chiaveValore)
{
    return QStringLiteral("Overflow: %1 supera il limite di %2.").arg(chiaveValore).arg(ConteggioMassimo);
}
