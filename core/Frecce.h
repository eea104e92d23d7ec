#pragma once
// Serviceability deflections of one main beam, computed over the project record.

// Writes FrecciaPermanenti (G1 + G2), FrecciaVariabili (Qk1 + Qk2; snow and wind take no
// part), FrecciaTotale (their sum) and FrecciaMassima (the total less the camber), in
// cm. Each deflection combines the bending normal to the floor plane (Iy) and in it (Iz)
// as √(δy² + δz²). G1 must be current (CalcolaCarichiPermanenti runs first).
// A constraint type outside 1..4, or a semi-fixed end divisor of 0, computes no
// deflection (both 0). Never divides by zero: an axis with no load has no deflection
// whatever its stiffness (Iz = 0 on a horizontal floor), an axis with load but no
// stiffness (E or I of 0) is left at 0 and the routine gives false; true otherwise.
bool Calcola_Frecce();
