// A picture area that keeps what is drawn on it as a persistent image, sized and addressed
// in twips (1/1440 inch) like the program's drawings.
#include "PictureBox.h"

#include <QPainter>
#include <cmath>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setSizeTwips(double w, double h)
{
    resize(std::max(1, int(std::lround(w / TwipsPerPixel))), std::max(1, int(std::lround(h / TwipsPerPixel))));
}

void PictureBox::clear()
{
    // The image keeps its memory while the area keeps its size: a page shown again is cleared, not
    // made anew.
    const QSize misura(std::max(1, width()), std::max(1, height()));
    if (m_image.size() != misura || m_image.format() != QImage::Format_ARGB32_Premultiplied)
        m_image = QImage(misura, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(m_back);
    update();
}

void PictureBox::setBackColor(const QColor &c)
{
    m_back = c;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_back);
    if (!m_image.isNull())
        p.drawImage(0, 0, m_image);
}
