// The built-in barcode face "Barre EAN": how each character of the encoders' set (see UPCEAN.h) is
// drawn as bars of whole modules and human-readable digits, and a painter that draws it.
//
// All measures are in modules. A character cell is ModuliPerEm modules high: the font size sets the
// cell height, so one module is the font's pixel height / ModuliPerEm. Bars hang from the top of the
// cell; digits sit in the band below the ordinary bars, while guards and UPC-A outer bars reach down
// beside them.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>

class QPainter;

namespace FacciaBarreEAN {

inline constexpr char16_t NomeFaccia[] = u"Barre EAN";

inline constexpr int ModuliPerEm = 40;
inline constexpr int AltezzaBarra = 32;     // bars of a digit with its digit below
inline constexpr int AltezzaGuardia = 36;   // guards, UPC-A number-system and check-digit bars
inline constexpr int CimaCifre = 33;        // top of the digit band
inline constexpr int AltezzaCifre = 7;      // digit band, down to the bottom of the cell
inline constexpr int LarghezzaCifra = 7;    // a digit's advance; also unknown characters
inline constexpr int ZonaMutaSinistra = 11; // quiet zone before the first bar (at least)
inline constexpr int ZonaMutaDestra = 9;    // and after the last one

struct Barra
{
    int x = 0;         // left edge, modules from the start of the text
    int larghezza = 0; // modules
    int altezza = 0;   // from the top of the cell
    bool operator==(const Barra &) const = default;
};

struct Cifra
{
    QChar cifra;
    int x = 0; // left edge of its LarghezzaCifra-wide cell; the digit is centred in it
    bool operator==(const Cifra &) const = default;
};

struct Impaginazione
{
    QList<Barra> barre;
    QList<Cifra> cifre;
    int larghezza = 0;             // total advance of the text
    int caratteriNonDisegnati = 0; // characters outside the face's set (advance only)
    int primaBarra() const;        // left edge of the first bar; 0 when there is none
    int fineUltimaBarra() const;   // right edge of the last bar; 0 when there is none
};

// Bars and digits of a text in the face, left to right.
Impaginazione Impagina(const QString &testo);

// Draws the text's layout with its cell's top-left at origine, modulo pixels (or painter units) per
// module, in the colour given; the painter's transform (rotation) applies. Bars are whole rectangles
// without antialiasing, so with a whole number of pixels per module their widths are exact.
void Disegna(QPainter &painter, const Impaginazione &layout, QPointF origine, qreal modulo, const QColor &colore);

// The symbol of an encoded text on a white image: quiet zones on both sides, digits below, modulo
// whole pixels per module, the image's resolution set to dpi. A null image for an empty text.
QImage RenderSimbolo(const QString &codificato, int modulo, int dpi = 600);

} // namespace FacciaBarreEAN
