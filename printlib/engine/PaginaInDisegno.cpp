/*
 * Marks a page as drawn for one scope, restoring paginaInDisegno's previous value on destruction.
 */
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
