// The strokes of a dimension line and of its end symbols.
#include "FiguraQuota.h"

#include "ModuloFunzioniGeometria.h"

#include <cmath>

// Every stroke is built from the unit vector along the line (cd, sd) and the one across it (-sd,
// cd), scaled by dim.
FiguraQuota FiguraDiQuota(QPointF p1, QPointF p2, double dim, const QString &simbolo)
{
    namespace G = ModuloFunzioniGeometria;
    FiguraQuota f;
    double d = G::AngoloPuntoDaCentro({float(p1.x()), float(p1.y())}, {float(p2.x()), float(p2.y())});
    while (d > G::DuePiGreco)
        d -= G::DuePiGreco;
    const double cd = std::cos(d), sd = std::sin(d);
    const auto tratto = [&f](QPointF a, QPointF b) { f.tratti.append(QLineF(a, b)); };

    tratto(p1 - dim * QPointF(cd, sd), p2 + dim * QPointF(cd, sd));
    for (const QPointF &p : {p1, p2})
        tratto(p + 1.5 * dim * QPointF(-sd, cd), p + 1.5 * dim * QPointF(sd, -cd));

    const bool inBassoADestra = p2.x() > p1.x() && p2.y() > p1.y();
    if (simbolo == QLatin1String("Frecce")) {
        // The arrow stroke leans atan(0.5), about 26.6 degrees, off the line; the length dim /
        // cos(r) makes it reach exactly dim along the line, e.g. dim 2 gives a stroke of about
        // 2.236.
        double r = std::atan(0.5);
        if (inBassoADestra)
            r = -r;
        const double l = dim / std::cos(r);
        for (const double a : {d + r, d - r}) {
            const QPointF v = l * QPointF(std::cos(a), std::sin(a));
            tratto(p1, p1 + v);
            tratto(p2, p2 - v);
        }
    } else if (simbolo == QLatin1String("Tacche")) {
        double r = std::atan(1.0);
        // The tick leans the other way when p2 lies right of and below p1.
        if (inBassoADestra)
            r = -r;
        // At 45 degrees, 0.5 dim / cos(r) is about 0.707 dim, so each tick half reaches dim / 2
        // along the line.
        const double l = 0.5 * dim / std::cos(r);
        const QPointF v = l * QPointF(std::cos(d - r), std::sin(d - r));
        for (const QPointF &p : {p1, p2})
            tratto(p + v, p - v);
    } else if (simbolo == QLatin1String("Anelli")) {
        f.anelli = {p1, p2};
        f.raggioAnelli = 0.5 * dim;
    }
    return f;
}
