#pragma once
// Serviceability deflections of one main beam, computed from the project data.

#include <QString>

struct ModOrvantoSL;

// The deflections (cm), as the record's fields hold them. `completo` is false when an
// axis with load had no stiffness, a semi-fixed end had no divisor, the constraint type
// is none of 1..4 or a deflection is not finite. `motivo` says, in words for the user,
// why no deflection could be computed (the first cause met); it is empty when they were,
// overflowed ones included.
struct RisultatiFrecce
{
    float FrecciaPermanenti = 0, FrecciaVariabili = 0, FrecciaTotale = 0, FrecciaMassima = 0;
    bool completo = true;
    QString motivo;
    void ApplicaA(ModOrvantoSL &p) const;
    // The deflections the record holds, with the reason the record's data give none.
    static RisultatiFrecce DelProgetto(const ModOrvantoSL &p);
};

// Gives FrecciaPermanenti (G1 + G2), FrecciaVariabili (CaricoVariabileFrecce: Qk1 + Qk2,
// a favourable one taken as 0 as in the combinations; snow and wind take no part),
// FrecciaTotale (their sum) and FrecciaMassima (the total less the camber), in cm.
// Each deflection combines the bending normal to the floor plane (Iy) and in it (Iz) as
// √(δy² + δz²). p.G1 must be current (the permanent loads are applied first).
// A constraint type outside 1..4, or a semi-fixed end divisor of 0, computes no
// deflection (all 0, `completo` false). Never divides by zero: an axis with no load has no deflection
// whatever its stiffness (Iz = 0 on a horizontal floor), an axis with load but no
// stiffness (E or I of 0) is left at 0 and `completo` is false; so is a deflection that
// overflowed (it stays not finite).
RisultatiFrecce Calcola_Frecce(const ModOrvantoSL &p);

// Why the deflections of `p` cannot be computed (Calcola_Frecce's `motivo`); empty when
// they can.
QString MotivoFrecceNonCalcolabili(const ModOrvantoSL &p);
