// Pictures of the geometry window and of the deflection-limits dialog, drawn by the
// program.
#include "cargeomSchizzi.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <cmath>

namespace {

// Drawing units of the floor sketch: the 186 by 142 pixel picture, scaled to the size asked.
constexpr double LarghezzaBase = 186, AltezzaBase = 142;
// The beams: depth, flange width and thicknesses, spacing, span drawn in depth.
constexpr double H = 26, B = 16, Tf = 3, Tw = 2, Passo = 42, Lz = 66;
// Oblique projection of the span direction and the rise of the inclined floor.
constexpr double Kx = 0.78, Ky = 0.46, Salita = 0.38;
constexpr double SpessoreTavelloni = 6;

const QColor Acciaio(200, 206, 214);
const QColor AcciaioScuro(150, 158, 170);
const QColor Laterizio(196, 104, 72);
const QColor Cls(214, 214, 206);

struct Proiezione
{
    double ox, oy;
    bool inclinato;

    // Screen point of (x across, y up, z along the span).
    QPointF operator()(double x, double y, double z) const
    {
        const double su = inclinato ? z * Salita : 0;
        return {ox + x + z * Kx, oy - y - su - z * Ky};
    }
};

// The I outline in the plane of the section, starting at the bottom left corner.
QVector<QPointF> profiloI(double x)
{
    const double a = x + (B - Tw) / 2, b = x + (B + Tw) / 2;
    return {{x, 0},     {x + B, 0}, {x + B, Tf}, {b, Tf},     {b, H - Tf}, {x + B, H - Tf},
            {x + B, H}, {x, H},     {x, H - Tf}, {a, H - Tf}, {a, Tf},     {x, Tf}};
}

QPolygonF sezione(const Proiezione &p, double x, double z)
{
    QPolygonF poly;
    for (const QPointF &q : profiloI(x))
        poly << p(q.x(), q.y(), z);
    return poly;
}

QPolygonF faccia(const Proiezione &p, double x0, double x1, double y0, double y1, double z)
{
    return QPolygonF{{p(x0, y0, z), p(x1, y0, z), p(x1, y1, z), p(x0, y1, z)}};
}

// A face lying along the span: the segment (x0,y0)-(x1,y1) of the section swept from 0 to Lz.
QPolygonF lungo(const Proiezione &p, double x0, double y0, double x1, double y1)
{
    return QPolygonF{{p(x0, y0, 0), p(x1, y1, 0), p(x1, y1, Lz), p(x0, y0, Lz)}};
}

void freccia(QPainter &g, QPointF da, QPointF a)
{
    g.drawLine(da, a);
    const QPointF d = a - da;
    const double l = std::hypot(d.x(), d.y());
    if (l < 1e-6)
        return;
    const QPointF u = d / l, n(-u.y(), u.x());
    QPolygonF punta{{a, a - u * 4 + n * 2, a - u * 4 - n * 2}};
    g.save();
    g.setBrush(g.pen().color());
    g.drawPolygon(punta);
    g.restore();
}

// A dimension line with arrows at both ends.
void quota(QPainter &g, QPointF a, QPointF b)
{
    const QPointF m = (a + b) / 2;
    freccia(g, m, a);
    freccia(g, m, b);
}

void testo(QPainter &g, QPointF centro, const QString &t)
{
    const QRectF r(centro.x() - 12, centro.y() - 8, 24, 16);
    g.drawText(r, Qt::AlignCenter, t);
}

} // namespace

