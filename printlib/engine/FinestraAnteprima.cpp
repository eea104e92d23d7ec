/*
 * Keeps one factory for preview windows shared by the process; creating a window yields null until
 * a factory is registered.
 */
#include "FinestraAnteprima.h"

namespace {
FabbricaFinestraAnteprima &fabbrica()
{
    static FabbricaFinestraAnteprima f;
    return f;
}
} // namespace

void RegistraFinestraAnteprima(FabbricaFinestraAnteprima f)
{
    fabbrica() = std::move(f);
}

std::unique_ptr<FinestraAnteprima> CreaFinestraAnteprima()
{
    return fabbrica() ? fabbrica()() : nullptr;
}
