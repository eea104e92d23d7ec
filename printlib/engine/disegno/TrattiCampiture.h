#pragma once
// The pens of the line types and the brushes of the fill codes the primitives draw with, and
// the hatch drawn as lines on the outputs that cannot draw it as a pattern.

#include <QBrush>
#include <QPen>

class QImage;
class QPainter;
class QPainterPath;
struct MotivoCampitura;

// Device pixels per pixel of a 96 dpi screen, so that pitches measure the same everywhere.
double FattorePasso(const QPainter &p);

// The pen of line type `tratto` (0 solid ... 4 dash-dot-dot, 5 none), `spessore` pixels wide.
QPen Penna(const QPainter &p, short tratto, float spessore, qint32 colore);

// The brush of fill code `campitura` (0..5 hatches, 6 solid, 8 the picture `motivo`, else none).
QBrush Pennello(const QPainter &p, short campitura, qint32 colore, const QImage *motivo);
// The brush of a filled shape: its picture, at the size it keeps on the sheet, for fill 8.
QBrush PennelloConMotivo(const QPainter &p, short campitura, qint32 colore, const MotivoCampitura &motivo);

// True on pixel surfaces (the preview, bitmaps): they can combine a fill with what lies below.
bool SuperficieDiPixel(const QPainter &p);
// The mask-pen mode (AND of the colours) where the surface can do it.
void ModoMaschera(QPainter &p);

// True when the hatch of `pennello` is drawn as lines (TratteggioComeLinee) on this output.
bool TratteggioDaLinee(const QPainter &dc, const QBrush &pennello);

// Vector outputs (the printer, PDF) draw pattern brushes at their own device pitch and
// ignore the brush's scale, which makes hatches a blur on paper. There the hatch is drawn
// as lines clipped to the shape, at the pitch the pattern has on a bitmap, and only over the
// part of the shape that lies on the sheet: a shape larger than the sheet gets the sheet's
// lines, not its own. Each line spends a unit of the page's work, all of them before the first
// is drawn.
// Returns true when it drew the hatch; the caller then draws the outline without fill.
bool TratteggioComeLinee(QPainter &dc, const QPainterPath &forma, const QBrush &pennello);

// The same, the shape's outline made by `forma` only when the hatch is drawn as lines.
template <class Forma> bool TratteggioComeLineeDi(QPainter &dc, Forma &&forma, const QBrush &pennello)
{
    if (!TratteggioDaLinee(dc, pennello))
        return false;
    return TratteggioComeLinee(dc, forma(), pennello);
}
