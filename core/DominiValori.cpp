// Domains of the numeric quantities: whether a number lies in one, and the words of a
// refusal.
#include "DominiValori.h"

#include <cmath>
#include <span>

#include "platform/Regionale.h"

// Decides whether a number lies in a domain and words the refusal: ControllaDominio asks
// NelDominio and builds MessaggioFuoriLimiti from TestoLimiti only on failure. The archive lookups
// search a static field table by name, ignoring case, and return that row's domain.
bool NelDominio(double valore, const Dominio &dominio)
{
    // NaN and ±Inf fail isfinite, so they are refused whatever the bounds; the upper bound is
    // always inclusive.
    if (!std::isfinite(valore) || valore > dominio.massimo)
        return false;
    // With Positivo(Resistenza), 0 is refused and 0.001 accepted; with plain Resistenza, 0 passes.
    return dominio.minimoEscluso ? valore > dominio.minimo : valore >= dominio.minimo;
}

QString TestoLimiti(const Dominio &dominio)
{
    QString t = QStringLiteral("da ") + Regionale::TestoNumero(dominio.minimo);
    if (dominio.minimoEscluso)
        t += QStringLiteral(" (escluso)");
    t += QStringLiteral(" a ") + Regionale::TestoNumero(dominio.massimo);
    if (*dominio.unita)
        t += QLatin1Char(' ') + QString::fromUtf8(dominio.unita);
    return t;
}

QString MessaggioFuoriLimiti(const QString &nome, const Dominio &dominio)
{
    return nome + QStringLiteral(": valore fuori dai limiti: ") + TestoLimiti(dominio) + QLatin1Char('.');
}

std::optional<QString> ControllaDominio(double valore, const QString &nome, const Dominio &dominio)
{
    if (NelDominio(valore, dominio))
        return std::nullopt;
    return MessaggioFuoriLimiti(nome, dominio);
}

namespace {

const Dominio *Cerca(std::span<const CampoDominio> campi, QStringView campo)
{
    for (const CampoDominio &c : campi)
        if (campo.compare(QLatin1String(c.campo), Qt::CaseInsensitive) == 0)
            return &c.dominio;
    return nullptr;
}

} // namespace

const Dominio *DominioCampoAcciaio(QStringView campo)
{
    return Cerca(Domini::CampiAcciaio, campo);
}

const Dominio *DominioCampoProfilo(QStringView campo)
{
    return Cerca(Domini::CampiProfilo, campo);
}
