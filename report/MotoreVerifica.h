#pragma once
// The verification engine's calculations and write-ups as the report uses them: each
// call works on the record it is given and writes into the box it is given.

#include <QString>

struct ModOrvantoSL;
class RichTextBox;

namespace MotoreVerifica {

// Beam self-weight, tile and fill weights and G1 of `p`.
void CarichiPermanenti(ModOrvantoSL &p);
// Variable actions, their ψ0 and the design load of each combination of `p`.
void AzioniVariabili(ModOrvantoSL &p);
// Design actions and resistances of `p`; false when the data left a quantity the check needs
// undefined (the results are then no sound check).
bool VerificheSLU(ModOrvantoSL &p);
// The strength-check write-up of `p` at the caret of `box`; false when it stopped early.
bool ScriviVerificheSLU(const ModOrvantoSL &p, RichTextBox &box);
// Deflections of `p`; false when one could not be computed.
bool Frecce(ModOrvantoSL &p);
// The deflection lines of `p` at the caret of `box`.
void ScriviFrecce(const ModOrvantoSL &p, RichTextBox &box);
// The shared style routine on the selection of `box`: size, font, palette colour, style word.
bool ImpostaCarattere(RichTextBox &box, const QString &font, double dimensione, const QString &stile, int colore);

} // namespace MotoreVerifica
