// Drawing primitives in device pixels: circles, arcs, polylines, rectangles and surfaces, each
// leaving the painter as it found it; the colours and whole pixels they all use.
#include "Primitive.h"

#include "LavoroPagina.h"
#include "StatoPittore.h"
#include "TrattiCampiture.h"
#include "clsModStampa.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QtMath>

#include <cmath>
#include <limits>

namespace {

constexpr int ErrOverflow = 6;

void DisegnaPoligono(QPainter *dc, const QPolygon &punti, const QPen &penna, const QBrush &pennello, bool maschera)
{
    if (!dc || punti.isEmpty())
        return;
    // Its fill, by what it covers: no more than the fan of triangles from its first vertex,
    // which holds every point the odd-even rule fills.
    if (pennello.style() != Qt::NoBrush) {
        double area = 0.0;
        const QPoint o = punti.first();
        for (qsizetype i = 2; i < punti.size(); ++i) {
            const QPoint a = punti.at(i - 1) - o, b = punti.at(i) - o;
            area += std::fabs(double(a.x()) * b.y() - double(a.y()) * b.x()) / 2.0;
        }
        SpendiLavoro(LavoroCampitura(*dc, pennello, QRectF(punti.boundingRect()), area));
    }
    const PartiSalvate stato(*dc, PartiSalvate::Penna | PartiSalvate::Pennello
                                      | (maschera ? PartiSalvate::Composizione : 0));
    if (maschera)
        ModoMaschera(*dc);
    const bool tratteggiato = TratteggioComeLineeDi(
        *dc,
        [&] {
            QPainterPath forma;
            forma.setFillRule(Qt::OddEvenFill);
            forma.addPolygon(QPolygonF(punti));
            forma.closeSubpath();
            return forma;
        },
        pennello);
    dc->setPen(penna);
    dc->setBrush(tratteggiato ? QBrush(Qt::NoBrush) : pennello);
    dc->drawPolygon(punti, Qt::OddEvenFill);
}

} // namespace

