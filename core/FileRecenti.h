#pragma once
// The list of recently used project files: five paths, most recent first, kept in the
// settings section "FileRecenti" under the keys " 0" to " 4" and shown at the end of
// the project menu.

#include <QString>

// Sets up the settings section on the first start-up; a section already set up is left alone.
void InizializzaFileRecenti();
// Reads the five entries into the list and has the main window rewrite its menu entries.
void AggiornaMenuFileRecenti();
// Puts a path at the head of the list (moving it up when it is already there), stores
// the list and rewrites the menu. Paths are compared exactly, letter case included.
void AggiungiFileRecente(const QString &percorso);
// Caption of the menu entry for index i (0..4): "&1 /path", or empty for an empty entry.
QString DidascaliaFileRecente(int i);