QImage SchizzoSolaio(bool inclinato, bool conTavelloni, const QSize &dimensione)
{
    QImage img(dimensione.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.scale(img.width() / LarghezzaBase, img.height() / AltezzaBase);
    QFont f = g.font();
    f.setPixelSize(10);
    f.setItalic(true);
    g.setFont(f);

    const Proiezione p{22, AltezzaBase - (inclinato ? 28 : 46), inclinato};
    const double xs[3] = {0, Passo, 2 * Passo};
    const QPen contorno(Qt::black, 0.8);

    // Far sections first, the faces along the span, then the infill, then the near sections.
    g.setPen(contorno);
    g.setBrush(AcciaioScuro);
    for (double x : xs)
        g.drawPolygon(sezione(p, x, Lz));
    for (int k = 2; k >= 0; --k) {
        const double x = xs[k];
        g.setBrush(Acciaio);
        g.drawPolygon(lungo(p, x + B, H - Tf, x + B, H)); // edge of the top flange
        g.drawPolygon(lungo(p, x, H, x + B, H));          // top of the top flange
        g.setBrush(AcciaioScuro);
        g.drawPolygon(lungo(p, x + B, 0, x + B, Tf)); // edge of the bottom flange
    }

    if (conTavelloni) {
        for (int k = 0; k < 2; ++k) {
            const double a = xs[k] + (B + Tw) / 2, b = xs[k + 1] + (B - Tw) / 2;
            const double yT = Tf, yC = Tf + SpessoreTavelloni;
            g.setBrush(Cls);
            g.drawPolygon(lungo(p, a, H, b, H)); // top of the fill, flush with the beams
            g.drawPolygon(faccia(p, a, b, yC, H, 0));
            g.setBrush(Laterizio);
            g.drawPolygon(faccia(p, a, b, yT, yC, 0));
            // The hollows of the tile.
            g.setBrush(Qt::white);
            const int fori = 4;
            const double passo = (b - a) / fori;
            for (int j = 0; j < fori; ++j)
                g.drawPolygon(faccia(p, a + j * passo + 1.5, a + (j + 1) * passo - 1.5, yT + 1.5, yC - 1.5, 0));
        }
    }

    g.setBrush(Acciaio);
    for (double x : xs)
        g.drawPolygon(sezione(p, x, 0));

    // Marks.
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(Qt::blue, 0.8));
    // H: at the left of the first beam.
    quota(g, p(-6, 0, 0), p(-6, H, 0));
    testo(g, p(-14, H / 2, 0), QStringLiteral("H"));
    // B: under the first beam.
    quota(g, p(0, -5, 0), p(B, -5, 0));
    testo(g, p(B / 2, -12, 0), QStringLiteral("B"));
    // i: between the axes of the first two beams.
    g.setPen(QPen(Qt::blue, 0.6, Qt::DashLine));
    g.drawLine(p(B / 2, -3, 0), p(B / 2, -22, 0));
    g.drawLine(p(Passo + B / 2, -3, 0), p(Passo + B / 2, -22, 0));
    g.setPen(QPen(Qt::blue, 0.8));
    quota(g, p(B / 2, -18, 0), p(Passo + B / 2, -18, 0));
    testo(g, p(Passo / 2 + B / 2 + 6, -18, 0) + QPointF(0, -1), QStringLiteral("i"));
    // L: along the top edge of the last beam.
    const double xL = xs[2] + B + 5;
    quota(g, p(xL, H, 0), p(xL, H, Lz));
    testo(g, p(xL + 8, H, Lz / 2), QStringLiteral("L"));

    if (inclinato) {
        // The angle between the horizontal and the beam, at the near end of the last beam.
        const QPointF o = p(xs[2] + B, 0, 0);
        const Proiezione orizzontale{p.ox, p.oy, false};
        const QPointF h = orizzontale(xs[2] + B, 0, Lz * 0.55);
        const QPointF t = p(xs[2] + B, 0, Lz * 0.55);
        g.setPen(QPen(Qt::darkRed, 0.8, Qt::DashLine));
        g.drawLine(o, h);
        g.setPen(QPen(Qt::darkRed, 0.8));
        const double aH = qRadiansToDegrees(std::atan2(-(h.y() - o.y()), h.x() - o.x()));
        const double aT = qRadiansToDegrees(std::atan2(-(t.y() - o.y()), t.x() - o.x()));
        const double r = 22;
        QPainterPath arco;
        const QRectF box(o.x() - r, o.y() - r, 2 * r, 2 * r);
        arco.arcMoveTo(box, aH);
        arco.arcTo(box, aH, aT - aH);
        g.drawPath(arco);
        const double medio = qDegreesToRadians((aH + aT) / 2);
        testo(g, o + QPointF(std::cos(medio), -std::sin(medio)) * (r + 8), QString(QChar(0x03B1)));
    }
    return img;
}

