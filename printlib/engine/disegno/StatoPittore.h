#pragma once
// What a primitive changes of the painter, put back whatever way its drawing ends.

#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QTransform>

// Puts back pen, brush, font, transform and composition mode whatever way drawing ends.
class StatoSalvato
{
public:
    explicit StatoSalvato(QPainter &p) : m_p(p) { m_p.save(); }
    ~StatoSalvato() { m_p.restore(); }
    StatoSalvato(const StatoSalvato &) = delete;
    StatoSalvato &operator=(const StatoSalvato &) = delete;

private:
    QPainter &m_p;
};

// Puts back what a primitive changes of the painter (the parts named) whatever way drawing
// ends: a shape drawn alone needs no copy of the painter's whole state.
class PartiSalvate
{
public:
    enum Parte { Penna = 1, Pennello = 2, Carattere = 4, Trasformazione = 8, Composizione = 16 };
    PartiSalvate(QPainter &p, int parti) : m_p(p), m_parti(parti)
    {
        if (m_parti & Penna)
            m_penna = p.pen();
        if (m_parti & Pennello)
            m_pennello = p.brush();
        if (m_parti & Carattere)
            m_carattere = p.font();
        if (m_parti & Trasformazione)
            m_trasformazione = p.transform();
        if (m_parti & Composizione)
            m_composizione = p.compositionMode();
    }
    ~PartiSalvate()
    {
        if (m_parti & Composizione)
            m_p.setCompositionMode(m_composizione);
        if (m_parti & Trasformazione)
            m_p.setTransform(m_trasformazione);
        if (m_parti & Carattere)
            m_p.setFont(m_carattere);
        if (m_parti & Pennello)
            m_p.setBrush(m_pennello);
        if (m_parti & Penna)
            m_p.setPen(m_penna);
    }
    PartiSalvate(const PartiSalvate &) = delete;
    PartiSalvate &operator=(const PartiSalvate &) = delete;

private:
    QPainter &m_p;
    const int m_parti;
    QPen m_penna;
    QBrush m_pennello;
    QFont m_carattere;
    QTransform m_trasformazione;
    QPainter::CompositionMode m_composizione = QPainter::CompositionMode_SourceOver;
};
