#pragma once
// Pictures read from files for the "Immagine" command: decoded once while their file stays as
// it was, whatever the number of pages, copies and outputs that draw them.

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>

// A picture read: the image, or the reason it could not be read.
struct ImmagineLetta
{
    QImage immagine;
    QString errore;
    QSize propria; // the picture's own size, in pixels, whatever the size it is kept at
};

// The picture of `file`. A file changed on disk (its content, size or date) is read again.
// A picture decoded spends from the budget in force (LavoroPagina.h) before any memory is
// taken for its pixels: the pixels its decoder makes (a JPEG drawn small is decoded at a
// fraction of its size), the bytes of its file, and for each further scan of a progressive JPEG
// (a pass of the decoder over the picture's coefficients) a sixteenth of its own pixels. A
// picture kept spends its pixels once in each later drawing (page) it is given to, as the
// output takes them. A picture the reader could not hold (beyond its allocation limit) or whose
// decoding alone is more than a page may spend is not decoded: its `errore` says why, naming
// the file and its size, and nothing is spent.
//
// A picture is decoded at no more pixels than its output draws it at: `disegnata` gives, from
// the picture's own size in pixels, the size in device pixels the output draws it at (the
// millimetres it spans times the output's resolution); without it, or where that is larger,
// the picture keeps its own size. Each size drawn is kept by itself, so a picture shown on
// screen and printed is decoded once for each.
ImmagineLetta LeggiImmagine(const QString &file, const std::function<QSizeF(QSize)> &disegnata = {});

// A new page or drawing begins: the files are looked at again (within one page a file read
// is taken as it was, so that a picture copied 900 times is read from disk once).
void ImmaginiNuovaLettura();

// What the kept pictures hold, in bytes, never more than MemoriaImmagini(); the oldest go
// first. A picture of more than 8 bits a channel is kept at 8 (4 bytes a pixel, not 8).
qint64 ByteImmaginiTenute();
qint64 MemoriaImmagini();
// Sets the bound (tests and fuzzing make it small) and empties what is kept; 0 or less puts
// the program's own bound back.
void ImpostaMemoriaImmagini(qint64 byte);
// Pictures decoded on this thread since the start, and files read to tell whether they changed.
qint64 ImmaginiDecodificate();
// Pixels their decoders made (after their own reduction), since the start.
qint64 PixelDecodificati();
