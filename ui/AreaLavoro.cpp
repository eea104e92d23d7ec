// The main window's work area: the background picture on its plain colour.
#include "AreaLavoro.h"

#include <QPaintEvent>
#include <QPainter>

AreaLavoro::AreaLavoro(QWidget *parent) : QMdiArea(parent) {}

void AreaLavoro::setSfondo(const QImage &immagine, const QColor &colore)
{
    m_sfondo = immagine;
    setBackground(colore);
    viewport()->update();
}

void AreaLavoro::paintEvent(QPaintEvent *evento)
{
    QPainter p(viewport());
    for (const QRect &r : evento->region())
        p.fillRect(r, background());
    if (!m_sfondo.isNull())
        p.drawImage(QPoint(0, 0), m_sfondo);
}
