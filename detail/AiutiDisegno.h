#pragma once
// Drawing aids of the edge detail: the look of a rubble-stone unit and of a hollow
// brick, the intersection of two lines, the font of a text rotated along the slope.
// Coordinates in cm, y growing downward.

#include <QPointF>
#include <optional>
#include <random>

#include "SuperficieDisegno.h"

// Uniform numbers in [0, 1) for the rubble-stone look. The program seeds it from the
// clock; a given seed repeats the same stones.
class GeneratoreCasuale
{
public:
    GeneratoreCasuale(); // seeded from the clock
    explicit GeneratoreCasuale(quint32 seme);
    double prossimo();

private:
    std::mt19937 m_motore;
};

// Rubble-stone outline of the unit between two opposite corners (any order): each edge
// from 2 inside one corner to 2 inside the next in steps of 5, the inner points shifted
// by a random 0 to 1 toward larger x or y, then the four corners cut at 45 degrees.
void dispietra(SuperficieDisegno &s, double x1, double y1, double x2, double y2, const Penna &penna,
               GeneratoreCasuale &caso);

// Hollow-brick hatch of the unit for the course height h: vertical lines every 5 from
// the left edge (none on the right edge), h/10 inside the top and bottom; one line in
// the middle when the unit is narrower than 10; nothing when it is not higher than h/5.
void disforati(SuperficieDisegno &s, double x1, double y1, double x2, double y2, double h, const Penna &penna);

// Intersection of the infinite line through p1, p2 with the one through p3, p4; nothing
// when they are parallel or when the point lies beyond 5E10 in either coordinate.
std::optional<QPointF> detintersrette(QPointF p1, QPointF p2, QPointF p3, QPointF p4);

// Pixel height and width of the font of a text drawn along the slope: the height is the
// whole part of size x 283,5 / the preview's width in drawing units, the width 0,4 times
// the height, rounded. A width of 0 or less gives height 0.
struct FontInScala
{
    int altezza = 0;
    int larghezza = 0;
};
FontInScala distesto(double dimensione, double larghezzaUnita);
