#pragma once
// Ultimate-limit-state actions and resistances of one main beam, computed from the
// project data and the combinations of PreparaAzioniVariabili.

#include <QString>
#include <QStringList>

#include "FamiglieProfili.h"
#include "ModOrvantoSL.h"

// The strength-check results, as the record's result fields hold them.
struct RisultatiSLU
{
    Valore MyEd_Estremi = ValoreInt16(0), MzEd_Estremi = ValoreInt16(0);   // kNm
    Valore MyEd_Mezzeria = ValoreInt16(0), MzEd_Mezzeria = ValoreInt16(0); // kNm
    Valore VyEd = ValoreInt16(0), VzEd = ValoreInt16(0);                   // kN
    Valore MyRd = ValoreInt16(0), MzRd = ValoreInt16(0);                   // kNm
    Valore AvY = ValoreInt16(0), AvZ = ValoreInt16(0);                     // m²
    Valore VyRd = ValoreInt16(0), VzRd = ValoreInt16(0);                   // kN
    // The quantities that made the results no sound check (empty when they are), in
    // words for the user: a divisor of 0, γM not above 0, a resistance not above 0.
    QStringList Anomalie;

    bool completo() const { return Anomalie.isEmpty(); }
    // Stores the results in the record's result fields.
    void ApplicaA(ModOrvantoSL &p) const;
    // The results the record holds (as the last run stored them).
    static RisultatiSLU DelProgetto(const ModOrvantoSL &p);
};

// MyEd_/MzEd_Estremi, MyEd_/MzEd_Mezzeria, VyEd, VzEd, AvY, AvZ, VyRd, VzRd, MyRd,
// MzRd from the largest combination (never below 0), the inclination, the
// constraint's moment divisors, the section's family and the steel. The high-shear
// reduction of a bending resistance compares the shear's magnitude, so a negative
// inclination gives the same resistances as the positive one.
// Never divides by zero: a divisor of 0 gives no moment at that section, a partial
// factor γM not above 0 credits no resistance, a shear resistance or a thickness not
// above 0 leaves the bending resistance unreduced. Each of these, and any design
// resistance not above 0, is named in Anomalie; so is a result that is not finite (data
// so large that the calculation overflowed, or a combination that did), which is left
// not finite for the write-up to show as not computable.
RisultatiSLU CalcolaVerificheSLU(const ModOrvantoSL &p);

// Bending resistance (kNm) of a modulus W (m³) with fyk in kN/m²: W·fyk/γM while the
// shear's magnitude |Ved| is at most half its resistance Vrd (kN); above, the value with
// W reduced by ρ·Av²/(4·t), ρ = (2·|Ved|/Vrd − 1)² in single precision, Av in m², the
// thickness t in mm, when that is smaller. *completo becomes false when the reduction
// is due but Vrd or t is not above 0 (the unreduced value is given), or γM is not above
// 0 (no resistance).
double ResistenzaFlessione(double W, double fyk, double gammaM, double Ved, double Vrd, double Av, double spessoreMm,
                           bool *completo = nullptr);
