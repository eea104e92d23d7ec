// The shared library's own translation unit: the engine's and the window's objects are
// linked in whole, and the window's factory is registered with the engine.
#include "FinestraAnteprima.h"
#include "frmStampa.h"

#include "platform/widgets/QtPrompts.h"

namespace {

// The library's message boxes are real windows for every host, and ending a recorded
// document opens the preview window.
struct Avvio
{
    Avvio()
    {
        Prompts::setInstance(&prompts);
        RegistraFinestraAnteprima([] { return std::make_unique<frmStampa>(); });
    }
    ~Avvio()
    {
        RegistraFinestraAnteprima({});
        Prompts::setInstance(nullptr);
    }
    QtPrompts prompts;
} avvio;

} // namespace
