#pragma once
// What the project's snow and wind loads were computed with (ModOrvantoSL::CalcoloNeveVento),
// as the project file keeps it with the loads: a text in the record that earlier versions of
// the file leave empty and never use (FormatoProgetto::RecCalcoloNeveVento), so that a project
// read back knows what it knew when it was saved.
//
// The text, ASCII only, each part present only for a load something is known of:
//   "Carichi calcolati con: neve Hsl=500 alfa=45 #1A2B; vento Hsl=1200 #3C4D"
// the numbers as the shortest text that reads back as the same single ("?" for a value not
// known), and after "#" the check of the load the part belongs to (its description and
// value, and the parameters kept with them where a file keeps them), so that a part kept by
// a program that computed the load again without writing the part says nothing of the new
// load.

#include <QString>

#include "ModOrvantoSL.h"

// The snow and wind loads a text is said of: their descriptions and values, and for a file
// that keeps the snow's parameters beside them (the load-analysis file) those parameters as
// a text of its own, so that a parameter changed apart from the load voids the part too.
struct CarichiDelCalcolo
{
    QString descrizioneNeve;
    float caricoNeve = 0;
    QString descrizioneVento;
    float caricoVento = 0;
    QString parametriNeve; // empty: the check is the description's and value's alone
};
CarichiDelCalcolo CarichiDelProgetto(const ModOrvantoSL &p);

// The record's text for the project `p`: empty when nothing is known of either load.
QString TestoCalcoloNeveVento(const ModOrvantoSL &p);
// The same text for the values `c` the loads `carichi` were computed with (the load-analysis
// file keeps it too, with the rows it holds).
QString TestoCalcoloNeveVento(const ModOrvantoSL::ValoriCalcolo &c, const CarichiDelCalcolo &carichi);
// Whether `testo` is meant as such a text (it starts as one does), however it goes on.
bool InizioTestoCalcoloNeveVento(const QString &testo);

struct LetturaCalcoloNeveVento
{
    ModOrvantoSL::ValoriCalcolo valori; // nothing known where the text says nothing
    QString errore;                     // a text of another form, or a value out of its range
};
// The record's text read against the loads of the project `p` (their descriptions and values
// read before it): an empty text knows nothing (a file of an earlier version); the part of a
// load that is not the one the part was written with knows nothing of it.
LetturaCalcoloNeveVento LeggiTestoCalcoloNeveVento(const QString &testo, const ModOrvantoSL &p);
LetturaCalcoloNeveVento LeggiTestoCalcoloNeveVento(const QString &testo, const CarichiDelCalcolo &carichi);
