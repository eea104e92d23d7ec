// The factory of the preview window: registered by the window's target at start-up and
// asked by the engine when a document is shown.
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
