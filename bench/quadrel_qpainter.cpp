// The bench's page painted straight with QPainter (quadrel_qpainter.h).
#include "quadrel_qpainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <chrono>
#include <cmath>

double DipingiPaginaDiretta(QImage &img, int comandi, int pagina)
{
    img.fill(Qt::white);
    const auto t0 = std::chrono::steady_clock::now();
    QPainter p(&img);
    const double k = img.logicalDpiX() / 25.4; // pixels per millimetre
    const QPen nera(Qt::black, 1.0), rossa(QColor(255, 0, 0), 1.0);
    const QBrush grigio(QColor(192, 192, 192));
    // A rectangle's string names no fill: it reads 0, the horizontal hatch, in black.
    const QBrush tratteggio(Qt::black, Qt::HorPattern);
    // A text of 8 points is given, on a 96 dpi sheet at 100 %, a cell of 22,388 / 20 of its size
    // (12 pixels, rounded): the em of Arial whose ascent and descent make that cell.
    QFont arial(QStringLiteral("Arial"));
    arial.setHintingPreference(QFont::PreferNoHinting);
    arial.setPixelSize(1000);
    const double cella1000 = QFontMetricsF(arial, &img).ascent() + QFontMetricsF(arial, &img).descent();
    const int cella = int(std::nearbyint(8 * 22.388 / 1440.0 * img.logicalDpiY()));
    arial.setPixelSize(qMax(1, int(std::nearbyint(cella * 1000.0 / cella1000))));
    p.setFont(arial);
    const double salita = QFontMetricsF(arial, &img).ascent();
    const QString seconda = QStringLiteral("seconda riga"), quota = QStringLiteral(" 15,00 ");
    const double larghezzaQuota = QFontMetricsF(arial, &img).horizontalAdvance(quota);
    const double altezzaQuota = QFontMetricsF(arial, &img).height();
    for (int i = 0; i < comandi; ++i) {
        const PostoBanco c = PostoDelComando(i);
        const double x = c.x * k, y = c.y * k;
        switch (c.tipo) {
        case 0:
            p.setPen(nera);
            p.drawLine(QPointF(x, y), QPointF(x + 12 * k, y + 3 * k));
            break;
        case 1:
            p.setPen(rossa);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(x, y), 5 * k, 5 * k);
            break;
        case 2:
            p.setPen(nera);
            p.drawText(QPointF(x, y + salita), QStringLiteral("Trave %1 - pagina %2").arg(i).arg(pagina));
            break;
        case 3:
            p.setPen(nera);
            p.drawText(QPointF(x, y + salita), QStringLiteral("Nota %1").arg(i));
            p.drawText(QPointF(x, y + 4.5 * k + salita), seconda);
            break;
        case 4: {
            p.setPen(nera);
            const QPointF punti[] = {{x, y}, {x + 5 * k, y}, {x + 5 * k, y + 8 * k}, {x, y + 8 * k}};
            p.drawPolyline(punti, 4);
            break;
        }
        case 5: {
            p.setPen(nera);
            p.setBrush(grigio);
            const QPointF punti[] = {{x, y}, {x + 6 * k, y}, {x + 6 * k, y + 6 * k}, {x, y + 6 * k}};
            p.drawPolygon(punti, 4);
            break;
        }
        case 6: {
            p.setPen(nera);
            p.setBrush(tratteggio);
            const QPointF punti[] = {{x, y}, {x + 9 * k, y}, {x + 9 * k, y + 4 * k}, {x, y + 4 * k}};
            p.drawPolygon(punti, 4);
            break;
        }
        default: {
            // The line, a tick across each end, the value on a white ground at its middle.
            p.setPen(nera);
            const double x2 = x + 15 * k, a = 1 * k;
            const QLineF tratti[] = {{x - a, y, x2 + a, y}, {x, y - a, x, y + a}, {x2, y - a, x2, y + a}};
            p.drawLines(tratti, 3);
            const QPointF ancora((x + x2 - larghezzaQuota) / 2, y - altezzaQuota / 2);
            p.fillRect(QRectF(ancora, QSizeF(larghezzaQuota, altezzaQuota)), Qt::white);
            p.drawText(ancora + QPointF(0, salita), quota);
            break;
        }
        }
    }
    p.end();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}
