#pragma once
// The drawing calls written as records of the CAD drawing file: a line is a "Linea",
// a rectangle four of them, a circle a "Cerchio", a text a "Testo". The pen of each
// call becomes the file's current pen.

#include <QSizeF>

#include "FileDisegnoCad.h"
#include "SuperficieDisegno.h"

// The box of a text as the CAD program sets it, in the detail's units (cm): the file's
// unit is the centimetre of a sheet at 1:10 and a text's height is in points on that
// sheet, so one em is height x 2,54 / 72 x 10 cm of the detail; a character of a
// fixed-pitch face (Courier New) is 0,6 em wide, of any other face at most 0,75 em; the
// box is 1,15 em high (ascent, descent and underline). The text's reference point is its
// top-left corner, and it runs at its angle counter-clockwise.
QSizeF MisuraTestoCad(const TestoDisegno &t);

class SuperficieCad : public SuperficieDisegno
{
public:
    explicit SuperficieCad(FileDisegnoCad &file) : m_file(file) {}

    void linea(QPointF da, QPointF a, const Penna &penna) override;
    void rettangolo(QPointF c1, QPointF c2, const Penna &penna) override;
    void cerchio(QPointF centro, double raggio, bool pieno, const Penna &penna) override;
    void testo(QPointF punto, const TestoDisegno &t) override;

private:
    void imposta(const Penna &penna);
    FileDisegnoCad &m_file;
};
