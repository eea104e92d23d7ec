#pragma once
// Layout of the load-analysis file (*.ACS): fixed records of 128 bytes as in the project
// file, one field per record. The records after the use-category row shift by one when
// the row is the free one (19), whose name takes record 39.

#include <QString>

namespace FormatoAnalisi {

inline constexpr int RecVersione = 1;
// What the snow and wind rows were computed with (core/CalcoloNeveVentoFile.h) rides in the
// bytes of record 1 after the version text, which the layout leaves as filler: at a fixed
// place in them, as a text (length word and bytes). A file of an earlier version holds zeros
// or anything else there, and is read as knowing nothing of it.
inline constexpr int RecCalcoloNeveVento = RecVersione;
inline constexpr int PosCalcoloNeveVento = 16;           // byte of the record where it starts
inline constexpr int MaxTestoVersione = PosCalcoloNeveVento - 2; // the version text before it
inline constexpr int MaxTestoCalcoloNeveVento = 128 - PosCalcoloNeveVento - 2;
// Permanent item k (1..13): check state, then value text.
constexpr int RecSelPermanente(int k)
{
    return 2 * k;
}
constexpr int RecValPermanente(int k)
{
    return 2 * k + 1;
}
// Long-duration item k (1..5).
constexpr int RecSelVarLunga(int k)
{
    return 26 + 2 * k;
}
constexpr int RecValVarLunga(int k)
{
    return 27 + 2 * k;
}
inline constexpr int RecCategoria = 38;
inline constexpr int RecNomeCategoria = 39; // only for the free row
inline constexpr int RigaLibera = 19;
inline constexpr int MaxRigaCategoria = 19;

// F: the record before the two category values; R: the record before the snow part.
constexpr int RecBaseCategoria(int riga)
{
    return riga == RigaLibera ? 39 : 38;
}
constexpr int RecRipartito(int riga)
{
    return RecBaseCategoria(riga) + 1;
}
constexpr int RecConcentrato(int riga)
{
    return RecBaseCategoria(riga) + 2;
}
constexpr int RecBaseNeve(int riga)
{
    return RecBaseCategoria(riga) + 2;
}

// Snow and wind fields, counted from R.
inline constexpr int OffConNeve = 1;
inline constexpr int OffDescrCaricoNeve = 2;
inline constexpr int OffCaricoNeve = 3;
inline constexpr int OffHsl = 4;
inline constexpr int OffZonaNeve = 5;
inline constexpr int OffCoefFormaNeve = 6;
inline constexpr int OffCoefEsposizione = 7;
inline constexpr int OffCoefTermico = 8;
inline constexpr int OffNumFalde = 9;
inline constexpr int OffParapetto = 10;
inline constexpr int OffConVento = 11;
inline constexpr int OffDescrCaricoVento = 12;
inline constexpr int OffCaricoVento = 13;

constexpr int NumeroRecord(int riga)
{
    return RecBaseNeve(riga) + OffCaricoVento;
}
inline constexpr int MaxNumeroRecord = 54;

static_assert(RecValPermanente(13) == 27 && RecValVarLunga(5) == 37);
static_assert(NumeroRecord(12) == 53 && NumeroRecord(RigaLibera) == MaxNumeroRecord);
static_assert(RecBaseNeve(0) + OffConNeve == 41 && RecBaseNeve(RigaLibera) + OffConNeve == 42);

} // namespace FormatoAnalisi

// Blanks only, as the old Trim did.
inline QString TogliSpazi(const QString &t)
{
    qsizetype inizio = 0, fine = t.size();
    while (inizio < fine && t[inizio] == QLatin1Char(' '))
        ++inizio;
    while (fine > inizio && t[fine - 1] == QLatin1Char(' '))
        --fine;
    return t.mid(inizio, fine - inizio);
}
