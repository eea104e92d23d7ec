#pragma once
// The samples the style dialogs show of a line type, of a fill, of a dimension line's ends and of a text style, painted by the primitives a
// page is drawn with (the same pens, dash pitches, hatch brushes and their directions), so that
// what the user picks in a dialog is what the page, the bitmap and the printer show.

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPaintDevice;
class QPainter;

// The TipoCont code of swatch `indice` of the dialogs' line types, in their order: "Trasparente"
// (no line, code 5), "Linea Continua" (0), "Tratteggiato" (1), "Punteggiato" (2), "Tratto-Punto" (3),
// "Tratto-Punto-Punto" (4). An index outside them is the continuous line.
short TipoContDelCampione(int indice);

// A line of type `tipoCont` from `da` to `a`, `spessore` pixels wide, in the RGB long `colore`.
void CampioneTratto(QPainter &p, QPointF da, QPointF a, short tipoCont, float spessore, qint32 colore);

// A filled shape within `area`: the circle it holds, centred, when `cerchio`, else the rectangle.
// Its outline of type `tipoCont`, `spessore` pixels wide, in `colcont`; its fill of code
// `campitura` (Campitura) in `colCamp`, `motivo` the picture of fill 8 (none when null).
void CampioneFigura(QPainter &p, const QRectF &area, bool cerchio, short tipoCont, float spessore, qint32 colcont,
                    short campitura, qint32 colCamp, const QImage &motivo = QImage());

// A dimension line from `p1` to `p2` with the end symbol `simbolo` ("Frecce", "Tacche", "Anelli")
// of size `dim` pixels, its strokes one pixel wide in `colore`, drawn as its renderer draws it.
void CampioneQuota(QPainter &p, QPointF p1, QPointF p2, double dim, const QString &simbolo, qint32 colore);

// The line of text `t` in the face, size (points), bold, italic, underline and strike-out of
// `carattere`, in `colore`, centred in `area`: drawn by the text primitive at the size the preview
// at 100 % gives a text of that height on the device `p` paints.
void CampioneTesto(QPainter &p, const QRectF &area, const QString &t, const QFont &carattere, qint32 colore);
// The width and the cell's height, in pixels of `dispositivo`, that CampioneTesto draws `t` in.
QSizeF MisuraCampioneTesto(const QPaintDevice *dispositivo, const QString &t, const QFont &carattere);
