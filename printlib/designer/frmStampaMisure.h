#pragma once
// The sizes of the preview window's strips, in pixels, and the conversion of paper millimetres
// to screen pixels: shared by the code that builds the window's controls and lays them out.

#include "frmStampa.h"

#include <cmath>

namespace MisureFinestra {

// Heights and widths of the strips, in pixels (the design's twips ÷ 15).
inline constexpr int AltezzaStrumenti = 33;
inline constexpr int AltezzaCoordinate = 31;
inline constexpr int AltezzaComandi = 53;
inline constexpr int LarghezzaDivisore = 7;
inline constexpr int SpessoreRighello = 34;
inline constexpr int Spazio = 3; // 50 twips between the items of a strip

// Screen pixels of a length in millimetres.
inline int Px(double mm)
{
    return int(std::lround(mm * frmStampa::PxPerMm()));
}

// Every how many centimetres a ruler writes its number: the fewest of 1, 2, 5, 10, 20, 50, ...
// that leave `ingombro` pixels (a number's width, or its height on the vertical ruler) between
// two numbers `pxPerCm` apart.
inline int PassoEtichetteRighello(double pxPerCm, double ingombro)
{
    if (!(pxPerCm > 0))
        return 1;
    for (int decade = 1;; decade *= 10)
        for (int f : {1, 2, 5})
            if (f * decade * pxPerCm >= ingombro || decade >= 1000000)
                return f * decade;
}

} // namespace MisureFinestra
