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
// `caricoLetto`, when given, is the wind row on show (description line and value), which
// the parameters in `pre` do not give: the window shows it and says so.
void ApriFinestraVento(const FinestraVento &pre, std::function<void(const ConsegnaVento &)> applica,
                       const std::optional<std::pair<QString, QString>> &caricoLetto = std::nullopt);
