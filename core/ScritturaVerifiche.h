#pragma once
// Write-ups of the strength checks and of the deflections into the rich-text box
// Prog.RtfRelazione. They write at the box's caret (callers leave an empty selection at
// the end of the text, so each write appends) and take every value from the project
// record, as the last calculation stored it. Body text is "Courier New" 10 in black;
// a check that is not satisfied is written in palette colour 9.

#include <QString>

// Formats the current selection of Prog.RtfRelazione, in this order: size, font name,
// colour (palette index 0..15), then the style word: "Normale" (bold, italic,
// strikethrough and underline off, baseline offset 0), "Grassetto", "Corsivo",
// "Sottolineato", "SottolineatoGrassetto", "Apice" (+45 twips), "Pedice" (-40 twips).
// Only "Normale" switches anything off; another word changes nothing more.
// False, after size and font, when the colour index lies outside 0..15 (neither colour
// nor style applied), and false with no box.
bool ImpostaCarattere(const QString &font, double dimensione, const QString &stile, int colore);

// Appends the strength-check block: loads, components of an inclined floor, the bending
// checks at midspan and at the ends (each only when it has a moment), the shear checks.
// Expects CalcolaVerificheSLU to have run on the same data. Checks compare magnitudes.
// Stops before a ratio whose resistance is not above 0 (what was written stays) and
// gives false; true when the block was written in full.
bool ScriviVerificheSLU();

// Appends the bending check of one section with its design moments (kNm) and the
// divisor of its moments. Same stop rule as ScriviVerificheSLU.
bool ScriviVerificaFlessione(double My, double Mz, double divisore);

// Appends the deflection block: camber, δ1, δ2 against L/R2, δtot, δmax against L/Rmax.
// A ratio not above 0 sets no limit: its line is written without the check.
void Scrivi_Relazione_Frecce();
