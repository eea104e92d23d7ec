#pragma once
// Program-wide defaults kept in the settings store: report header and type, CAD path,
// default steel, snow and wind site data, partial and combination factors, building
// category. They become the defaults of every new project.

// Copies the stored defaults into the project record, then applies the range checks.
// A stored text that does not convert leaves its field as it was.
void Leggi_Parametri_Registro_Generali();
// Writes the record's current values back and corrects the snow values in the record.
// Returns false when the settings store could not be written.
bool Salva_Parametri_Registro_Generali();
