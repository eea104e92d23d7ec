#pragma once
// The pens of the line types and the brushes of the fill codes the primitives draw with, and
// the hatch drawn as lines on the outputs that cannot draw it as a pattern.

#include <QBrush>
#include <QPen>

class QImage;
class QPainter;
class QPainterPath;
class QColor;
class QRectF;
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

// The work of filling a shape with `pennello` on the output `p` paints on, spent by whoever
// fills, once, before the fill, the same way on every output: one unit for the fill and one for
// each PixelDipintiPerUnita pixels it covers there (what lies off the output's sheet is not
// filled and not charged), counted as a picture's painting counts them (QuotaPixelDipinto: the
// output's own pixels on the preview and a bitmap, those of the preview at 100 % on the printer
// and the PDF). `riquadro` is the shape's box in the painter's coordinates and `area` its area
// there (or more; never less), so that a circle or a thin polygon is not charged its whole box.
// A hatch costs at least one unit for each of its lines over the part of the box on the sheet,
// the lines the printer and the PDF draw it with. No brush: nothing.
qint64 LavoroCampitura(const QPainter &p, const QBrush &pennello, const QRectF &riquadro, double area);
// A box filled in one colour (an opaque text's background), its work spent first.
void Riempi(QPainter &p, const QRectF &riquadro, const QColor &colore);

// Vector outputs (the printer, PDF) draw pattern brushes at their own device pitch and
// ignore the brush's scale, which makes hatches a blur on paper. There the hatch is drawn
// as lines clipped to the shape, at the pitch the pattern has on a bitmap, and only over the
// part of the shape that lies on the sheet: a shape larger than the sheet gets the sheet's
// lines, not its own. Its work is the fill's (LavoroCampitura), spent by the caller before.
// Returns true when it drew the hatch; the caller then draws the outline without fill.
bool TratteggioComeLinee(QPainter &dc, const QPainterPath &forma, const QBrush &pennello);

// The same, the shape's outline made by `forma` only when the hatch is drawn as lines.
template <class Forma> bool TratteggioComeLineeDi(QPainter &dc, Forma &&forma, const QBrush &pennello)
{
    if (!TratteggioDaLinee(dc, pennello))
        return false;
    return TratteggioComeLinee(dc, forma(), pennello);
}
