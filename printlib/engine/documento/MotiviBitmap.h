#pragma once
// Pattern bitmaps for the fill of surfaces, known by a number while they are registered.
// A surface's command string carries that number (hBrush); once the bitmap is released the
// number names nothing and the surface draws without fill.
//
// A number is good only inside the process that registered it. A string that comes from
// elsewhere (a file, the clipboard of another program) has its numbers replaced by numbers
// kept for lost pictures, which no picture chosen later can take: such a surface draws
// without fill and says why, never with another picture.

#include <QImage>
#include <QString>
#include <QtGlobal>

// Registers a copy of `bitmap` and returns its number (never 0).
qint32 RegistraMotivo(const QImage &bitmap);
// Forgets the bitmap of `numero`; an unknown number is ignored.
void RilasciaMotivo(qint32 numero);
// The bitmap of `numero`, or a null image when none is registered under it.
QImage MotivoRegistrato(qint32 numero);
// True when `numero` was kept for a picture that came with a string from elsewhere.
bool MotivoPerduto(qint32 numero);
// `stringa` with each non-zero `hBrush` number replaced by a new number kept for a lost
// picture (0, "no picture chosen", stays 0). Strings without the key come back unchanged.
QString MotiviDaAltraSessione(const QString &stringa);
// `stringa` with each number MotiviDaAltraSessione gave back as the text it replaced, so that
// a figure read from a file and left alone is written back as the file had it. Any other
// number (a picture chosen in this session) stays.
QString MotiviPerIlFile(const QString &stringa);
