#pragma once
// The page that the renderers address while a stored page is drawn or printed, set for the
// drawing's length.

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
