#pragma once
// Pictures read from files for the "Immagine" command: decoded once while their file stays as
// it was, whatever the number of pages, copies and outputs that draw them.

#include <QImage>
#include <QString>

// A picture read: the image, or the reason it could not be read.
struct ImmagineLetta
{
    QImage immagine;
    QString errore;
};

// The picture of `file`. A file changed on disk (its content, size or date) is read again.
// A picture decoded spends from the budget in force (LavoroPagina.h) before any memory is
// taken for its pixels: its pixels, times the scans of a progressive JPEG, each of which the
// decoder makes a pass over the whole picture for. A picture kept spends its pixels once in
// each drawing (page) it is given to, as the output takes them.
ImmagineLetta LeggiImmagine(const QString &file);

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
