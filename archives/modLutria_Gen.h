#pragma once
// Materials archive: paths, connection and queries.

#include <QString>

extern QString PercorsoDBMateriali;  // working database; empty when none is in use
extern QString PercorsoDefMateriali; // shipped copy

// Sets the path of the shipped copy: the program folder and "ArchMatVelk.DEF".
void ImpostaPercorsoDef_Materiali();
// Opens the connection to the working file.
void ApriDatabase_Materiali();
void ChiudiDatabase_Materiali();
