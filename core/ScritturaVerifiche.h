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

// A coefficient of a printed formula (a moment divisor, the 8x of a deflection factor)
// as the engineer can check it with: `formatoIntero` when it is whole to two decimals
// ("8", "24"), otherwise with two decimals ("10,29"), so that the printed formula gives
// the printed result.
QString TestoCoefficiente(double valore, const QString &formatoIntero);

// Appends the strength-check block: loads, components of an inclined floor, the bending
// checks at midspan and at the ends (the ends only when the constraint gives them a
// moment; a section whose moment divisor is 0 says that its check was not made, and the
// routine gives false), the shear checks.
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
// A ratio not above 0 sets no limit: its line is written without the check and followed
// by one, in colour 9, saying that check was not made. A value that is not finite is
// shown "n.s." and its check is not satisfied. When `f.motivo` says the deflections could
// not be computed, one line in colour 9 says so in place of the block.
void Scrivi_Relazione_Frecce(const ModOrvantoSL &p, const RisultatiFrecce &f, RichTextBox &box);
