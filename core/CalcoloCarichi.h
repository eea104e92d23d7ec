#pragma once
// Permanent loads and load combinations of the floor. Each routine reads the project
// data it is given and returns its results, held in the single-precision types of the
// record's fields; `ApplicaA` stores them in a record for the steps that follow.

#include <QString>
#include <QVector>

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

// Variable actions and the design load of each ultimate-limit-state combination.
// Actions are Qk1, Qk2, CaricoNeve, CaricoVento in this order, each when not exactly 0
// (negative values count). ψ0: Qk1 and Qk2 the row of CatEdif (1 when CatEdif lies
// outside the list: no reduction), snow row 12 up to 1000 m of altitude and 13 above,
// wind row 11. With no action, one combination of the permanent loads alone.
// Gives NumAzioniVar, QkAzioni(1..n), Psi0Azioni(1..n), QdCombinazioni[1][1..n].
// Reads p.G1: the permanent loads are applied to `p` first.
AzioniVariabili PreparaAzioniVariabili(const ModOrvantoSL &p);

// Whether the use-category row TipoVarMedia suits the building category CatEdif.
// `adatta` is always written (true when either lies outside the table, or the row is 0
// or 19); `descrizione` receives the category's description only when both were
// tested, so read it only when `adatta` is false.
void Descrivi_CategoriaEdificio(const ModOrvantoSL &p, bool &adatta, QString &descrizione);
