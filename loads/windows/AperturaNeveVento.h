#pragma once
#include <functional>
#include "loads/CaricoNeve.h"
#include "loads/CaricoVento.h"
// Opens the snow (wind) window pre-filled; `applica` receives the accepted hand-over when the user presses "Applica".
void ApriFinestraNeve(const FinestraNeve &pre, std::function<void(const ConsegnaNeve &)> applica);
void ApriFinestraVento(const FinestraVento &pre, std::function<void(const ConsegnaVento &)> applica);
