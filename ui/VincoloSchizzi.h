#pragma once
// Sketches of the four constraint hypotheses of the main beams, drawn by the program.

#include <QImage>
#include <QSize>

// The sketch of hypothesis `tipo` (1 simply supported, 2 fixed ends, 3 semi-fixed,
// 4 imposed end moments) at the given size: the beam, its supports and the shape of
// its bending moment. Any other type gives a blank sheet.
QImage SchizzoVincolo(int tipo, const QSize &dimensione);
