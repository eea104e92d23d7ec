#pragma once
// The drawing calls the edge detail needs, in the detail's own units (cm, y growing
// downward). One routine draws the detail through this interface; the preview paints
// the calls on a picture, the CAD export writes them as records of the drawing file.

#include <QPointF>
#include <QString>

// Line types of the detail: continuous, dashed, dotted.
enum class TipoLinea
{
    Continua,
    Tratteggiata,
    Punteggiata
};

// The pen of a call: colour index of the 16-colour palette, width as the drawing file
// holds it (0 to 0.5; the preview always draws one pixel wide), line type.
struct Penna
{
    int colore = 0;
    float spessore = 0.1f;
    TipoLinea tipo = TipoLinea::Continua;

    bool operator==(const Penna &) const = default;
};

// A text placed with its top-left corner at the given point.
struct TestoDisegno
{
    QString testo;
    QString carattere; // font face
    float altezza = 0; // the preview's size in points; the drawing file's text height
    float angolo = 0;  // degrees, counter-clockwise
    int colore = 0;    // palette index (preview only)
    bool sottolineato = false;
    // True for a text whose height follows the drawing's scale (the spacing label):
    // the preview makes its font smaller as the drawing gets wider.
    bool inScala = false;

    bool operator==(const TestoDisegno &) const = default;
};

// The 24-bit colour value (red + 256 green + 65536 blue) of a palette index 0 to 15.
qint32 ValoreColore(int indice);

class SuperficieDisegno
{
public:
    virtual ~SuperficieDisegno() = default;

    virtual void linea(QPointF da, QPointF a, const Penna &penna) = 0;
    // A rectangle outline between two opposite corners. By default four lines: top edge,
    // right edge, bottom edge backward, left edge downward.
    virtual void rettangolo(QPointF c1, QPointF c2, const Penna &penna);
    virtual void cerchio(QPointF centro, double raggio, bool pieno, const Penna &penna) = 0;
    virtual void testo(QPointF punto, const TestoDisegno &t) = 0;
    // Marks the start of numbered element n of the detail; nothing is drawn.
    virtual void elemento(int n) { (void)n; }
};
