// The pictures of the load window's picture buttons, drawn with a painter so that they
// need no image files.
#include "IconeCarichi.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Every icon is a 24 px square.
constexpr int kLato = 24;

// Each picture is painted with antialiasing onto a transparent pixmap, so the button shows through
// around it.
template <class Disegno> QIcon disegna(Disegno d)
{
    QPixmap pm(kLato, kLato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    d(p);
    return QIcon(pm);
}

// A square disc with a pale label at the top and a shutter at the bottom, shared by the two save
// icons.
void disco(QPainter &p)
{
    p.setPen(QPen(QColor(20, 40, 90), 1.2));
    p.setBrush(QColor(40, 80, 160));
    p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(7, 4, 10, 6)); // label
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(7, 14, 10, 6)); // shutter
}

} // namespace

QIcon IconaInizializza()
{
    return disegna([](QPainter &p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 2.5, 13, 18));
        p.setPen(QPen(QColor(90, 90, 90), 1));
        // Three text lines on the sheet, at y = 6, 9 and 12.
        for (int y = 6; y <= 12; y += 3)
            p.drawLine(QPointF(6, y), QPointF(14, y));
        // Circular arrow: the values start over.
        p.setPen(QPen(QColor(0, 120, 0), 2.2));
        p.setBrush(Qt::NoBrush);
        const QRectF cerchio(10, 10, 11, 11);
        // The arc starts at 60° and runs 270° counter-clockwise around the circle centred at
        // (15.5, 15.5); the filled head sits at its start, on the upper right.
        p.drawArc(cerchio, 60 * 16, 270 * 16);
        QPainterPath punta;
        punta.moveTo(19.5, 8.5);
        punta.lineTo(22.5, 13);
        punta.lineTo(16.5, 13);
        punta.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 120, 0));
        p.drawPath(punta);
    });
}

QIcon IconaApri()
{
    return disegna([](QPainter &p) {
        p.setPen(QPen(QColor(120, 90, 10), 1.2));
        p.setBrush(QColor(230, 190, 70));
        // The folder's back, with its tab on the upper left, then a lighter front flap that slants
        // towards the bottom left.
        p.drawPolygon(QPolygonF({QPointF(2.5, 6.5), QPointF(9, 6.5), QPointF(11, 8.5), QPointF(19.5, 8.5),
                                 QPointF(19.5, 19.5), QPointF(2.5, 19.5)}));
        p.setBrush(QColor(250, 215, 100));
        p.drawPolygon(QPolygonF({QPointF(6, 11.5), QPointF(22.5, 11.5), QPointF(19.5, 19.5), QPointF(2.5, 19.5)}));
    });
}

QIcon IconaSalva()
{
    return disegna([](QPainter &p) { disco(p); });
}

QIcon IconaSalvaConNome()
{
    return disegna([](QPainter &p) {
        disco(p);
        // A pen across the corner.
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(240, 200, 40));
        // The pen body is a parallelogram across the lower-right corner; the black triangle is its
        // tip at the lower-left end.
        QPolygonF penna({QPointF(13, 21), QPointF(21, 13), QPointF(23, 15), QPointF(15, 23)});
        p.drawPolygon(penna);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({QPointF(13, 21), QPointF(15, 23), QPointF(12, 24)}));
    });
}
