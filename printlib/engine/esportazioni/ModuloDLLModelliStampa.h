#pragma once
// Small control and shell routines of the library's windows: combo-box searches, selecting
// a box's text and opening files with the system's programs.

#include <QString>

class QComboBox;
class QLineEdit;

// Focus to the box, its whole text selected. A box that cannot take the focus still
// gets its text selected; nothing fails.
void SelezionaTesto(QLineEdit &box);

// Selects the first entry that begins with `testo` (any case), searching from the second
// entry on and reaching the first one last; True when one was found. Nothing found
// leaves no entry selected.
bool CercaInCombo(const QString &testo, QComboBox &combo);

// Opens a file, or an address beginning with "http" or "mailto", with the program the
// desktop associates with it, passing the path as one argument. Reports every failure
// in a message box. A missing file is reported without asking the desktop.
void ApriFile(const QString &percorso);
