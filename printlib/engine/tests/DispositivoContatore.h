#pragma once
// A paint device that draws nothing and counts what it is asked to draw: every path,
// polygon, line, rectangle, ellipse, picture and text item, with the box it covers in device
// pixels. What a page drew is then a count, whatever the time it took.

#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRectF>
#include <QTextItem>

class MotoreContatore : public QPaintEngine
{
public:
    MotoreContatore() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &stato) override
    {
        if (stato.state() & QPaintEngine::DirtyTransform)
            m_trasformazione = stato.transform();
    }

    void drawPath(const QPainterPath &p) override { Conta(p.boundingRect()); }
    void drawPolygon(const QPointF *punti, int n, PolygonDrawMode) override
    {
        Conta(QPolygonF(QList(punti, punti + n)).boundingRect());
    }
    void drawPolygon(const QPoint *punti, int n, PolygonDrawMode) override
    {
        QPolygonF poligono;
        for (int i = 0; i < n; ++i)
            poligono << QPointF(punti[i]);
        Conta(poligono.boundingRect());
    }
    void drawLines(const QLineF *linee, int n) override
    {
        for (int i = 0; i < n; ++i)
            Conta(QRectF(linee[i].p1(), linee[i].p2()).normalized());
    }
    void drawLines(const QLine *linee, int n) override
    {
        for (int i = 0; i < n; ++i)
            Conta(QRectF(QPointF(linee[i].p1()), QPointF(linee[i].p2())).normalized());
    }
    void drawRects(const QRectF *r, int n) override
    {
        for (int i = 0; i < n; ++i)
            Conta(r[i]);
    }
    void drawRects(const QRect *r, int n) override
    {
        for (int i = 0; i < n; ++i)
            Conta(QRectF(r[i]));
    }
    void drawEllipse(const QRectF &r) override { Conta(r); }
    void drawEllipse(const QRect &r) override { Conta(QRectF(r)); }
    void drawPoints(const QPointF *p, int n) override
    {
        for (int i = 0; i < n; ++i)
            Conta(QRectF(p[i], p[i]));
    }
    void drawPoints(const QPoint *p, int n) override
    {
        for (int i = 0; i < n; ++i)
            Conta(QRectF(QPointF(p[i]), QPointF(p[i])));
    }
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override { Conta(r); }
    void drawImage(const QRectF &r, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { Conta(r); }
    void drawTiledPixmap(const QRectF &r, const QPixmap &, const QPointF &) override { Conta(r); }
    void drawTextItem(const QPointF &p, const QTextItem &t) override
    {
        Conta(QRectF(p.x(), p.y() - t.ascent(), t.width(), t.ascent() + t.descent()));
    }

    qint64 elementi = 0;
    QList<QRectF> riquadri; // the first ones only, device pixels
    static constexpr int RiquadriRegistrati = 10000;

private:
    void Conta(const QRectF &r)
    {
        ++elementi;
        if (riquadri.size() < RiquadriRegistrati)
            riquadri << m_trasformazione.mapRect(r);
    }
    QTransform m_trasformazione;
};

// An A4 sheet at 96 dpi that counts what is drawn on it.
class DispositivoContatore : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &motore; }
    mutable MotoreContatore motore;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 794;
        case PdmHeight: return 1123;
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        case PdmNumColors: return 1 << 24;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
};
