#pragma once
// The strokes of a dimension line and of its end symbols, in whatever unit of length its points
// come in: the page's millimetres for the renderer, a sample's pixels for the dimension dialog.

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>

struct FiguraQuota
{
    QList<QLineF> tratti;  // the line, the extension lines across its ends, the symbols' strokes
    QList<QPointF> anelli; // centres of the filled rings of "Anelli"
    double raggioAnelli = 0.0;
};

// The dimension line from p1 to p2 with end symbol `simbolo` ("Frecce", "Tacche", "Anelli"; any
// other draws none) of size `dim`: the line reaching dim beyond both ends, a line across each end
// reaching 1,5 dim to either side, arrows whose strokes reach dim along the line, ticks of
// half-length dim / 2 at 45 degrees, rings of radius dim / 2.
FiguraQuota FiguraDiQuota(QPointF p1, QPointF p2, double dim, const QString &simbolo);
