#pragma once
// The preview as the edge-detail window shows it: no text smaller than can be read on
// screen, numbers with the decimal comma (the drawing file keeps its point), and every
// text put where it covers none of the detail's lines and no other text, as near as can
// be to where the detail places it (CollocazioneTesti, the same placing as the drawing
// file's).

#include "AnteprimaPainter.h"
#include "CollocazioneTesti.h"

class QPaintDevice;
struct IngressoParticolare;

class AnteprimaLeggibile : public CollocazioneTesti
{
public:
    // The smallest text of the preview, in points.
    static constexpr double PuntiLeggibili = 7;

    AnteprimaLeggibile(QPainter &painter, const QRectF &finestra, const QRectF &destinazione);

protected:
    std::optional<QSizeF> misura(const TestoDisegno &t) const override;
    bool prepara(QPointF &punto, TestoDisegno &t) override;
    void tracciaLinea(QPointF da, QPointF a, const Penna &penna) override { m_pittore.linea(da, a, penna); }
    void tracciaRettangolo(QPointF c1, QPointF c2, const Penna &penna) override { m_pittore.rettangolo(c1, c2, penna); }
    void tracciaCerchio(QPointF centro, double raggio, bool pieno, const Penna &penna) override
    {
        m_pittore.cerchio(centro, raggio, pieno, penna);
    }
    void tracciaTesto(int, QPointF punto, const TestoDisegno &t) override { m_pittore.testo(punto, t); }

private:
    AnteprimaPainter m_pittore;
};

// The detail's coordinate window for a preview `lato` pixels square on `dispositivo`: as
// the detail asks, widened on the left when the legend is on, so that the labels left of
// the wall, drawn readable, have room there.
QRectF FinestraLeggibile(const IngressoParticolare &in, double lato, const QPaintDevice &dispositivo);
