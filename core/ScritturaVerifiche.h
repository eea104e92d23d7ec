#pragma once
// Write-ups of the strength checks and of the deflections into a rich-text box. They
// write at the box's caret (callers leave an empty selection at the end of the text, so
// each write appends) and take the data and the results they are given. Body text is
// "Courier New" 10 in black; a check that is not satisfied is written in palette
// colour 9.

#include <QString>

class RichTextBox;
struct ModOrvantoSL;
struct RisultatiSLU;
struct RisultatiFrecce;

// Formats the current selection of `box`, in this order: size, font name, colour
// (palette index 0..15), then the style word: "Normale" (bold, italic, strikethrough
// and underline off, baseline offset 0), "Grassetto", "Corsivo", "Sottolineato",
// "SottolineatoGrassetto", "Apice" (+45 twips), "Pedice" (-40 twips).
// Only "Normale" switches anything off; another word changes nothing more.
// False, after size and font, when the colour index lies outside 0..15 (neither colour
// nor style applied).
bool ImpostaCarattere(RichTextBox &box, const QString &font, double dimensione, const QString &stile, int colore);

// Appends the strength-check block: loads, components of an inclined floor, the bending
// checks at midspan and at the ends (each only when it has a moment), the shear checks.
// Checks compare magnitudes. Every block is written: a check whose resistance is not
// above 0 is written "NON VERIFICA" in colour 9 with its ratio shown as "n.s.", and
// the routine then gives false; true when every ratio could be formed. A value that is
// not finite is shown "n.s." (never as a number), and a check that depends on one is
// written "NON VERIFICA" with its ratio "n.s." and also gives false.
bool ScriviVerificheSLU(const ModOrvantoSL &p, const RisultatiSLU &r, RichTextBox &box);

// Appends the bending check of one section with its design moments (kNm) and the
// divisor of its moments. Same rules for a resistance not above 0 and for a value that
// is not finite.
bool ScriviVerificaFlessione(const ModOrvantoSL &p, const RisultatiSLU &r, RichTextBox &box, double My, double Mz,
                             double divisore);

// Appends the deflection block: camber, δ1, δ2 against L/R2, δtot, δmax against L/Rmax.
// A ratio not above 0 sets no limit: its line is written without the check. A value that
// is not finite is shown "n.s." and its check is not satisfied.
void Scrivi_Relazione_Frecce(const ModOrvantoSL &p, const RisultatiFrecce &f, RichTextBox &box);
