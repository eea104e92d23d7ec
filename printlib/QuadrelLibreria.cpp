// The shared library's own translation unit: the engine's objects are linked in whole.
#include "platform/widgets/QtPrompts.h"

namespace {

// The library's message boxes are real windows for every host.
struct Avvio
{
    Avvio() { Prompts::setInstance(&prompts); }
    ~Avvio() { Prompts::setInstance(nullptr); }
    QtPrompts prompts;
} avvio;

} // namespace
