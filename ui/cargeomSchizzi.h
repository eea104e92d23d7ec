#pragma once
// Pictures of the geometry window and of the deflection-limits dialog, drawn by the
// program.

#include <QImage>
#include <QSize>

// Perspective view of three parallel I-beams of the floor, marked L (span), H (depth),
// B (flange width) and i (spacing). `inclinato` lifts the far end and marks the angle
// alpha; `conTavelloni` adds the hollow tiles on the lower flanges and the concrete fill
// above them.
QImage SchizzoSolaio(bool inclinato, bool conTavelloni, const QSize &dimensione);

// One beam with its axes y and z and the section dimensions h, b, tw and tf.
QImage DisegnoSezioneTrave(const QSize &dimensione);

// A simply supported beam with its initial camber and its deflected shape, marked with
// the camber delta c, the limit deflections delta max = L / Rmax and delta 2 = L / R2.
QImage SchizzoFrecce(const QSize &dimensione);
