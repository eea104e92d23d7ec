// The page that the renderers address while a stored page is drawn or printed: set for the
// drawing's length and cleared afterwards, whatever happens.
#include "PaginaInDisegno.h"

#include "clsModStampaImpl.h"

PaginaInDisegno::PaginaInDisegno(clsModStampa::Impl &d, qint32 p) : m_d(d), m_prima(d.paginaInDisegno)
{
    m_d.paginaInDisegno = p;
}

PaginaInDisegno::~PaginaInDisegno()
{
    m_d.paginaInDisegno = m_prima;
}
