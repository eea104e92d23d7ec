#pragma once
// The snow and wind windows as the load window opens them: pre-filled from its boxes,
// shown modally; `applica` receives the hand-over when the user applies it (never when
// the user cancels). Both return once the window is closed.

#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "loads/CaricoNeve.h"
#include "loads/CaricoVento.h"

void ApriFinestraNeve(const FinestraNeve &pre, std::function<void(const ConsegnaNeve &)> applica);
void ApriFinestraVento(const FinestraVento &pre, std::function<void(const ConsegnaVento &)> applica);
