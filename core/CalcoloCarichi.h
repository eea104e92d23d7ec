#pragma once
// Permanent loads and load combinations of the floor, computed over the project record.
// Each result is stored in its single-precision field as soon as it is computed; later
// steps read the stored value.

#include <QString>

// Structural permanent load: PesoProprioTravi (beams spread over the spacing; 0 with no
// spacing), PesoTavelloni and PesoCls (hollow tiles and concrete fill, 0 without tiles;
// never a negative fill), G1 = their sum, all in kN/m².
void CalcolaCarichiPermanenti();

// Variable actions and the design load of each ultimate-limit-state combination.
// Actions are Qk1, Qk2, CaricoNeve, CaricoVento in this order, each when not exactly 0
// (negative values count). ψ0: Qk1 and Qk2 the row of CatEdif (1 when CatEdif lies
// outside the list: no reduction), snow row 12 up to 1000 m of altitude and 13 above,
// wind row 11. With no action, one combination of the permanent loads alone.
// Writes NumAzioniVar, QkAzioni(1..n), Psi0Azioni(1..n), QdCombinazioni[1][1..n].
// Reads G1: CalcolaCarichiPermanenti runs first.
void PreparaAzioniVariabili();

// Whether the use-category row TipoVarMedia suits the building category CatEdif.
// `adatta` is always written (true when either lies outside the table, or the row is 0
// or 19); `descrizione` receives the category's description only when both were
// tested, so read it only when `adatta` is false.
void Descrivi_CategoriaEdificio(bool &adatta, QString &descrizione);
// The same over the given record.
struct ModOrvantoSL;
void Descrivi_CategoriaEdificio(const ModOrvantoSL &p, bool &adatta, QString &descrizione);
