#pragma once
// Ranges of the numbers typed into the load windows. Each holds every real floor with
// room to spare and keeps the load calculations, and the single-precision fields of the
// files that store their results, finite; a number outside is refused where the window
// reports its input faults.

#include "core/Intervallo.h"

namespace Intervalli {
inline constexpr Intervallo CaricoRipartito{0, 1000};       // kN/m²
inline constexpr Intervallo CaricoConcentrato{0, 10000};    // kN
inline constexpr Intervallo Altitudine{0, 10000};           // site altitude, m
inline constexpr Intervallo AltitudineVento{-1000, 10000};  // the wind takes a site below the sea
inline constexpr Intervallo Coefficiente{0, 10};            // CE, Ct, μ1, ct, cd
inline constexpr Intervallo CoefficientePressione{-10, 10}; // cp: a negative one is suction
} // namespace Intervalli
