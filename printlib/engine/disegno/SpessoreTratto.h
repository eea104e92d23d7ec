#pragma once
// Line widths of the shape and dimension renderers: the same on paper at every printer
// resolution, one pixel on the preview.

#include "CorniceRenderer.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

// Widths on paper are counted in pixels of a 600 dpi printer and drawn with the device
// pixels that cover the same length, so that a line measures the same on every printer.
// The preview counts in its own pixels: 1 there.
inline double PixelDiTratto(const Cornice &c)
{
    return c.stampante() ? c.superficie.pxPerMmX * 25.4 / 600.0 : 1.0;
}

// One pixel of that count, at least one device pixel.
inline float UnPixelDiTratto(const Cornice &c)
{
    return float(qMax(1.0, PixelDiTratto(c)));
}

// Pen width in device pixels for a SpesCont value; never below one pixel of the count above.
inline float SpessorePenna(const Cornice &c, double spesCont)
{
    double px;
    if (c.stampante()) {
        px = spesCont * 14.4 / 2.0;
    } else {
        const double scala = c.cls.dati().scalaPagina > 0.0 ? c.cls.dati().scalaPagina : 1.0;
        px = spesCont * 10.0 * scala / 2.8;
    }
    double w = qMax(1.0, qMax(1.0, px) * PixelDiTratto(c));
    // A pen twice as wide as the sheet's diagonal covers the whole sheet from any line on it: a
    // wider one is drawn at that width, so that no output paints (and no reader of the PDF
    // rasterises) dashes and joins metres wide.
    if (const QPaintDevice *dev = c.pittore() ? c.pittore()->device() : nullptr; dev && dev->width() > 0)
        w = qMin(w, 2.0 * std::hypot(double(dev->width()), double(dev->height())));
    return float(w);
}
