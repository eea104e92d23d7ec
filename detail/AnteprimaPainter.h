#pragma once
// The drawing calls painted on a picture: the detail's coordinate window is mapped onto
// a square of the device, lines are one pixel wide in the palette colour, dotted and
// dashed as asked; texts keep their point size whatever the scale, except the spacing
// label, whose font follows the drawing's width.

#include <QFont>
#include <QRectF>
#include <optional>

#include "SuperficieDisegno.h"

class QPainter;
class GeneratoreCasuale;
struct IngressoParticolare;

class AnteprimaPainter : public SuperficieDisegno
{
public:
    // `finestra` (detail units) is drawn into `destinazione` (device pixels).
    AnteprimaPainter(QPainter &painter, const QRectF &finestra, const QRectF &destinazione);

    void linea(QPointF da, QPointF a, const Penna &penna) override;
    void rettangolo(QPointF c1, QPointF c2, const Penna &penna) override;
    void cerchio(QPointF centro, double raggio, bool pieno, const Penna &penna) override;
    void testo(QPointF punto, const TestoDisegno &t) override;

    QPainter &painter() const { return m_p; }
    // The font a text is painted in; nothing for a scaled text too small to show.
    std::optional<QFont> carattere(const TestoDisegno &t) const;

protected:
    QPointF mappa(QPointF p) const;
    double scala() const { return m_scala; }

private:
    void imposta(const Penna &penna, bool pieno);

    QPainter &m_p;
    QRectF m_finestra;
    QRectF m_dest;
    double m_scala = 1;
};

// The preview of the detail: its coordinate window (top-left (-10, -40), as wide as high)
// drawn into the square `destinazione` of the painter. False, with nothing drawn, when
// there is no wall type or the detail cannot be drawn.
bool DisegnaAnteprimaParticolare(QPainter &painter, const QRectF &destinazione, const IngressoParticolare &in,
                                 GeneratoreCasuale &caso);
