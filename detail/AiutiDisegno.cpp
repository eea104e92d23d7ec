// Drawing aids of the edge detail: the look of a rubble-stone unit and of a hollow brick,
// the intersection of two lines, the font of a text rotated along the slope.
#include "AiutiDisegno.h"

#include <chrono>
#include <cmath>
#include <utility>

GeneratoreCasuale::GeneratoreCasuale()
    : m_motore(static_cast<quint32>(std::chrono::system_clock::now().time_since_epoch().count()))
{
}

GeneratoreCasuale::GeneratoreCasuale(quint32 seme) : m_motore(seme) {}

double GeneratoreCasuale::prossimo()
{
    // 24 random bits, so the sequence of a seed is the same with every library.
    return static_cast<double>(m_motore() >> 8) / 16777216.0;
}

void dispietra(SuperficieDisegno &s, double x1, double y1, double x2, double y2, const Penna &penna,
               GeneratoreCasuale &caso)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);

    // A horizontal edge at y = bordo: steps of 5 from x1 + 2, the last ending on the edge at x2 - 2.
    auto orizzontale = [&](double bordo) {
        double c = bordo;
        for (double i = x1 + 2; i <= x2 - 2; i += 5) {
            const double n = bordo + caso.prossimo();
            if (i + 5 < x2 - 2)
                s.linea(QPointF(i, c), QPointF(i + 5, n), penna);
            else
                s.linea(QPointF(i, c), QPointF(x2 - 2, bordo), penna);
            c = n;
        }
    };
    auto verticale = [&](double bordo) {
        double c = bordo;
        for (double j = y1 + 2; j <= y2 - 2; j += 5) {
            const double n = bordo + caso.prossimo();
            if (j + 5 < y2 - 2)
                s.linea(QPointF(c, j), QPointF(n, j + 5), penna);
            else
                s.linea(QPointF(c, j), QPointF(bordo, y2 - 2), penna);
            c = n;
        }
    };
    orizzontale(y1);
    orizzontale(y2);
    verticale(x1);
    verticale(x2);
    s.linea(QPointF(x1 + 2, y1), QPointF(x1, y1 + 2), penna);
    s.linea(QPointF(x2 - 2, y1), QPointF(x2, y1 + 2), penna);
    s.linea(QPointF(x1 + 2, y2), QPointF(x1, y2 - 2), penna);
    s.linea(QPointF(x2 - 2, y2), QPointF(x2, y2 - 2), penna);
}

void disforati(SuperficieDisegno &s, double x1, double y1, double x2, double y2, double h, const Penna &penna)
{
    if (std::fabs(y2 - y1) <= 2 * h / 10)
        return;
    if (std::fabs(x2 - x1) < 10) {
        const double x = (x1 + x2) / 2;
        s.linea(QPointF(x, y1 + h / 10), QPointF(x, y2 - h / 10), penna);
        return;
    }
    for (double x = x1 + 5; x <= x2; x += 5) {
        if (x < x2)
            s.linea(QPointF(x, y1 + h / 10), QPointF(x, y2 - h / 10), penna);
    }
}

std::optional<QPointF> detintersrette(QPointF p1, QPointF p2, QPointF p3, QPointF p4)
{
    // Lines as x = m*y + q, so a line parallel to the x axis is the special case.
    const double x1 = p1.x(), y1 = p1.y(), x2 = p2.x(), y2 = p2.y();
    const double x3 = p3.x(), y3 = p3.y(), x4 = p4.x(), y4 = p4.y();
    double X = 0, Y = 0;
    if (y1 == y2) {
        if (y3 == y4)
            return std::nullopt;
        const double m2 = (x4 - x3) / (y4 - y3);
        Y = y1;
        X = x3 + m2 * (y1 - y3);
    } else if (y3 == y4) {
        const double m1 = (x2 - x1) / (y2 - y1);
        Y = y3;
        X = x1 + m1 * (y3 - y1);
    } else {
        const double m1 = (x2 - x1) / (y2 - y1);
        const double m2 = (x4 - x3) / (y4 - y3);
        if (m1 == m2)
            return std::nullopt;
        Y = (x3 - x1 + m1 * y1 - m2 * y3) / (m1 - m2);
        X = x1 + m1 * (Y - y1);
    }
    if (!std::isfinite(X) || !std::isfinite(Y) || std::fabs(X) > 5e10 || std::fabs(Y) > 5e10)
        return std::nullopt;
    return QPointF(X, Y);
}

FontInScala distesto(double dimensione, double larghezzaUnita)
{
    FontInScala f;
    if (!(larghezzaUnita > 0))
        return f;
    f.altezza = static_cast<int>(std::trunc(dimensione * 283.5 / larghezzaUnita));
    f.larghezza = static_cast<int>(std::lround(f.altezza * 0.4));
    return f;
}
