#pragma once
// Program-wide defaults kept in the settings store: report header and type, CAD path,
// default steel, snow and wind site data, partial and combination factors, building
// category. They become the defaults of every new project.

#include <span>

#include "ChiaviImpostazioni.h"
#include "FileProgetto.h"

struct ModOrvantoSL;

// One entry of the program-wide defaults: which settings key fills which field of the
// project record. A number is read under the rule of the project-file record that holds
// the value it fills (RegoleFileProgetto.cpp), so that a default holds only what a
// project file, and the box that enters the value, would take.
struct VoceImpostazione
{
    const ChiaveImpostazione *chiave;
    int riga;   // the row of a list entry (x0i1 ... x2i14), else 0
    int record; // a number: the project-file record of the value it fills; 0: a text
    bool intero; // a whole number, written without decimals
    // The entry's text as the store keeps it, from the record's current value.
    QString (*testo)(const ModOrvantoSL &p, int riga);
    // Puts a text (texts), or a number already within its domain (numbers), into the record.
    void (*prendiTesto)(ModOrvantoSL &p, const QString &testo);
    void (*prendiNumero)(ModOrvantoSL &p, int riga, double valore);
};

// Every entry, in the order both routines handle them.
std::span<const VoceImpostazione> VociImpostazioni();
// The rule a stored number must meet for its entry to be taken: the record's rule, the one
// the box that enters the value follows, so that every value recorded is read back as it
// was (a 0 included). A text entry has no rule.
RegolaRecord RegolaVoce(const VoceImpostazione &v);
// Whether `valore` meets the rule (a whole number among those admitted, or a finite number
// within the domain).
bool AmmessoDallaRegola(double valore, const RegolaRecord &regola);

// Copies the stored defaults into the project record, then applies the range checks.
// A stored text that does not convert, or a number outside the domain of the value it
// fills, leaves its field as it was.
void Leggi_Parametri_Registro_Generali();
// The pressure coefficient of the settings, checked as the reader above checks it: the
// one of a project whose file holds none.
float CpresImpostazioni();
// Writes the record's current values back, with one write of the settings file, and
// corrects the snow values in the record. Returns false when the settings store could
// not be written: then the user has been told and the store is unchanged.
bool Salva_Parametri_Registro_Generali();
