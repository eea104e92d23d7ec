#pragma once
// Permanent loads and load combinations of the floor. Each routine reads the project
// data it is given and returns its results, held in the single-precision types of the
// record's fields; `ApplicaA` stores them in a record for the steps that follow.

#include <QString>
#include <QVector>
#include <span>

struct ModOrvantoSL;

struct CarichiPermanenti
{
    float PesoProprioTravi = 0, PesoTavelloni = 0, PesoCls = 0, G1 = 0; // kN/m²
    void ApplicaA(ModOrvantoSL &p) const;
};

struct AzioniVariabili
{
    qint16 NumAzioniVar = 0;
    QVector<float> QkAzioni, Psi0Azioni;    // 1..n
    QVector<QVector<float>> QdCombinazioni; // [k][c], k 0..1, c 0..n
    void ApplicaA(ModOrvantoSL &p) const;
};

// Structural permanent load: PesoProprioTravi (beams spread over the spacing; 0 with no
// spacing), PesoTavelloni and PesoCls (hollow tiles and concrete fill, 0 without tiles;
// never a negative fill), G1 = their sum, all in kN/m².
CarichiPermanenti CalcolaCarichiPermanenti(const ModOrvantoSL &p);

// A variable action whose value is below 0 (wind suction) can only lower a load it enters,
// since its partial factor is positive and its combination factor never negative: it is
// favourable, and the code takes a favourable variable action with γQ = 0. Every load
// that adds variable actions (the combinations, the deflection under the variable loads,
// the load window's total) adds ValoreNelleCombinazioni: the value, or 0 for a favourable
// action, so no load is ever lower than it is without the action. Not a number stays
// what it is, for the caller to see.
bool AzioneFavorevole(float qk);
float ValoreNelleCombinazioni(float qk);

// The project's variable actions in the order they are numbered: the record's field that
// holds each, the combination factor ψ0 it takes in the project, and whether it bends the
// beams under the serviceability loads (snow and wind do not).
struct VoceAzioneVariabile
{
    const char *campo; // the field's name
    float ModOrvantoSL::*valore;
    float (*psi0)(const ModOrvantoSL &p);
    bool nelleFrecce;
};
std::span<const VoceAzioneVariabile> VociAzioniVariabili();

// The variable load of the deflections, kN/m²: the actions that take part in them, each
// as ValoreNelleCombinazioni.
double CaricoVariabileFrecce(const ModOrvantoSL &p);

// Variable actions and the design load of each ultimate-limit-state combination.
// Actions are Qk1, Qk2, CaricoNeve, CaricoVento in this order, each when not exactly 0
// (negative values count, so the actions keep their numbers). ψ0: Qk1 and Qk2 the row
// of CatEdif (1 when CatEdif lies outside the list: no reduction), snow row 12 up to
// 1000 m of altitude and 13 above, wind row 11. With no action, one combination of the
// permanent loads alone. QkAzioni holds each action's value; a favourable one enters
// every combination, leading or accompanying, with 0 (ValoreNelleCombinazioni).
// Gives NumAzioniVar, QkAzioni(1..n), Psi0Azioni(1..n), QdCombinazioni[1][1..n].
// Reads p.G1: the permanent loads are applied to `p` first.
AzioniVariabili PreparaAzioniVariabili(const ModOrvantoSL &p);

// Whether the use-category row TipoVarMedia suits the building category CatEdif.
// `adatta` is always written (true when either lies outside the table, or the row is 0
// or 19); `descrizione` receives the category's description only when both were
// tested, so read it only when `adatta` is false.
void Descrivi_CategoriaEdificio(const ModOrvantoSL &p, bool &adatta, QString &descrizione);
