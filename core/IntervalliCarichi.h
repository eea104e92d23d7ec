#pragma once
// The domains of the numbers typed into the load windows, taken from the program's table
// (core/DominiValori.h) that the files check too. Each holds every real floor with room
// to spare and keeps the load calculations, and the single-precision fields of the files
// that store their results, finite; a number outside is refused where the window reports
// its input faults.

#include "core/DominiValori.h"

namespace Intervalli {
inline constexpr Dominio CaricoRipartito = Domini::CaricoRipartito;     // kN/m²
inline constexpr Dominio CaricoConcentrato = Domini::CaricoConcentrato; // kN
inline constexpr Dominio Altitudine = Domini::AltitudineNeve;           // site altitude, m
inline constexpr Dominio AltitudineVento = Domini::Altitudine;          // the same site altitude
inline constexpr Dominio Coefficiente = Domini::Coefficiente;           // CE, Ct, μ1, ct, cd
inline constexpr Dominio CoefficientePressione = Domini::CoefficientePressione; // cp: a negative one is suction
inline constexpr Dominio AltezzaEdificio = Domini::AltezzaEdificio;     // m
inline constexpr Dominio DistanzaMare = Domini::DistanzaMare;           // km, 0 the sea
} // namespace Intervalli
