#pragma once
// The snow and wind windows as the load window opens them: pre-filled from its boxes,
// shown modally; `applica` receives the hand-over when the user applies it (never when
// the user cancels). Both return once the window is closed.

#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "core/CaricoNeve.h"
#include "core/CaricoVento.h"

// `altroIncluso` and `altitudine`: whether the other load is included in the analysis the
// load window holds, and the altitude it holds; "Applica" compares the altitude with it.
// Without them, the project's switch and altitude.
struct AnalisiCaricoAperta
{
    bool altroIncluso = false;
    float altitudine = 0;
};
void ApriFinestraNeve(const FinestraNeve &pre, std::function<void(const ConsegnaNeve &)> applica,
                      std::optional<AnalisiCaricoAperta> analisi = std::nullopt);
void ApriFinestraVento(const FinestraVento &pre, std::function<void(const ConsegnaVento &)> applica,
                       std::optional<AnalisiCaricoAperta> analisi = std::nullopt);
