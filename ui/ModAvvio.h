#pragma once
// Start-up and shut-down of the program.

#include <QString>

#include "frmMain.h"

// Entry point once the application object exists: records the program folder, sets up
// a new project, the recent files and the archives, then shows the main window, which
// starts the program as `opzioni` say.
void Main(const OpzioniAvvio &opzioni = {});
// Clean-up run while the main window closes: the hidden windows, then the archives.
void ChiudiApplicazione();

// The current folder when the program started, before it moved to the program folder.
QString CartellaAvvio();
