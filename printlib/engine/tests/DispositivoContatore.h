#pragma once
// A paint device that draws nothing and counts what it is asked to draw: every path,
// polygon, line, rectangle, ellipse, picture and text item, with the box it covers in device
// pixels. What a page drew is then a count, whatever the time it took. Beside the items it
// counts the work they carry: the glyphs of the texts, the segments of lines, polygons and
// paths, and the pixels of the pictures, each picture once however often it is drawn
// (pictures told apart by their identity, as a PDF embeds them), so a picture decoded again
// for every copy counts again, and the pixels of the sheet each painting of a picture covers. Like a printer or a PDF, it is no pixel surface: hatches come
// to it as lines.

#include "LavoroPagina.h"

#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPair>
#include <QPixmap>
#include <QRectF>
#include <QSet>
#include <QStringList>
#include <QTextItem>

#include <cmath>
#include <functional>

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

    void drawPath(const QPainterPath &p) override
    {
        segmenti += p.elementCount();
        Conta(p.boundingRect());
    }
    void drawPolygon(const QPointF *punti, int n, PolygonDrawMode) override
    {
        segmenti += n;
        Conta(QPolygonF(QList(punti, punti + n)).boundingRect());
    }
    void drawPolygon(const QPoint *punti, int n, PolygonDrawMode) override
    {
        segmenti += n;
        QPolygonF poligono;
        for (int i = 0; i < n; ++i)
            poligono << QPointF(punti[i]);
        Conta(poligono.boundingRect());
    }
    void drawLines(const QLineF *linee, int n) override
    {
        segmenti += n;
        for (int i = 0; i < n; ++i)
            Conta(QRectF(linee[i].p1(), linee[i].p2()).normalized());
    }
    void drawLines(const QLine *linee, int n) override
    {
        segmenti += n;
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
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &) override
    {
        Immagine(pm.cacheKey(), pm.size());
        Conta(r);
    }
    void drawImage(const QRectF &r, const QImage &im, const QRectF &, Qt::ImageConversionFlags) override
    {
        // Held at more than 4 bytes a pixel (a 16-bit picture kept as decoded): remembered.
        if (im.depth() > 32)
            immaginiProfonde += 1;
        // Held at more pixels than it is drawn at (a part of a pixel counting as one, and one
        // more for the rounding of the scale): remembered, with the sizes pictures are drawn at.
        const QRectF disegnata = m_trasformazione.mapRect(r);
        const QSize misura(int(std::ceil(disegnata.width())), int(std::ceil(disegnata.height())));
        if (im.width() > misura.width() + 1 || im.height() > misura.height() + 1)
            immaginiOltreMisura += 1;
        m_misureDisegnate.insert(qMakePair(misura.width(), misura.height()));
        Immagine(im.cacheKey(), im.size());
        // Each painting covers the sheet's pixels under it, however often the picture is painted.
        const QRectF foglio(0.0, 0.0, paintDevice()->width(), paintDevice()->height());
        const QRectF coperta = disegnata.normalized().intersected(foglio);
        if (coperta.isValid())
            pixelDipinti += coperta.width() * coperta.height();
        Conta(r);
    }
    void drawTiledPixmap(const QRectF &r, const QPixmap &pm, const QPointF &) override
    {
        Immagine(pm.cacheKey(), pm.size());
        Conta(r);
    }
    void drawTextItem(const QPointF &p, const QTextItem &t) override
    {
        glifi += t.text().size();
        ++chiamateTesto;
        if (testi.size() < RiquadriRegistrati)
            testi << t.text();
        Conta(QRectF(p.x(), p.y() - t.ascent(), t.width(), t.ascent() + t.descent()));
    }

    // All the work in one figure, in the units of a page's budget: a glyph, a text drawn (the
    // call that draws it), a segment, a picture drawn, PixelPerUnita pixels of a picture, and
    // PixelDipintiPerUnita pixels of the sheet its paintings covered.
    qint64 lavoro() const
    {
        return glifi + chiamateTesto + segmenti + immagini + (pixel + PixelPerUnita - 1) / PixelPerUnita
            + qint64(pixelDipinti / double(PixelDipintiPerUnita));
    }

    qint64 elementi = 0;
    qint64 glifi = 0;
    qint64 chiamateTesto = 0; // texts drawn, each by one call
    qint64 segmenti = 0;
    qint64 immagini = 0; // pictures drawn
    qint64 pixel = 0;    // pixels of the distinct pictures drawn
    double pixelDipinti = 0.0; // pixels of the sheet covered by the pictures' paintings, each time
    qint64 immaginiProfonde = 0; // pictures drawn at more than 4 bytes a pixel
    qint64 immaginiOltreMisura = 0; // pictures drawn with more pixels than the device pixels they cover
    // The distinct pictures drawn, by their identity.
    const QSet<qint64> &immaginiViste() const { return m_immaginiViste; }
    // The sizes, in device pixels, pictures were drawn at.
    const QSet<QPair<int, int>> &misureDisegnate() const { return m_misureDisegnate; }
    QList<QRectF> riquadri; // the first ones only, device pixels
    QStringList testi;      // the first texts drawn
    // Called as soon as the work exceeds `soglia` (when it is 0 or more): a harness stops there.
    qint64 soglia = -1;
    std::function<void(qint64)> oltreSoglia;
    static constexpr int RiquadriRegistrati = 10000;

private:
    void Immagine(qint64 chiave, QSize misura)
    {
        ++immagini;
        if (!m_immaginiViste.contains(chiave)) {
            m_immaginiViste.insert(chiave);
            pixel += qint64(misura.width()) * misura.height();
        }
    }
    void Conta(const QRectF &r)
    {
        ++elementi;
        if (soglia >= 0 && oltreSoglia && lavoro() > soglia)
            oltreSoglia(lavoro());
        if (riquadri.size() < RiquadriRegistrati)
            riquadri << m_trasformazione.mapRect(r);
    }
    QTransform m_trasformazione;
    QSet<qint64> m_immaginiViste;
    QSet<QPair<int, int>> m_misureDisegnate;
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
