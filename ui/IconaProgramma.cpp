// The program's own icon: a steel I-beam under a slab, on a blue tile. Drawn here at the
// sizes the desktop asks for, so that no picture file ships with the program.
#include "IconaProgramma.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace {

// The drawing on a 64-unit grid, scaled to `lato` pixels.
QPixmap disegna(int lato)
{
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lato / 64.0, lato / 64.0);

    QLinearGradient fondo(0, 0, 0, 64);
    fondo.setColorAt(0, QColor(30, 100, 170));
    fondo.setColorAt(1, QColor(10, 50, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(fondo);
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 10, 10);

    // The slab: a concrete band across the top.
    p.setBrush(QColor(190, 190, 180));
    p.drawRect(QRectF(6, 10, 52, 9));
    // The beam under it: flanges and web in steel grey.
    p.setBrush(QColor(235, 240, 245));
    p.drawRect(QRectF(16, 21, 32, 6));
    p.drawRect(QRectF(29, 27, 6, 20));
    p.drawRect(QRectF(16, 47, 32, 6));
    return pm;
}

} // namespace

QIcon IconaProgramma()
{
    // Each top-level window hands every size to the window system as it is created: up to
    // 128 pixels, the sizes title bars, task bars and task switchers show. A 256-pixel one
    // would make what every window sends almost four times as large.
    QIcon icona;
    for (int lato : {16, 24, 32, 48, 64, 128})
        icona.addPixmap(disegna(lato));
    return icona;
}
