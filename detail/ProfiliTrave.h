#pragma once
// Outlines of one beam section cut across its length, lying on the sloping floor.
// The origin is the section's top corner on the wall side; u runs across the width up
// the slope, v across the height into the floor: (u, v) is drawn at
// (x + u cos a + v sin a, y - u sin a + v cos a).

#include <QPointF>
#include <QString>

#include "SuperficieDisegno.h"

// Section sizes in cm and the floor inclination in radians.
struct SezioneTrave
{
    double B = 0; // width
    double H = 0; // height
    double a = 0; // web thickness
    double e = 0; // flange thickness
    double alfa = 0;
};

enum class FamigliaProfilo
{
    IPN,
    DoppioU,
    DoppioL,
    T,
    Generico
};

// The outline for the text of the beam-family list: "IPN", "IPE" or "HE" an I section,
// "2U" two channels, "2LU" or "2LV" two angles, "T" an inverted T, anything else (no
// entry included) the generic section. Tested in that order on the first characters.
FamigliaProfilo FamigliaDaTesto(const QString &testo);

// I section: 12 edges.
void dispicture_profiloIPN(SuperficieDisegno &s, const SezioneTrave &t, QPointF origine, const Penna &penna);
// Two channels back to back: the I section and the joint line, 13 edges.
void dispicture_profilo2U(SuperficieDisegno &s, const SezioneTrave &t, QPointF origine, const Penna &penna);
// Two angles back to back: 9 edges.
void dispicture_profilo2LU(SuperficieDisegno &s, const SezioneTrave &t, QPointF origine, const Penna &penna);
// Inverted T: the two-angle outline without the joint line, 8 edges.
void dispicture_profiloT(SuperficieDisegno &s, const SezioneTrave &t, QPointF origine, const Penna &penna);
// Rectangle crossed by both diagonals: 6 edges.
void dispicture_profiloGenerico(SuperficieDisegno &s, const SezioneTrave &t, QPointF origine, const Penna &penna);

// The outline of the family.
void DisegnaProfilo(SuperficieDisegno &s, FamigliaProfilo f, const SezioneTrave &t, QPointF origine,
                    const Penna &penna);
