#pragma once
// Pattern bitmaps for the fill of surfaces, known by a number while they are registered.
// A surface's command string carries that number (hBrush); once the bitmap is released the
// number names nothing and the surface draws without fill.

#include <QImage>
#include <QtGlobal>

// Registers a copy of `bitmap` and returns its number (never 0).
qint32 RegistraMotivo(const QImage &bitmap);
// Forgets the bitmap of `numero`; an unknown number is ignored.
void RilasciaMotivo(qint32 numero);
// The bitmap of `numero`, or a null image when none is registered under it.
QImage MotivoRegistrato(qint32 numero);
