// The pens of the line types, the brushes of the fill codes, and hatches drawn as lines on the
// outputs that cannot draw them as patterns.
#include "TrattiCampiture.h"

#include "LavoroPagina.h"
#include "Primitive.h"
#include "StatoPittore.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double RisoluzioneBase = 96.0; // dashes and hatches are drawn as on a 96 dpi screen

// The part of the output a shape can show: the device's surface in the painter's coordinates,
// within its clip when it has one. Nothing is drawn outside it, so no hatch line is made there.
QRectF AreaVisibile(const QPainter &dc)
{
    const QPaintDevice *dev = dc.device();
    QRectF area = dev ? QRectF(0, 0, dev->width(), dev->height()) : QRectF();
    bool invertibile = false;
    const QTransform inversa = dc.deviceTransform().inverted(&invertibile);
    area = invertibile ? inversa.mapRect(area) : QRectF();
    if (dc.hasClipping())
        area = area.intersected(dc.clipBoundingRect());
    return area;
}

} // namespace

double FattorePasso(const QPainter &p)
{
    const QPaintDevice *dev = p.device();
    const int dpi = dev ? dev->logicalDpiY() : 0;
    return dpi > 0 ? dpi / RisoluzioneBase : 1.0;
}

QPen Penna(const QPainter &p, short tratto, float spessore, qint32 colore)
{
    const int larghezza = PixelIntero(spessore);
    QPen penna(ColoreDaRGB(colore), qMax(0, larghezza), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Gaps and dashes in pixels of a 96 dpi screen; Qt counts them in pen widths.
    QList<qreal> schema;
    switch (tratto) {
    case 1: schema = {18, 6}; break;
    case 2: schema = {3, 3}; break;
    case 3: schema = {9, 6, 3, 6}; break;
    case 4: schema = {9, 3, 3, 3, 3, 3}; break;
    case 5: return QPen(Qt::NoPen);
    default: break;
    }
    if (!schema.isEmpty()) {
        const qreal k = FattorePasso(p) / qMax(1, larghezza);
        for (qreal &v : schema)
            v *= k;
        penna.setDashPattern(schema);
        penna.setCapStyle(Qt::FlatCap);
    }
    return penna;
}

QBrush Pennello(const QPainter &p, short campitura, qint32 colore, const QImage *motivo)
{
    static constexpr Qt::BrushStyle Tratteggi[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                   Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    if (campitura >= 0 && campitura <= 5) {
        QBrush b(ColoreDaRGB(colore), Tratteggi[campitura]);
        const double k = FattorePasso(p);
        b.setTransform(QTransform::fromScale(k, k));
        return b;
    }
    if (campitura == 6)
        return QBrush(ColoreDaRGB(colore));
    if (campitura == 8 && motivo && !motivo->isNull())
        return QBrush(*motivo);
    return QBrush(Qt::NoBrush);
}

QBrush PennelloConMotivo(const QPainter &p, short campitura, qint32 colore, const MotivoCampitura &motivo)
{
    QBrush pennello = Pennello(p, campitura, colore, &motivo.hBmp);
    if (pennello.style() == Qt::TexturePattern)
        pennello.setTransform(QTransform::fromScale(motivo.scalaMotivo, motivo.scalaMotivo));
    return pennello;
}

// The fill and outline combined with the surface below by AND of the colours. Only pixel
// surfaces (the preview, bitmaps) can do it; a vector output such as the PDF printer has no
// such mode and gets a plain fill.
bool SuperficieDiPixel(const QPainter &p)
{
    const QPaintDevice *dev = p.device();
    const int tipo = dev ? dev->devType() : 0;
    return tipo == QInternal::Image || tipo == QInternal::Pixmap || tipo == QInternal::Widget;
}

void ModoMaschera(QPainter &p)
{
    if (SuperficieDiPixel(p))
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
}

namespace {

// The lines of hatch `stile` at pitch `passo` over the box `r`, as TratteggioComeLinee draws them.
double LineeDelTratteggio(Qt::BrushStyle stile, const QRectF &r, double passo)
{
    const auto primo = [passo](double v) { return std::floor(v / passo) * passo; };
    const auto linee = [&](double da, double a) { return da > a ? 0.0 : std::floor((a - primo(da)) / passo) + 1.0; };
    const bool orizzontali = stile == Qt::HorPattern || stile == Qt::CrossPattern;
    const bool verticali = stile == Qt::VerPattern || stile == Qt::CrossPattern;
    const bool avanti = stile == Qt::FDiagPattern || stile == Qt::DiagCrossPattern;
    const bool indietro = stile == Qt::BDiagPattern || stile == Qt::DiagCrossPattern;
    return (orizzontali ? linee(r.top(), r.bottom()) : 0.0) + (verticali ? linee(r.left(), r.right()) : 0.0)
        + (avanti ? linee(r.top() - r.right(), r.bottom() - r.left()) : 0.0)
        + (indietro ? linee(r.top() + r.left(), r.bottom() + r.right()) : 0.0);
}

} // namespace

qint64 LavoroCampitura(const QPainter &p, const QBrush &pennello, const QRectF &riquadro, double area)
{
    const Qt::BrushStyle stile = pennello.style();
    const QPaintDevice *dev = p.device();
    if (stile == Qt::NoBrush || !dev)
        return 0;
    const QTransform t = p.deviceTransform();
    const QRectF foglio(0.0, 0.0, dev->width(), dev->height());
    const QRectF sulFoglio = t.mapRect(riquadro.normalized()).intersected(foglio);
    if (!sulFoglio.isValid() || sulFoglio.isEmpty())
        return 1;
    // The pixels covered: the box's on the sheet, no more than the shape's own area.
    double pixel = sulFoglio.width() * sulFoglio.height();
    const double propria = std::fabs(area * t.determinant());
    if (std::isfinite(propria))
        pixel = std::min(pixel, propria);
    double unita = std::ceil(pixel * QuotaPixelDipinto(p) / double(PixelDipintiPerUnita));
    if (stile >= Qt::HorPattern && stile <= Qt::DiagCrossPattern)
        unita = std::max(unita, LineeDelTratteggio(stile, sulFoglio, 8.0 * FattorePasso(p)));
    return 1 + qint64(std::min(std::isfinite(unita) ? unita : 1e15, 1e15));
}

void Riempi(QPainter &p, const QRectF &riquadro, const QColor &colore)
{
    SpendiLavoro(LavoroCampitura(p, QBrush(colore), riquadro, riquadro.width() * riquadro.height()));
    p.fillRect(riquadro, colore);
}

bool TratteggioDaLinee(const QPainter &dc, const QBrush &pennello)
{
    const Qt::BrushStyle stile = pennello.style();
    return !SuperficieDiPixel(dc) && stile >= Qt::HorPattern && stile <= Qt::DiagCrossPattern;
}

bool TratteggioComeLinee(QPainter &dc, const QPainterPath &forma, const QBrush &pennello)
{
    const Qt::BrushStyle stile = pennello.style();
    if (!TratteggioDaLinee(dc, pennello))
        return false;
    const double k = FattorePasso(dc);
    const double passo = 8.0 * k;
    const QRectF r = forma.boundingRect().intersected(AreaVisibile(dc));
    if (r.isEmpty())
        return true;
    const auto primo = [passo](double v) { return std::floor(v / passo) * passo; };
    const bool orizzontali = stile == Qt::HorPattern || stile == Qt::CrossPattern;
    const bool verticali = stile == Qt::VerPattern || stile == Qt::CrossPattern;
    const bool avanti = stile == Qt::FDiagPattern || stile == Qt::DiagCrossPattern;
    const bool indietro = stile == Qt::BDiagPattern || stile == Qt::DiagCrossPattern;
    StatoSalvato stato(dc);
    dc.setClipPath(forma, Qt::IntersectClip);
    dc.setPen(QPen(pennello.color(), k, Qt::SolidLine, Qt::FlatCap));
    dc.setBrush(Qt::NoBrush);
    if (orizzontali)
        for (double y = primo(r.top()); y <= r.bottom(); y += passo)
            dc.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    if (verticali)
        for (double x = primo(r.left()); x <= r.right(); x += passo)
            dc.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    // Diagonals y = x + c and y = -x + c, c on the pitch.
    if (avanti)
        for (double c = primo(r.top() - r.right()); c <= r.bottom() - r.left(); c += passo)
            dc.drawLine(QPointF(r.left(), r.left() + c), QPointF(r.right(), r.right() + c));
    if (indietro)
        for (double c = primo(r.top() + r.left()); c <= r.bottom() + r.right(); c += passo)
            dc.drawLine(QPointF(r.left(), c - r.left()), QPointF(r.right(), c - r.right()));
    return true;
}
