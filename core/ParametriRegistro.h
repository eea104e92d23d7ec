#pragma once
// Program-wide defaults kept in the settings store: report header and type, CAD path,
// default steel, snow and wind site data, partial and combination factors, building
// category. They become the defaults of every new project.

#include "ChiaviImpostazioni.h"

// Copies the stored defaults into the project record, then applies the range checks.
// A stored text that does not convert leaves its field as it was.
void Leggi_Parametri_Registro_Generali();
// The pressure coefficient of the settings, range-checked as the reader above checks it:
// the one of a project whose file holds none.
float CpresImpostazioni();
// Writes the record's current values back, with one write of the settings file, and
// corrects the snow values in the record. Returns false when the settings store could
// not be written: then the user has been told and the store is unchanged.
bool Salva_Parametri_Registro_Generali();
