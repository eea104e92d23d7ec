// The readable preview's placing of the spacing label against its dimension line, and of
// two texts against each other.
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "detail/AnteprimaLeggibile.h"

namespace {

// Where nothing near is free (a hatch over the whole picture), the spacing label stays
// where the detail puts it, 6 above its dimension line: all of it above the line, not
// across it, whatever the line's slope and however tall the readable font makes it.
TEST(AnteprimaLeggibile, SpacingLabelStandsAboveItsDimensionLine)
{
    for (double gradi : {0.0, 30.0}) {
        SCOPED_TRACE(gradi);
        QImage immagine(200, 200, QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QPainter p(&immagine);
        AnteprimaLeggibile a(p, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
        const Penna penna;
        for (double x = 0.5; x < 200; x += 3)
            a.linea(QPointF(x, 0), QPointF(x, 200), penna);
        const double s = std::sin(gradi * std::numbers::pi / 180), c = std::cos(gradi * std::numbers::pi / 180);
        const QPointF D1(20, 150), lungo(c, -s), fuori(-s, -c); // along the line; out of the roof
        a.elemento(16);
        a.linea(D1, D1 + 160 * lungo, penna);
        TestoDisegno t;
        t.testo = QStringLiteral("i = cm. 80");
        t.carattere = QStringLiteral("Courier New");
        t.altezza = 10;
        t.angolo = float(gradi);
        t.colore = 9;
        t.inScala = true;
        a.testo(D1 + 20 * lungo + 6 * fuori, t);
        a.completa();
        p.end();
        ASSERT_EQ(a.testi().size(), 1);
        for (const QPointF &angolo : a.testi()[0]) {
            const double distanza = QPointF::dotProduct(angolo - D1, fuori); // pixels, scale 1
            EXPECT_GT(distanza, 0.5);
            EXPECT_LT(distanza, 30);
        }
    }
}

// A text whose place ends just above another's keeps a pixel of air from it: the two
// never touch, above or below, whichever comes first.
TEST(AnteprimaLeggibile, TwoTextsKeepAirBetweenThem)
{
    for (const double spazio : {0.0, 0.5}) {
        SCOPED_TRACE(spazio);
        QImage immagine(300, 300, QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QPainter p(&immagine);
        AnteprimaLeggibile a(p, QRectF(0, 0, 300, 300), QRectF(0, 0, 300, 300));
        TestoDisegno t;
        t.testo = QStringLiteral("Impermeabilizzante");
        t.carattere = QStringLiteral("Courier New");
        t.altezza = 10;
        QFont font(t.carattere);
        font.setPointSizeF(t.altezza);
        const double h = QFontMetricsF(font, &immagine).height();
        a.testo(QPointF(50, 150), t);
        t.testo = QStringLiteral("Tegole");
        a.testo(QPointF(50, 150 - h - spazio), t); // its foot just above the first one's top
        a.completa();
        p.end();
        ASSERT_EQ(a.testi().size(), 2);
        const QRectF primo = a.testi()[0].boundingRect(), secondo = a.testi()[1].boundingRect();
        const bool sopra = secondo.bottom() <= primo.top() - 1 + 1e-9;
        const bool sotto = secondo.top() >= primo.bottom() + 1 - 1e-9;
        const bool accanto = secondo.left() >= primo.right() + 1 - 1e-9 || secondo.right() <= primo.left() - 1 + 1e-9;
        EXPECT_TRUE(sopra || sotto || accanto) << "primo " << primo.top() << ".." << primo.bottom() << ", secondo "
                                               << secondo.top() << ".." << secondo.bottom();
    }
}

} // namespace
