#pragma once
// The pictures of the load window's picture buttons, drawn here with a painter so that
// they need no image files.

#include <QIcon>

QIcon IconaInizializza();  // code values: a sheet with a circular arrow
QIcon IconaApri();         // an open folder
QIcon IconaSalva();        // a disk
QIcon IconaSalvaConNome(); // a disk with a pen
