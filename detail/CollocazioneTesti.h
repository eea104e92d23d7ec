#pragma once
// Where the detail's texts go, for the preview and the drawing file alike: every text,
// held back until the whole detail is drawn, is put where it covers none of the detail's
// lines and no other text, as near as can be to where the detail places it. Each leader's
// label stands on its own shelf, lengthened to the left as far as the label needs; the
// stacked leaders of the beams, the waterproofing and the tiles are spread apart as far as
// their labels need. The spacing label stands clear above its dimension line.
//
// The decision is taken on a square "device" (pixels): the detail's window mapped onto
// it at a scale. A subclass tells how large a text is there and receives what is drawn.

#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <optional>
#include <utility>

#include "SuperficieDisegno.h"

// Whether the element is a leader with a shelf and a label (the beams', the
// waterproofing's, the tiles', the ring beam's, the wall's), and whether it is one of
// those stacked over the floor (the beams', the waterproofing's, the tiles').
bool RichiamoConMensola(int elemento);
bool RichiamoInPila(int elemento);

// Device pixels of air between a text and the lines around it.
inline constexpr double AriaEtichettaPx = 2;

class CollocazioneTesti : public SuperficieDisegno
{
public:
    // `finestra` (detail units) is mapped onto `destinazione` (device pixels); texts must
    // lie inside `destinazione`.
    CollocazioneTesti(const QRectF &finestra, const QRectF &destinazione);

    void linea(QPointF da, QPointF a, const Penna &penna) override;
    void rettangolo(QPointF c1, QPointF c2, const Penna &penna) override;
    void cerchio(QPointF centro, double raggio, bool pieno, const Penna &penna) override;
    // Held back until completa().
    void testo(QPointF punto, const TestoDisegno &t) override;
    void elemento(int n) override { m_elemento = n; }

    // Places the leaders and texts held back and draws them.
    void completa();

    // What was drawn, in device pixels: every line (a rectangle's sides, a circle's
    // bounding square) and the box of each text as placed.
    const QList<QLineF> &tratti() const { return m_tratti; }
    const QList<QPolygonF> &testi() const { return m_testi; }
    // The texts as placed, in the same order.
    const QStringList &scritte() const { return m_scritte; }

protected:
    QPointF mappa(QPointF p) const;
    double scala() const { return m_scala; }
    // Where the texts must lie (device pixels); the destination unless set.
    void impostaArea(const QRectF &area) { m_area = area; }

    // The text's box size in device pixels; nothing for a text that is not drawn.
    virtual std::optional<QSizeF> misura(const TestoDisegno &t) const = 0;
    // A text as it arrives, before it is held back (its form on this device); false
    // drops it.
    virtual bool prepara(QPointF &punto, TestoDisegno &t)
    {
        (void)punto;
        (void)t;
        return true;
    }
    // What is drawn: lines at once, except the leaders; leaders and texts by completa().
    // `indice` counts the texts in the order they came (from 0).
    virtual void tracciaLinea(QPointF da, QPointF a, const Penna &penna) = 0;
    virtual void tracciaRettangolo(QPointF c1, QPointF c2, const Penna &penna) = 0;
    virtual void tracciaCerchio(QPointF centro, double raggio, bool pieno, const Penna &penna) = 0;
    virtual void tracciaTesto(int indice, QPointF punto, const TestoDisegno &t) = 0;
    // A leader as placed: its two lines as they came and as placed (the leader first, then
    // its shelf, each in the direction it came in).
    virtual void richiamoCollocato(int elemento, const QList<QLineF> &prima, const QList<QLineF> &dopo)
    {
        (void)elemento;
        (void)prima;
        (void)dopo;
    }

private:
    struct Trattenuto
    {
        int indice = 0;
        QPointF punto; // detail units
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
    QSizeF dimensione(const TestoDisegno &t) const { return misura(t).value_or(QSizeF()); }

    QRectF m_finestra;
    QPointF m_origine; // where the window's top-left corner lies on the device
    QRectF m_area;
    double m_scala = 1;
    int m_elemento = 0;
    int m_indice = 0;
    QList<Richiamo> m_richiami;
    std::optional<QLineF> m_lineaQuota; // the spacing dimension's line (detail units)
    QList<QLineF> m_tratti;
    QList<QPolygonF> m_testi;
    QStringList m_scritte;
    QList<Trattenuto> m_trattenuti;
};
