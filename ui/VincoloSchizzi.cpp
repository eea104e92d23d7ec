// Sketches of the four constraint hypotheses of the main beams: the beam, its supports
// and the shape of its bending moment, drawn by the program.
#include "VincoloSchizzi.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// A wall drawn as a hatched block; `sinistra` places the hatching on the outer side.
void muro(QPainter &p, const QRectF &r, bool sinistra)
{
    p.save();
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(sinistra ? r.topRight() : r.topLeft(), sinistra ? r.bottomRight() : r.bottomLeft());
    p.setPen(QPen(Qt::black, 1));
    p.setClipRect(r);
    for (double y = r.top() - r.width(); y < r.bottom() + r.width(); y += 6)
        p.drawLine(QPointF(r.left(), y + r.width()), QPointF(r.right(), y));
    p.restore();
}

// A pinned support under the point `a`.
void appoggio(QPainter &p, QPointF a, double lato)
{
    QPolygonF t;
    t << a << QPointF(a.x() - lato / 2, a.y() + lato) << QPointF(a.x() + lato / 2, a.y() + lato);
    p.setBrush(Qt::white);
    p.drawPolygon(t);
    p.drawLine(QPointF(a.x() - lato * 0.8, a.y() + lato), QPointF(a.x() + lato * 0.8, a.y() + lato));
    p.setBrush(Qt::NoBrush);
}

// A curved arrow round `c` showing an end moment, turning clockwise or not.
void momento(QPainter &p, QPointF c, double r, bool orario)
{
    QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    const double inizio = orario ? 200 : -20, ampiezza = orario ? -220 : 220;
    QPainterPath arco;
    arco.arcMoveTo(box, inizio);
    arco.arcTo(box, inizio, ampiezza);
    p.drawPath(arco);
    const QPointF fine = arco.currentPosition();
    const double ang = (inizio + ampiezza) * M_PI / 180.0;
    // Tangent at the end of the arc, in the direction of travel.
    QPointF tg(-std::sin(ang), -std::cos(ang));
    if (ampiezza < 0)
        tg = -tg;
    const QPointF n(-tg.y(), tg.x());
    QPolygonF punta;
    punta << fine + tg * 6 << fine - tg * 2 + n * 4 << fine - tg * 2 - n * 4;
    p.setBrush(Qt::black);
    p.drawPolygon(punta);
    p.setBrush(Qt::NoBrush);
}

} // namespace

QImage SchizzoVincolo(int tipo, const QSize &dimensione)
{
    QImage img(dimensione.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    if (tipo < 1 || tipo > 4)
        return img;

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), h = img.height();
    const double x0 = w * 0.15, x1 = w * 0.85, yTrave = h * 0.30;
    const double spessoreMuro = w * 0.08;

    // Supports.
    p.setPen(QPen(Qt::black, 1.5));
    if (tipo == 1) {
        appoggio(p, QPointF(x0, yTrave), h * 0.10);
        appoggio(p, QPointF(x1, yTrave), h * 0.10);
    } else if (tipo == 2 || tipo == 3) {
        // The semi-fixed ends are walls that grip only part of the beam's depth.
        const double alto = tipo == 2 ? h * 0.20 : h * 0.08;
        muro(p, QRectF(x0 - spessoreMuro, yTrave - alto, spessoreMuro, 2 * alto), true);
        muro(p, QRectF(x1, yTrave - alto, spessoreMuro, 2 * alto), false);
    } else {
        appoggio(p, QPointF(x0, yTrave), h * 0.10);
        appoggio(p, QPointF(x1, yTrave), h * 0.10);
        p.setPen(QPen(QColor(0, 0, 255), 1.5));
        momento(p, QPointF(x0, yTrave), h * 0.09, false);
        momento(p, QPointF(x1, yTrave), h * 0.09, true);
    }

    // The beam with its load.
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(x0, yTrave), QPointF(x1, yTrave));
    p.setPen(QPen(Qt::black, 1));
    const double yCarico = yTrave - h * 0.12;
    p.drawLine(QPointF(x0, yCarico), QPointF(x1, yCarico));
    for (int i = 0; i <= 8; ++i) {
        const double x = x0 + (x1 - x0) * i / 8.0;
        p.drawLine(QPointF(x, yCarico), QPointF(x, yTrave - 3));
        p.drawLine(QPointF(x, yTrave - 3), QPointF(x - 2, yTrave - 7));
        p.drawLine(QPointF(x, yTrave - 3), QPointF(x + 2, yTrave - 7));
    }

    // Bending moment: a parabola between the end values, positive (sagging) drawn below.
    const double yBase = h * 0.70, scala = h * 0.22;
    double mEstremi = 0; // end moment as a share of q·L²/8
    switch (tipo) {
    case 2: mEstremi = 8.0 / 12.0; break;
    case 3: mEstremi = 8.0 / 36.0; break;
    case 4: mEstremi = 8.0 / 24.0; break;
    default: break;
    }
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(QPointF(x0, yBase), QPointF(x1, yBase));
    QPainterPath diagramma;
    const int passi = 40;
    for (int i = 0; i <= passi; ++i) {
        const double t = double(i) / passi;
        const double m = 4.0 * t * (1.0 - t) - mEstremi; // q·L²/8 units
        const QPointF pt(x0 + (x1 - x0) * t, yBase + m * scala);
        if (i == 0)
            diagramma.moveTo(x0, yBase);
        diagramma.lineTo(pt);
    }
    diagramma.lineTo(x1, yBase);
    diagramma.closeSubpath();
    p.setPen(QPen(QColor(128, 0, 0), 1.5));
    p.setBrush(QColor(255, 220, 220));
    p.drawPath(diagramma);
    return img;
}
