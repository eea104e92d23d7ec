#pragma once
// The preview as the edge-detail window shows it: no text smaller than can be read on
// screen, numbers with the decimal comma (the drawing file keeps its point), and every
// text, held back until the whole detail is drawn, put where it covers none of the
// detail's lines and no other text, as near as can be to where the detail places it.
// Each leader's label stands on its own shelf, lengthened to the left as far as the
// readable label needs; the stacked leaders of the beams, the waterproofing and the tiles
// are spread apart as far as their labels need. The spacing label stands clear above its
// dimension line.

#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QStringList>
#include <optional>
#include <utility>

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
    void elemento(int n) override { m_elemento = n; }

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
    // A leader with a shelf (elements 15, 17 to 20), held back with its label until completa().
    struct Richiamo
    {
        int elemento = 0;
        QList<std::pair<QLineF, Penna>> linee; // the leader, then its shelf (detail units)
        std::optional<Trattenuto> etichetta;
    };
    void colloca(const Trattenuto &t);
    void disponiRichiami();
    // The text's box size in device pixels.
    QSizeF misura(const TestoDisegno &t) const;

    QRectF m_area;
    int m_elemento = 0;
    QList<Richiamo> m_richiami;
    std::optional<QLineF> m_lineaQuota; // the spacing dimension's line (detail units)
    QList<QLineF> m_tratti;
    QList<QPolygonF> m_testi;
    QStringList m_scritte;
    QList<Trattenuto> m_trattenuti;
};

// The detail's coordinate window for a preview `lato` pixels square on `dispositivo`: as
// the detail asks, widened on the left when the legend is on, so that the labels left of
// the wall, drawn readable, have room there.
QRectF FinestraLeggibile(const IngressoParticolare &in, double lato, const QPaintDevice &dispositivo);
