#pragma once
// The toolbar's button images, drawn by the program itself.

#include <QIcon>

// Image for toolbar button 1..14 (separators have none).
QIcon IconaBarra(int pulsante);
