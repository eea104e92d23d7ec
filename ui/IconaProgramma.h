#pragma once
// The program's own icon: a steel I-beam under a slab, on a blue tile. Drawn here at the
// sizes the desktop asks for, so that no picture file ships with the program.

#include <QIcon>

QIcon IconaProgramma();
