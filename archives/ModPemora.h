#pragma once
// Sections archive: paths, connection and the table of default data.

#include <QString>

extern QString PercorsoDBSezioni;  // working database; empty when none is in use
extern QString PercorsoDefSezioni; // shipped copy

// Sets the path of the shipped copy: the program folder and "ArchSezVelk.DEF".
void ImpostaPercorsoDef_Sezioni();
void ApriDatabase_Sezioni();
void ChiudiDatabase_Sezioni();
