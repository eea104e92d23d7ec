#pragma once
// The samples the style dialogs show of a line type, of a fill, of a dimension line's ends and of a text style, painted by the primitives a
// page is drawn with (the same pens, dash pitches, hatch brushes and their directions), so that
// what the user picks in a dialog is what the page, the bitmap and the printer show.

#include "LimitiValori.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QPaintDevice;
class QPainter;

// A number that passed the check of a dialog's box: finite and within the box's row of the table
// of limits (LimitiDi). Made only by ValoreNeiLimiti, so whatever a sample paints from a box, and
// whatever a dialog keeps of it, has passed that check.
class ValoreVerificato
{
public:
    double valore() const { return m_valore; }
    ValoreCasella riga() const { return m_riga; }

private:
    ValoreVerificato(double v, ValoreCasella riga) : m_valore(v), m_riga(riga) {}
    friend std::optional<ValoreVerificato> ValoreNeiLimiti(double v, ValoreCasella riga);

    double m_valore;
    ValoreCasella m_riga;
};
// The check: `v` within the limits of `riga`; nothing when it is beyond them or no number.
std::optional<ValoreVerificato> ValoreNeiLimiti(double v, ValoreCasella riga);

// A width or a size of a sample: the checked value, in its box's unit, and the pixels one unit
// of it takes in the sample.
struct MisuraCampione
{
    ValoreVerificato valore;
    double pixelPerUnita = 1.0;
    double Pixel() const { return valore.valore() * pixelPerUnita; }
};
// A fixed size of a sample, in pixels, that no box gives (a swatch's pen, an icon's symbol).
MisuraCampione PixelCampione(double pixel);

// The TipoCont code of swatch `indice` of the dialogs' line types, in their order: "Trasparente"
// (no line, code 5), "Linea Continua" (0), "Tratteggiato" (1), "Punteggiato" (2), "Tratto-Punto" (3),
// "Tratto-Punto-Punto" (4). An index outside them is the continuous line.
short TipoContDelCampione(int indice);

// A line of type `tipoCont` from `da` to `a`, `spessore` wide (whole pixels, at least one), in the
// RGB long `colore`.
void CampioneTratto(QPainter &p, QPointF da, QPointF a, short tipoCont, const MisuraCampione &spessore,
                    qint32 colore);

// A filled shape within `area`: the circle it holds, centred, when `cerchio`, else the rectangle.
// Its outline of type `tipoCont`, `spessore` wide (whole pixels, at least one), in `colcont`; its
// fill of code `campitura` (Campitura) in `colCamp`, `motivo` the picture of fill 8 (none when null).
void CampioneFigura(QPainter &p, const QRectF &area, bool cerchio, short tipoCont, const MisuraCampione &spessore,
                    qint32 colcont, short campitura, qint32 colCamp, const QImage &motivo = QImage());

// A dimension line from `p1` to `p2` with the end symbol `simbolo` ("Frecce", "Tacche", "Anelli")
// of size `dim` (a size of 0 or less is one unit, as on the page), its strokes one pixel wide in
// `colore`, drawn as its renderer draws it.
void CampioneQuota(QPainter &p, QPointF p1, QPointF p2, const MisuraCampione &dim, const QString &simbolo,
                   qint32 colore);

// The line of text `t` in the face, size (points), bold, italic, underline and strike-out of
// `carattere`, in `colore`, centred in `area`: drawn by the text primitive at the size the preview
// at 100 % gives a text of that height on the device `p` paints.
void CampioneTesto(QPainter &p, const QRectF &area, const QString &t, const QFont &carattere, qint32 colore);
// The width and the cell's height, in pixels of `dispositivo`, that CampioneTesto draws `t` in.
QSizeF MisuraCampioneTesto(const QPaintDevice *dispositivo, const QString &t, const QFont &carattere);
