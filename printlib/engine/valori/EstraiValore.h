#pragma once
// Reading command strings: "|key1=value1|key2=value2|...|", keys compared exactly,
// numbers in the regional format (decimal comma, dot grouping).

#include <QString>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <type_traits>
#include <optional>
#include <utility>

// The parts of the reading, each in its own header, seen by whoever reads command strings.
#include "CaratteriLetti.h"
#include "LetturaComando.h"
#include "NomiComandi.h"
#include "VerticiComando.h"

// The value of `Variabile` (a key with its bar and equals sign, "|x1=") in `Specifica`.
// A missing key, a value without its closing bar, or an empty key give a null QString;
// a present but empty value gives an empty, non-null QString. The first occurrence counts.
// "Vero"/"Falso" come back as "True"/"False", and the white colour written with grouping
// ("16.711.680", "16 711 680") as "16711680".
QString clsEstrai_Valore(const QString &Variabile, const QString &Specifica);
// A value found in a string as clsEstrai_Valore gives it back: "Vero", "Falso" and the white
// written with grouping in their plain form.
QString ValoreComeLetto(const QString &valore);

// True when `valore` can stand as a value inside a command string: it holds no bar (which
// would close it early) and no line break (a command string is one line of its file).
bool ValoreAmmesso(const QString &valore);
// Writes `valore` as the value of the key `Variabile` ("|Valore=") at the occurrence that
// clsEstrai_Valore reads, keeping every other character of `Specifica`. False, with
// `Specifica` unchanged, when the key is missing or unclosed or the value is not ammesso.
bool ScriviValoreChiave(QString &Specifica, const QString &Variabile, const QString &valore);

// Writes the field of the key `Variabile` ("|Y=") as the key `nuovaChiave` ("y1") holding
// `valore`, where clsEstrai_Valore reads it; false, `Specifica` unchanged, as ScriviValoreChiave.
bool RinominaChiave(QString &Specifica, const QString &Variabile, const QString &nuovaChiave, const QString &valore);

// A value of a command string read as a number: the one reading of a number that every key
// reader, every drawing path and every look at the limits (LimitiValori.h) makes, so that a value
// is never drawn as one number and checked as another. The white colour written with grouping
// ("16.711.680", "16 711 680") reads 16711680; any other value is read in the regional format.
// Nothing when it is no number, or one too large for a double.
std::optional<double> NumeroLetto(QStringView valore);

// Conversions of a value read by clsEstrai_Valore. A missing value (null) reads as 0 or
// False; an empty or unreadable text, or a number out of range, gives nothing, which
// callers report as a conversion error.
std::optional<double> NumeroValore(const QString &valore);
// 32-bit integer, halves rounded to the even neighbour.
std::optional<qint32> InteroValore(const QString &valore);
// "True"/"False" in any case, or a number (not 0 is True).
std::optional<bool> BooleanoValore(const QString &valore);

// NumeroValore and InteroValore of clsEstrai_Valore(Variabile, Specifica), read in place.
std::optional<double> NumeroChiave(const QString &Variabile, const QString &Specifica);
std::optional<qint32> InteroChiave(const QString &Variabile, const QString &Specifica);

// The same, with 0 / False for anything unreadable.
double NumeroOZero(const QString &valore);
qint32 InteroOZero(const QString &valore);
bool BooleanoOFalso(const QString &valore);

