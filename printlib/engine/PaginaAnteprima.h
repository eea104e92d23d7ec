#pragma once
// Drawing a stored page on the preview's page box, and the zoom arithmetic of the box.

#include "clsModStampa.h"

#include <QtGlobal>

// While it lives, the renderers address page `p` (the one being drawn or printed) in
// place of the page on show; the previous value comes back when it goes.
class PaginaInDisegno
{
public:
    PaginaInDisegno(clsModStampa::Impl &d, qint32 p);
    ~PaginaInDisegno();
    PaginaInDisegno(const PaginaInDisegno &) = delete;
    PaginaInDisegno &operator=(const PaginaInDisegno &) = delete;

private:
    clsModStampa::Impl &m_d;
    qint32 m_prima;
};

// Draws page n (1-based) on the class's current output (the page box while the preview is
// open), through the same renderers as printing, at the scale the window has set.
// Stored commands are not changed. A page that does not exist, or an error that a renderer
// does not trap, stops the drawing with a message box; what was drawn stays.
void VisualizzaPaginaAnteprima(clsModStampa &cls, qint32 n);

// v scaled by a per cent: v × a / 100, or v itself when that would be below 1.
double ScalaPercentuale(double v, qint32 a);
