#pragma once
// The project's snow and wind loads against the project's values they are computed with.
// A registered load holds while its own stored parameters, at the project's site altitude
// (both loads) and floor slope (the snow's roof slope), give it; every user of the loads
// (the load window's "Registra", the verification, the report, the saves) asks the same
// function before it uses them.

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

#include "CaricoNeve.h"
#include "CaricoVento.h"
#include "ModOrvantoSL.h"

// A value of the project that a snow or wind load is computed with.
struct ValoreNeveVento
{
    enum class Valore
    {
        Altitudine,
        Inclinazione
    };
    Valore valore;
    const char *nome;  // as the messages name it
    const char *unita; // after the number
    bool neve, vento;  // the loads computed with it
    float ModOrvantoSL::*campo;
};
// Every such value: the site altitude (the one both loads share), the floor slope (the
// snow's roof slope, which gives its shape coefficient).
std::span<const ValoreNeveVento> ValoriNeveVentoDalProgetto();
// Where the project keeps what a load was computed with for `v`: the known value of
// CalcoloNeveVento (nothing for a value the load is not computed with).
std::optional<float> ValoreDelCalcolo(const ModOrvantoSL &p, ValoreNeveVento::Valore v, bool neve);
void ImpostaValoreDelCalcolo(ModOrvantoSL &p, ValoreNeveVento::Valore v, bool neve, std::optional<float> valore);

// The snow window's fields as the project's stored snow parameters, altitude and slope fill them.
FinestraNeve FinestraNeveDelProgetto(const ModOrvantoSL &p);
// The snow load a fresh snow window gives for the project's stored snow parameters at the
// project's altitude and slope. The shape coefficient is the slope's own, as the window
// writes it, except while the slope is the one the load is known to be computed with: a
// coefficient typed over the slope's then stands.
RisultatoNeve NeveDelProgetto(const ModOrvantoSL &p);
// The wind load a fresh wind window gives for the stored wind parameters at the project's
// altitude.
RisultatoVento VentoDelProgetto(const ModOrvantoSL &p);

// Whether a registered description line says what a computation's says: the same numbers
// (factors and result, each at the decimals the computation prints), in whichever form the
// program writes or wrote them: thousands grouped or not ("1.049,91", "1049,91"), a negative
// factor in parentheses or not ("·(-0,60)", "·-0,60"), a decimal point or comma ("1.50",
// "1,50"). A number changed, missing or added is another description.
bool StessaDescrizione(const QString &registrata, const QString &calcolata);

// A snow or wind load of the project that its parameters do not give at the project's
// values.
struct CaricoNonAggiornato
{
    bool neve = false;  // else the wind
    QString carico;     // "Carico da neve", "Carico da vento"
    QString titolo;     // a message box title
    QStringList cambiati; // the values that changed, each "name: calcolato con X, ora Y" where known
    QString ricalcolato;  // the load the project's values give, "##0.00"; empty when they give none
                          // (with a shape coefficient not known to be the slope's: the load the
                          // registered one gives, which the user may confirm)
    QString descrizione;  // the whole account: the load, its value, what changed, the new value
};
// Whether the project uses the load: included, or holding a value the verification and the
// report would take.
bool CaricoNeveUsato(const ModOrvantoSL &p);
bool CaricoVentoUsato(const ModOrvantoSL &p);
// The check of one load; nothing when the project does not use it or its parameters give
// it (its value to the two decimals a computation gives, and its description line, which
// holds every factor).
std::optional<CaricoNonAggiornato> NeveNonAggiornata(const ModOrvantoSL &p);
std::optional<CaricoNonAggiornato> VentoNonAggiornato(const ModOrvantoSL &p);
// The first of the two (snow first) that does not hold.
std::optional<CaricoNonAggiornato> CaricoNeveVentoNonAggiornato(const ModOrvantoSL &p);
// Every one that does not hold, described one after the other; empty when both hold.
QString DescrizioneCarichiNonAggiornati(const ModOrvantoSL &p);

// What to do about it, as the verification, the report and the saves tell it.
QString RimedioCarichiNonAggiornati();