QImage DisegnoSezioneTrave(const QSize &dimensione)
{
    QImage img(dimensione.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), hImg = img.height();
    g.scale(w / 160.0, hImg / 170.0);
    QFont f = g.font();
    f.setPixelSize(10);
    f.setItalic(true);
    g.setFont(f);

    // Section centred at (80, 90): h 100, b 64, tf 11, tw 7.
    const double cx = 80, cy = 90, h = 100, b = 64, tf = 11, tw = 7;
    const double top = cy - h / 2, bot = cy + h / 2, sx = cx - b / 2, dx = cx + b / 2;
    QPolygonF I{{sx, top}, {dx, top}, {dx, top + tf}, {cx + tw / 2, top + tf}, {cx + tw / 2, bot - tf}, {dx, bot - tf},
                {dx, bot}, {sx, bot}, {sx, bot - tf}, {cx - tw / 2, bot - tf}, {cx - tw / 2, top + tf}, {sx, top + tf}};
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Acciaio);
    g.drawPolygon(I);

    // Axes y (horizontal) and z (vertical) through the centre.
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(Qt::darkRed, 0.8, Qt::DashDotLine));
    g.drawLine(QPointF(cx - 58, cy), QPointF(cx + 58, cy));
    g.drawLine(QPointF(cx, top - 12), QPointF(cx, bot + 12));
    g.setPen(QPen(Qt::darkRed, 0.8));
    freccia(g, QPointF(cx + 52, cy), QPointF(cx + 62, cy));
    freccia(g, QPointF(cx, bot + 8), QPointF(cx, bot + 16));
    testo(g, QPointF(cx + 66, cy - 8), QStringLiteral("y"));
    testo(g, QPointF(cx + 9, bot + 16), QStringLiteral("z"));

    g.setPen(QPen(Qt::blue, 0.8));
    // h at the left, b above.
    quota(g, QPointF(sx - 12, top), QPointF(sx - 12, bot));
    testo(g, QPointF(sx - 20, cy - 10), QStringLiteral("h"));
    quota(g, QPointF(sx, top - 8), QPointF(dx, top - 8));
    testo(g, QPointF(cx - 12, top - 16), QStringLiteral("b"));
    // tw across the web, tf beside the bottom flange.
    freccia(g, QPointF(cx - tw / 2 - 12, cy + 22), QPointF(cx - tw / 2, cy + 22));
    freccia(g, QPointF(cx + tw / 2 + 12, cy + 22), QPointF(cx + tw / 2, cy + 22));
    testo(g, QPointF(cx + tw / 2 + 20, cy + 22), QStringLiteral("tw"));
    quota(g, QPointF(dx + 8, bot - tf), QPointF(dx + 8, bot));
    testo(g, QPointF(dx + 18, bot - tf / 2 - 8), QStringLiteral("tf"));
    return img;
}

QImage SchizzoFrecce(const QSize &dimensione)
{
    QImage img(dimensione.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.scale(img.width() / 200.0, img.height() / 120.0);
    QFont f = g.font();
    f.setPixelSize(10);
    g.setFont(f);

    const double x0 = 20, x1 = 180, y = 50;
    auto curva = [&](double freccia) {
        QPainterPath c;
        c.moveTo(x0, y);
        c.quadTo((x0 + x1) / 2, y + 2 * freccia, x1, y);
        return c;
    };
    // Supports.
    g.setPen(QPen(Qt::black, 1));
    for (double x : {x0, x1}) {
        g.setBrush(Qt::white);
        g.drawPolygon(QPolygonF{{QPointF(x, y), QPointF(x - 6, y + 10), QPointF(x + 6, y + 10)}});
    }
    g.setBrush(Qt::NoBrush);
    // Camber (upward), the straight chord and the deflected beam.
    g.setPen(QPen(Qt::gray, 0.8, Qt::DashLine));
    g.drawLine(QPointF(x0, y), QPointF(x1, y));
    g.setPen(QPen(Qt::darkGreen, 1.2));
    g.drawPath(curva(-10));
    g.setPen(QPen(Qt::black, 1.5));
    g.drawPath(curva(22));

    const double xm = (x0 + x1) / 2;
    g.setPen(QPen(Qt::blue, 0.8));
    quota(g, QPointF(xm - 14, y - 10), QPointF(xm - 14, y));
    g.drawText(QPointF(xm - 42, y - 6), QStringLiteral("δc"));
    quota(g, QPointF(xm, y - 10), QPointF(xm, y + 22));
    g.drawText(QPointF(xm + 4, y + 16), QStringLiteral("δmax"));
    quota(g, QPointF(xm + 34, y), QPointF(xm + 34, y + 20));
    g.drawText(QPointF(xm + 40, y + 14), QStringLiteral("δ2"));
    quota(g, QPointF(x0, y + 40), QPointF(x1, y + 40));
    g.drawText(QPointF(xm - 3, y + 54), QStringLiteral("L"));
    return img;
}