QColor ColoreDaRGB(qint32 rgb)
{
    const quint32 v = quint32(rgb);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

int PixelIntero(double v)
{
    if (!std::isfinite(v) || v >= double(std::numeric_limits<int>::max())
        || v <= double(std::numeric_limits<int>::min()))
        throw ErroreQuadrel(ErrOverflow, QStringLiteral("Overflow"));
    return int(std::nearbyint(v));
}

// ---------------------------------------------------------------- Cerchio

void Cerchio::discerchio() const
{
    if (!DC)
        return;
    SpendiLavoro(1);
    const double r = std::hypot(double(Xpunto) - Xcentro, double(YPunto) - Ycentro);
    // Whole pixels, each within 32 bits; their differences in double, which holds them all.
    const double x1 = PixelIntero(Xcentro - r), y1 = PixelIntero(Ycentro - r);
    const double x2 = PixelIntero(Xcentro + r), y2 = PixelIntero(Ycentro + r);
    const PartiSalvate stato(*DC, PartiSalvate::Penna | PartiSalvate::Pennello);
    const QRectF riquadro(x1, y1, x2 - x1, y2 - y1);
    const QBrush pennello = PennelloConMotivo(*DC, campitura, colocampitura, *this);
    SpendiLavoro(LavoroCampitura(*DC, pennello, riquadro, M_PI / 4.0 * riquadro.width() * riquadro.height()));
    const bool tratteggiato = TratteggioComeLineeDi(
        *DC,
        [&] {
            QPainterPath forma;
            forma.addEllipse(riquadro);
            return forma;
        },
        pennello);
    DC->setPen(Penna(*DC, trattcont, spescont, colcont));
    DC->setBrush(tratteggiato ? QBrush(Qt::NoBrush) : pennello);
    DC->drawEllipse(riquadro);
}

// ---------------------------------------------------------------- Arco

bool Arco::Calcola_Xc_Yc_Raggio_arco(float &xc, float &yc, float &raggio) const
{
    // The circle x² + y² + Dx + Ey + F = 0 through the three points, by Cramer's rule.
    const float x1 = p1x, y1 = p1y, x2 = p2x, y2 = p2y, x3 = p3x, y3 = p3y;
    const float m = x1 * (y2 - y3) - y1 * (x2 - x3) + (x2 * y3 - y2 * x3);
    if (m == 0.0f)
        return false;
    const float k1 = -(x1 * x1 + y1 * y1), k2 = -(x2 * x2 + y2 * y2), k3 = -(x3 * x3 + y3 * y3);
    const float d = (k1 * (y2 - y3) - y1 * (k2 - k3) + (y3 * k2 - y2 * k3)) / m;
    const float e = (x1 * (k2 - k3) - k1 * (x2 - x3) + (x2 * k3 - k2 * x3)) / m;
    const float f = (x1 * (y2 * k3 - y3 * k2) - y1 * (x2 * k3 - k2 * x3) + k1 * (x2 * y3 - y2 * x3)) / m;
    xc = -d / 2.0f;
    yc = -e / 2.0f;
    raggio = std::sqrt(d * d / 4.0f + e * e / 4.0f - f);
    return true;
}

void Arco::Disarco() const
{
    if (!DC)
        return;
    float fx = 0, fy = 0, fr = 0;
    if (!Calcola_Xc_Yc_Raggio_arco(fx, fy, fr))
        return; // collinear points: nothing to draw
    SpendiLavoro(1);
    // Whole pixels, each within 32 bits; the sums and differences in double: a centre near
    // the limit less the radius lies beyond it.
    const double xc = PixelIntero(fx), yc = PixelIntero(fy);
    const double r = qMin(PixelIntero(fr), 100000);
    if (r <= 0)
        return;
    // Angles of the two rays as seen on the sheet (y grows downwards), counter-clockwise.
    const double a1 = qRadiansToDegrees(std::atan2(-(PixelIntero(p1y) - yc), PixelIntero(p1x) - xc));
    const double a2 = qRadiansToDegrees(std::atan2(-(PixelIntero(p2y) - yc), PixelIntero(p2x) - xc));
    double ampiezza = std::fmod(a2 - a1, 360.0);
    if (ampiezza <= 0.0)
        ampiezza += 360.0; // the same ray twice draws the whole circle
    const PartiSalvate stato(*DC, PartiSalvate::Penna | PartiSalvate::Pennello);
    DC->setPen(Penna(*DC, trattcont, spescont, colcont));
    DC->setBrush(Qt::NoBrush);
    DC->drawArc(QRectF(xc - r, yc - r, 2.0 * r, 2.0 * r), qRound(a1 * 16.0), qRound(ampiezza * 16.0));
}

// ---------------------------------------------------------------- vertex lists

void ListaVertici::vertic(short n)
{
    n = qMax<short>(0, n);
    // Each vertex is read, converted and drawn: the list spends them when it is sized.
    SpendiLavoro(qMax<qint64>(0, n - m_vertici.size()));
    m_vertici.resize(n);
    m_selezione.resize(n);
}

void ListaVertici::inserisci(float x, float y, short i)
{
    if (i >= 1 && i <= m_vertici.size())
        m_vertici[i - 1] = QPointF(x, y);
}

void ListaVertici::preleva(float &x, float &y, short i) const
{
    const QPointF p = (i >= 1 && i <= m_vertici.size()) ? m_vertici.at(i - 1) : QPointF();
    x = float(p.x());
    y = float(p.y());
}

void ListaVertici::ins_vertselez(short flag, short i)
{
    if (i >= 1 && i <= m_selezione.size())
        m_selezione[i - 1] = flag;
}

void ListaVertici::prel_vertselez(short &flag, short i) const
{
    flag = (i >= 1 && i <= m_selezione.size()) ? m_selezione.at(i - 1) : short(0);
}

QList<QPoint> ListaVertici::PuntiInteri() const
{
    QList<QPoint> punti;
    punti.reserve(m_vertici.size());
    for (const QPointF &p : m_vertici)
        punti.append(QPoint(PixelIntero(p.x()), PixelIntero(p.y())));
    return punti;
}

void polilinea::disPolyline() const
{
    if (!DC)
        return;
    const QPolygon punti(PuntiInteri());
    if (punti.size() < 2)
        return;
    const PartiSalvate stato(*DC, PartiSalvate::Penna);
    DC->setPen(Penna(*DC, trattcont, spescont, colcont));
    DC->drawPolyline(punti);
}

void Rettangolo::disrettangolo() const
{
    if (!DC)
        return;
    DisegnaPoligono(DC, QPolygon(PuntiInteri()), Penna(*DC, trattcont, spescont, colcont),
                    PennelloConMotivo(*DC, campitura, colocampitura, *this), mascheraPenna);
}

void superficie::DisSup() const
{
    if (!DC)
        return;
    DisegnaPoligono(DC, QPolygon(PuntiInteri()), Penna(*DC, trattcont, spescont, colcont),
                    PennelloConMotivo(*DC, campitura, colocampitura, *this), mascheraPenna);
}
