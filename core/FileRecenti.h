#pragma once
// The list of recently used project files, kept in the settings.

#include <QString>

// Fills the list from the settings (creating the section on the first start-up).
void InizializzaFileRecenti();
// Puts a path at the head of the list, in the settings and in the menu.
void AggiungiFileRecente(const QString &percorso);
