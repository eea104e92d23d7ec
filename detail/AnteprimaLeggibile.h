#pragma once
// The preview as the edge-detail window shows it: no text smaller than can be read on
// screen, numbers with the decimal comma (the drawing file keeps its point), and every text, held back until the whole detail is drawn, put where it
// covers none of the detail's lines and no other text, as near as can be to where the
// detail places it.

#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QStringList>

#include "AnteprimaPainter.h"

class QPaintDevice;
struct IngressoParticolare;

class AnteprimaLeggibile : public AnteprimaPainter
{
public:
    // The smallest text of the preview, in points.
    static constexpr double PuntiLeggibili = 7;

    AnteprimaLeggibile(QPainter &painter, const QRectF &finestra, const QRectF &destinazione);

    void linea(QPointF da, QPointF a, const Penna &penna) override;
    void rettangolo(QPointF c1, QPointF c2, const Penna &penna) override;
    void cerchio(QPointF centro, double raggio, bool pieno, const Penna &penna) override;
    // Held back until completa().
    void testo(QPointF punto, const TestoDisegno &t) override;

    // Places and paints the texts held back, in the order they came.
    void completa();

    // What was drawn, in device pixels: every line (a rectangle's sides, a circle's
    // bounding square) and the box of each text as painted.
    const QList<QLineF> &tratti() const { return m_tratti; }
    const QList<QPolygonF> &testi() const { return m_testi; }
    // The texts as painted, in the same order.
    const QStringList &scritte() const { return m_scritte; }

private:
    struct Trattenuto
    {
        QPointF punto; // detail units, already moved for the larger size
        TestoDisegno testo;
    };
    void colloca(const Trattenuto &t);

    QRectF m_area;
    QList<QLineF> m_tratti;
    QList<QPolygonF> m_testi;
    QStringList m_scritte;
    QList<Trattenuto> m_trattenuti;
};

// The detail's coordinate window for a preview `lato` pixels square on `dispositivo`: as
// the detail asks, widened on the left when the legend is on, so that the labels left of
// the wall, drawn readable, have room there.
QRectF FinestraLeggibile(const IngressoParticolare &in, double lato, const QPaintDevice &dispositivo);
