// The toolbar's button images, drawn by the program itself, so that no picture file
// ships with the program.
#include "IconeBarra.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

void pagina(QPainter &p)
{
    QPainterPath path;
    path.moveTo(5, 2);
    path.lineTo(15, 2);
    path.lineTo(19, 6);
    path.lineTo(19, 22);
    path.lineTo(5, 22);
    path.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(path);
}

void disco(QPainter &p)
{
    p.setBrush(QColor(40, 70, 150));
    p.drawRect(3, 3, 18, 18);
    p.setBrush(Qt::white);
    p.drawRect(6, 3, 12, 7);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(7, 14, 10, 7);
}

void righe(QPainter &p, int da, int a)
{
    for (int y = da; y <= a; y += 3)
        p.drawLine(8, y, 16, y);
}

} // namespace

QIcon IconaBarra(int pulsante)
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    switch (pulsante) {
    case 1: // new: a blank page
        pagina(p);
        break;
    case 2: // open: a folder
        p.setBrush(QColor(230, 190, 80));
        p.drawRect(2, 7, 20, 13);
        p.drawRect(2, 5, 8, 3);
        break;
    case 3: // save: a disk
        disco(p);
        break;
    case 4: // save as: a disk and a pencil
        disco(p);
        p.setPen(QPen(QColor(200, 60, 40), 3));
        p.drawLine(12, 20, 22, 10);
        break;
    case 5: // exit: an open door and an arrow
        p.setBrush(QColor(150, 100, 60));
        p.drawRect(4, 3, 10, 18);
        p.setPen(QPen(Qt::darkGreen, 2));
        p.drawLine(11, 12, 21, 12);
        p.drawLine(18, 9, 21, 12);
        p.drawLine(18, 15, 21, 12);
        break;
    case 7: // report header: a page with a band on top
        pagina(p);
        p.setBrush(QColor(40, 70, 150));
        p.drawRect(7, 5, 10, 4);
        righe(p, 12, 19);
        break;
    case 9: { // floor geometry: an I section
        p.setBrush(QColor(90, 90, 110));
        p.drawRect(5, 3, 14, 3);
        p.drawRect(10, 6, 4, 12);
        p.drawRect(5, 18, 14, 3);
        break;
    }
    case 10: { // constraints: a beam on two supports
        p.setBrush(QColor(90, 90, 110));
        p.drawRect(2, 8, 20, 3);
        QPolygon t1({QPoint(5, 11), QPoint(1, 18), QPoint(9, 18)});
        QPolygon t2({QPoint(19, 11), QPoint(15, 18), QPoint(23, 18)});
        p.setBrush(Qt::white);
        p.drawPolygon(t1);
        p.drawPolygon(t2);
        break;
    }
    case 11: // loads: arrows on a beam
        p.setBrush(QColor(90, 90, 110));
        p.drawRect(2, 18, 20, 3);
        p.setPen(QPen(QColor(200, 40, 40), 2));
        for (int x = 5; x <= 19; x += 7) {
            p.drawLine(x, 3, x, 16);
            p.drawLine(x - 3, 12, x, 16);
            p.drawLine(x + 3, 12, x, 16);
        }
        break;
    case 13: // verification: a check mark
        p.setPen(QPen(QColor(20, 140, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygon({QPoint(4, 13), QPoint(10, 19), QPoint(20, 5)}));
        break;
    case 14: // calculation report: a page with lines
        pagina(p);
        righe(p, 6, 19);
        break;
    default: break;
    }
    return QIcon(pm);
}
