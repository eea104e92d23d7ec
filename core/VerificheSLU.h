#pragma once
// Ultimate-limit-state actions and resistances of one main beam, computed over the
// project record from the combinations left by PreparaAzioniVariabili.

#include <QString>

// The shear-area family of a section category: its first three characters with the
// blanks around them removed ("HE " -> "HE", "HEA200" -> "HEA").
QString FamigliaProfilo(const QString &categoria);

// Writes MyEd_/MzEd_Estremi, MyEd_/MzEd_Mezzeria, VyEd, VzEd, AvY, AvZ, VyRd, VzRd,
// MyRd, MzRd from the largest combination (never below 0), the inclination, the
// constraint's moment divisors, the section's family and the steel. The high-shear
// reduction of a bending resistance compares the shear's magnitude, so a negative
// inclination gives the same resistances as the positive one.
// Never divides by zero: a divisor of 0 gives no moment at that section, a partial
// factor γM not above 0 credits no resistance, a shear resistance or a thickness not
// above 0 leaves the bending resistance unreduced. Gives false when any of these met
// a quantity it needed (the results are then not a sound check), true otherwise.
bool CalcolaVerificheSLU();

// Bending resistance (kNm) of a modulus W (m³) with fyk in kN/m²: W·fyk/γM while the
// shear's magnitude |Ved| is at most half its resistance Vrd (kN); above, the value with
// W reduced by ρ·Av²/(4·t), ρ = (2·|Ved|/Vrd − 1)² in single precision, Av in m², the
// thickness t in mm, when that is smaller. *completo becomes false when the reduction
// is due but Vrd or t is not above 0 (the unreduced value is given), or γM is not above
// 0 (no resistance).
double ResistenzaFlessione(double W, double fyk, double gammaM, double Ved, double Vrd, double Av,
                           double spessoreMm, bool *completo = nullptr);
