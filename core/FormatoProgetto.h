#pragma once
// Layout of the project file (*.ORX): fixed records of 128 bytes, one field per record,
// stored from the start of the record; numbers little-endian; texts in Windows-1252.

#include <QtGlobal>

#include "DominiValori.h"

namespace FormatoProgetto {

inline constexpr int DimensioneRecord = 128;
inline constexpr int NumeroRecord = 169;      // records written
inline constexpr int UltimoRecordLetto = 168; // record 169 is written and never read

// Byte offset of record n (1-based).
constexpr qint64 Posizione(int record)
{
    return qint64(record - 1) * DimensioneRecord;
}

// Sizes of the encodings.
inline constexpr int DimFloat = 4;
inline constexpr int DimInt16 = 2;
inline constexpr int DimInt32 = 4;
inline constexpr int DimDouble = 8;
inline constexpr int DimLunghezza = 2; // length word of a text
inline constexpr int DimTipo = 2;      // type code of a value

// A text with its length word fills at most one record; in a value the type code comes first.
inline constexpr int MaxTesto = DimensioneRecord - DimLunghezza;                 // 126
inline constexpr int MaxTestoValore = DimensioneRecord - DimTipo - DimLunghezza; // 124

// Type codes of a value record (those of the OLE variant types).
inline constexpr qint16 TipoVuoto = 0;
inline constexpr qint16 TipoInt16 = 2;
inline constexpr qint16 TipoInt32 = 3;
inline constexpr qint16 TipoFloat = 4;
inline constexpr qint16 TipoDouble = 5;
inline constexpr qint16 TipoTesto = 8;

// Records of the fields, in file order.
inline constexpr int RecVersione = 1;
inline constexpr int RecLuceSolaio = 2;
inline constexpr int RecInclinazioneSolaio = 3;
inline constexpr int RecAltezzaProfilo = 4;
inline constexpr int RecBaseProfilo = 5;
inline constexpr int RecInterasseProfili = 6;
inline constexpr int RecAreaSezione = 7;
inline constexpr int RecInerziaY = 8;
inline constexpr int RecModResY = 9;
inline constexpr int RecInerziaZ = 10;
inline constexpr int RecModResZ = 11;
inline constexpr int RecPesoProfilo = 12;
inline constexpr int RecFyk = 13;
inline constexpr int RecFtk = 14;
inline constexpr int RecModuloElastico = 15;
inline constexpr int RecNumMateriale = 16;
inline constexpr int RecNomeSezione = 17;
inline constexpr int RecMontaIniziale = 18;
inline constexpr int RecRapportoFrecciaMax = 19;
inline constexpr int RecRapportoFrecciaVar = 20;
inline constexpr int RecSpessoreAnima = 21;
inline constexpr int RecSpessoreAli = 22;
inline constexpr int RecNumProfilo = 23;
inline constexpr int RecCategoriaProfilo = 24;
inline constexpr int RecRaggioInerziaY = 25;
inline constexpr int RecRaggioInerziaZ = 26;
inline constexpr int RecNomeAcciaio = 27;
inline constexpr int RecConTavelloni = 28;
inline constexpr int RecPesoSpecCls = 29;
inline constexpr int RecSpessoreTavelloni = 30;
inline constexpr int RecPesoSpecTavelloni = 31;
inline constexpr int RecHsl = 32;
inline constexpr int RecZonaNeve = 33;
inline constexpr int RecCoefFormaNeve = 34;
inline constexpr int RecTipoVincolo = 35;
inline constexpr int RecDivMomentoEstremi = 36;
inline constexpr int RecDivMomentoMezzeria = 37;
inline constexpr int RecG2 = 38;
inline constexpr int RecQk1 = 39;
inline constexpr int RecQk2 = 40;
inline constexpr int RecQk2Conc = 41;
inline constexpr int RecCoefEsposizione = 42;
inline constexpr int RecCoefTermico = 43;
inline constexpr int RecConNeve = 44;
inline constexpr int RecDescrCaricoNeve = 45;
inline constexpr int RecCaricoNeve = 46;
inline constexpr int RecNumFalde = 47;
inline constexpr int RecParapetto = 48;
inline constexpr int RecConVento = 49;
inline constexpr int RecDescrCaricoVento = 50;
inline constexpr int RecCaricoVento = 51;
inline constexpr int RecVelRif = 52;
inline constexpr int RecZonaVento = 53;
inline constexpr int RecClasseRugosita = 54;
inline constexpr int RecDistanzaMare = 55;
inline constexpr int RecHedificio = 56;
inline constexpr int RecCatEsposizione = 57;
inline constexpr int RecCtop = 58;
inline constexpr int RecCesp = 59;
inline constexpr int RecCdin = 60;
// Once a reserved text, always empty: this program keeps there what the snow and wind loads
// were computed with (CalcoloNeveVentoFile.h); empty in a file of an earlier version.
inline constexpr int RecCalcoloNeveVento = 61;
// Once a reserved 4-byte record, always 0: a file of an earlier version holds no pressure
// coefficient of its own. A file this program writes says it holds one by the mark after
// the blanks of record 169 (MarcaCpres), whatever its value, 0 included.
inline constexpr int RecCpres = 62;
// Lists, three interleaved records per item i (1-based).
constexpr int RecSelPermanenti(int i)
{
    return 60 + 3 * i;
}
constexpr int RecValPermanenti(int i)
{
    return 61 + 3 * i;
}
constexpr int RecDescrPermanenti(int i)
{
    return 62 + 3 * i;
}
constexpr int RecSelVarLunga(int i)
{
    return 99 + 3 * i;
}
constexpr int RecValVarLunga(int i)
{
    return 100 + 3 * i;
}
constexpr int RecDescrVarLunga(int i)
{
    return 101 + 3 * i;
}
inline constexpr int RecTipoVarMedia = 117;
inline constexpr int RecDescrVarMedia = 118;
constexpr int RecValVarMedia(int i)
{
    return 118 + i;
}
inline constexpr int RecGammaG1 = 121;
inline constexpr int RecGammaG2 = 122;
inline constexpr int RecGammaGQ = 123;
inline constexpr int RecGammaM = 124;
constexpr int RecX0i(int i)
{
    return 122 + 3 * i;
}
constexpr int RecX1i(int i)
{
    return 123 + 3 * i;
}
constexpr int RecX2i(int i)
{
    return 124 + 3 * i;
}
inline constexpr int RecCatEdif = 167;
inline constexpr int RecVerificaEseguita = 168;
inline constexpr int RecRiservato = 169;
inline constexpr int LunghezzaRiservato = 21; // fixed text of blanks
// Right after those blanks, in bytes earlier versions left 0 and no version reads as a
// field: the mark of a file whose record 62 holds a pressure coefficient of its own.
inline constexpr int PosMarcaCpres = LunghezzaRiservato;
inline constexpr char MarcaCpres[] = "Cp:1"; // 4 bytes, no terminator written

// The whole-number choices and counts of the record hold only what the program writes;
// a file with any other value is damaged.
struct ValoriInteri
{
    int minimo;
    int massimo;
};
inline constexpr ValoriInteri AmmessiFlag{-1, 0};            // ConTavelloni: -1 true, 0 false
inline constexpr ValoriInteri AmmessiSiNo{0, 1};             // switches and inclusions: 1 yes, 0 no
inline constexpr ValoriInteri AmmessiTipoVincolo{1, 4};      // the constraint window's four hypotheses
inline constexpr ValoriInteri AmmessiNumFalde{1, 2};         // one or two roof pitches
inline constexpr ValoriInteri AmmessiZonaVento{1, 9};        // wind zones
inline constexpr ValoriInteri AmmessiTipoVarMedia{0, 19};    // 0 none, rows 1..19 of the use categories
inline constexpr ValoriInteri AmmessiCatEdif{1, 8};          // the geometry window's building categories A..H
// The moment divisors of each constraint hypothesis: simply supported 0 and 8, fixed 12
// and 24; the other two take the divisors the constraint window accepts. Every
// hypothesis the file admits has its row: the reader refuses one without.
inline constexpr double DivisoreMinimo = Domini::DivisoreMomento.minimo;
inline constexpr double DivisoreMassimo = Domini::DivisoreMomento.massimo; // a moment practically absent
struct DivisoriVincolo
{
    int tipo;
    Dominio estremi;
    Dominio mezzeria;
};
inline constexpr DivisoriVincolo DivisoriPerVincolo[] = {
    {1, {0, 0}, {8, 8}},
    {2, {12, 12}, {24, 24}},
    {3, Domini::DivisoreMomento, Domini::DivisoreMomento},
    {4, Domini::DivisoreMomento, Domini::DivisoreMomento},
};
inline constexpr const char *ZoneNeve[] = {"Ia", "Im", "II", "III", "I"}; // "I" reads as "Ia"
inline constexpr const char *ClassiRugosita[] = {"A", "B", "C", "D"};
inline constexpr const char *CategorieEsposizione[] = {"", "I", "II", "III", "IV", "V"}; // "" none

inline constexpr int LunghezzaClasseRugosita = 1;
inline constexpr int LunghezzaCatEsposizione = 3;

static_assert(RecDescrPermanenti(13) == 101);
static_assert(RecSelVarLunga(1) == 102 && RecDescrVarLunga(5) == 116);
static_assert(RecX0i(1) == 125 && RecX2i(14) == 166);

} // namespace FormatoProgetto
