#pragma once
// The project commands: open, save, save under a new name, new project, recent files.

#include <QString>

#include "FileNominati.h"
#include "platform/Prompts.h"

// Whether the project file `percorso`, named by `apertura`, can be read; when not, the user
// is told why (beep, program title): "File: " and the quoted path, then what it is when it
// is not a regular file (the platform's words), else " inesistente o non leggibile dal
// programma". Never waits on the file.
bool ProgettoLeggibile(const QString &percorso, FileNominato apertura);

// The one question about a changed project: `domanda` followed by the project's name in
// double quotes, Yes/No/Cancel. "Sì" saves it ("Salva", or "SalvaConNome" for a project
// never saved). Gives Risposta::Si once saved, Risposta::No when the user declined, and
// Risposta::Annulla when the user cancelled or the save did not happen: the caller then
// keeps the project.
Risposta ChiediSalvataggioModifiche(const QString &domanda);

// The input windows holding edits not yet recorded (geometry, constraint, loads, in this
// order) each ask their own question (Finestre().RisolviModifiche). False as soon as one
// is cancelled or its record refused: the caller then stops and keeps everything; what
// the windows asked before did on their answers stays done.
bool RisolviModificheFinestre();

// The question an input window asks about its unrecorded edits: `avviso` ("Attenzione!"
// and what was not recorded), then whether to keep them: before leaving the window or
// the program, whether to save them before exiting; while "Nuovo", "Apri" or a recent
// file asks the windows, whether to record them before going on.
QString DomandaModificheFinestra(const QString &avviso);

// Runs "Apri", "Salva" or "SalvaConNome" with the open/save dialogs (a name saved without
// an extension gets ".ORX"). Returns true when
// the project was saved (save commands) or read (open), false when the dialog was
// cancelled or the operation failed, so a caller never discards a project that was
// not saved.
bool ApriSalvaProgetto(const QString &comando);
// "Nuovo": the input windows' questions, then the one about unsaved changes, then a new
// project. Returns false when the user cancelled or a record or save asked for did not
// happen (the project is kept).
bool NuovoProgetto();
// Opens one of the recent files.
void ApriFileRecente(const QString &percorso);

// The name the "save as" dialog proposes: the project's own path, or "Senza Nome.ORX" in
// the folder of CartellaProgetti for a project never saved.
QString NomeProgettoProposto();
// The open/save dialog filter: project files, then every file.
QString FiltroProgetti();
// The folder the open and save dialogs start in: the current project's, else that of the
// most recent project whose folder still exists, else the user's documents folder.
QString CartellaProgetti();
