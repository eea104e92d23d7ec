#pragma once
// The document as a DXF drawing: the ENTITIES section only, millimetres, y upwards, every
// entity on layer "0", CR LF line ends. The pages lie side by side, page i (1-based) with
// its left edge at (i - 1) x width + 10 and its top at the height of the printable area,
// each in a closed frame the size of that area. Lines, circles, texts, polylines, surfaces,
// rectangles and dimension lines are written; every other kind is left out.

#include "ClsPagina.h"
#include "DispatchComandi.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <utility>

class QIODevice;

// The printable area of the sheet, in millimetres.
struct FoglioDXF
{
    double larghezza = 0.0;
    double altezza = 0.0;
};

// Writes the drawing of `pagine` to `uscita` (open for writing). Values of the command
// strings that do not convert read as 0. Returns false, with the reason in *errore, as soon
// as the device refuses a write or a text holds characters that Windows-1252 cannot store
// (the reason then names the page and the object).
// With `esiti` (one for each page, as MisuraPagina gives them) a page refused writes its frame
// only, a page cut the commands drawn before its budget ran out; either says so inside its
// frame, in red, in the words the page shows on itself.
// With `nonLetti`, the commands written with values that do not read (at 0) are listed there,
// each with its page, its place and those values.
bool ScriviDXF(QIODevice &uscita, const QList<std::shared_ptr<ClsPagina>> &pagine, FoglioDXF foglio,
               QString *errore = nullptr, const QList<EsitoPagina> *esiti = nullptr,
               QList<ComandoNonDisegnato> *nonLetti = nullptr);

// The kinds of `pagine` that the drawing leaves out (arcs, pictures, barcodes, text boxes,
// data fields, label arrays, form controls ...), each with its number of objects, in the
// order first met; page breaks, which are no objects, are not named.
QList<std::pair<QString, qint64>> TipiNonEsportati(const QList<std::shared_ptr<ClsPagina>> &pagine);

// What "Crea DXF" says of a file written: that the N pages were exported whole, or which were
// refused or cut (each page's own notice); the commands written with values that do not read
// (`nonLetti`, at 0), the first few named; and the kinds left out, with their numbers, once.
QString EsitoEsportazioneDXF(qint32 pagine, const QList<EsitoPagina> &esiti,
                             const QList<std::pair<QString, qint64>> &nonEsportati,
                             const QList<ComandoNonDisegnato> &nonLetti = {});

// A number as the drawing writes it: a period, no leading zero before it, no trailing zeros,
// at most `cifre` significant digits ("-.5", "210", "12.3").
QByteArray NumeroDXF(double v, int cifre);
