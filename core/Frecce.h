#pragma once
// Serviceability deflections of one main beam, computed from the project data.

struct ModOrvantoSL;

// The deflections (cm), as the record's fields hold them. `completo` is false when an
// axis with load had no stiffness, a semi-fixed end had no divisor or a deflection is not
// finite.
struct RisultatiFrecce
{
    float FrecciaPermanenti = 0, FrecciaVariabili = 0, FrecciaTotale = 0, FrecciaMassima = 0;
    bool completo = true;
    void ApplicaA(ModOrvantoSL &p) const;
    static RisultatiFrecce DelProgetto(const ModOrvantoSL &p);
};

// Gives FrecciaPermanenti (G1 + G2), FrecciaVariabili (Qk1 + Qk2; snow and wind take no
// part), FrecciaTotale (their sum) and FrecciaMassima (the total less the camber), in
// cm. Each deflection combines the bending normal to the floor plane (Iy) and in it (Iz)
// as √(δy² + δz²). p.G1 must be current (the permanent loads are applied first).
// A constraint type outside 1..4, or a semi-fixed end divisor of 0, computes no
// deflection (both 0). Never divides by zero: an axis with no load has no deflection
// whatever its stiffness (Iz = 0 on a horizontal floor), an axis with load but no
// stiffness (E or I of 0) is left at 0 and `completo` is false; so is a deflection that
// overflowed (it stays not finite).
RisultatiFrecce Calcola_Frecce(const ModOrvantoSL &p);
