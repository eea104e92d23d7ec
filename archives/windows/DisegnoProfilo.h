#pragma once
// The sketch of a cross-section drawn in the profile card's preview: what to draw is
// computed here as a list of shapes, apart from the widget that paints them.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

class QPainter;

// One part of a sketch, in the preview's drawing units (twips, origin top left, y down).
struct FormaSezione
{
    enum Tipo
    {
        Rettangolo,
        Cerchio
    };
    Tipo tipo = Rettangolo;
    // Rettangolo: filled box from (x1, y1) to (x2, y2), outline and inside in `colore`.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Cerchio: outline only, centred on `centro`.
    QPointF centro;
    double raggio = 0;
    QColor colore;
};

inline const QColor ColoreSezione(64, 64, 64);
inline const QColor ColoreSeparazione(255, 255, 255);
inline const QColor SfondoAnteprima(192, 255, 255);

// The family code of a category: its first three characters, trimmed, of the trimmed
// text ("HE : Profili HE ..." gives "HE").
QString CodiceFamiglia(const QString &categoria);
// True for the thirteen codes that have a sketch.
bool FamigliaDisegnabile(const QString &codice);

// The largest Base or Altezza among the stored sections of the category (the text is
// compared ignoring letter case); 0 when there is none or the archive cannot be read.
double DimensioneMassimaCategoria(const QString &categoria);

struct DatiSezione
{
    QString codice;                     // family code
    float H = 0, B = 0, tw = 0, tf = 0; // millimetres
    double W = 0, V = 0;                // inner size of the drawing area
    double D = 0;                       // largest dimension of the category; 0 draws at 0.5 per mm
};

// The parts of the sketch in drawing order; nothing for a code without a sketch.
// A circle whose radius is not positive is left out.
QList<FormaSezione> FormeSezione(const DatiSezione &dati);

// Paints the parts on a surface whose units are `unitaPerPixel` drawing units.
void DisegnaFormeSezione(QPainter &p, const QList<FormaSezione> &forme, double unitaPerPixel);
