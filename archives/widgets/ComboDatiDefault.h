#pragma once
// Filling a combo box with named default data of the sections archive.

#include <QString>

class QComboBox;

// Clears the combo box (its list and its text), then lists NomeDato of every row of
// kind TipoDato in ID_Dati order, leaving the text empty (see the QStringList form).
void CaricaComboDatiDefault(const QString &TipoDato, QComboBox *combo);
