#pragma once
// The limits of the numbers a command string carries, one table for every way a value comes
// in: the dialogs as the user types, the file reader, the paste and the host's calls of the
// drawing members. A count beyond them would make a renderer allocate or repeat without end.

#include <QString>

#include <optional>

// What a number stands for, and so the values it may take.
enum class Grandezza
{
    Misura,    // millimetres or degrees: any number the page can still convert to device pixels
    Conteggio, // characters, labels, rows, vertices: a 16-bit whole number, as the styles store it
};

// The largest measure (either sign): far beyond any sheet, while every output still draws it.
inline constexpr double MisuraMassima = 100000.0;
// The largest count (either sign). Counts below 1 mean "none" or "all" where a key says so.
inline constexpr qint32 ConteggioMassimo = 32767;

// The text-width correction factor (PercText): above 0 and at most this.
inline constexpr double FattoreTestoMassimo = 1.0;

// True when `v` is a finite number within the range of `g`.
bool NumeroNeiLimiti(double v, Grandezza g);

// The count keys of command strings ("NCar", "NX", "NY", "NRighexPagina", "nVert", "N"),
// whatever the kind: each must hold a number within Grandezza::Conteggio.
bool ChiaveConteggio(const QString &chiave);

// The first count key of `specifica` whose value is a number beyond the limits, as
// "NCar=1000000000000000000"; nothing when all are within them. A value that is not a number
// is left to the renderer, which reports it as it reads it.
std::optional<QString> ConteggioFuoriLimiti(const QString &specifica);

// The description of such a value, as the reader, the paste and the renderers report it:
// "Overflow: NCar=... supera il limite di 32767.".
QString DescrizioneFuoriLimiti(const QString &chiaveValore);
