#pragma once
// Saving the composed report as a document: the name proposed from the project, the
// file-type list led by the type last saved, the writability test and the save itself
// with its messages. Window-free: the report window calls SalvaRelazione.

#include <QString>

class RichTextBox;
struct ModOrvantoSL;

// The document type of the report: `estensione` when it is ".rtf", ".doc" or ".docx" in
// any letter case (kept as written), else ".rtf": the file holds rich text whatever its name.
QString TipoRelazione(const QString &estensione);

// The report name proposed for the project file `percorsoProgetto`: the path without its
// extension followed by TipoRelazione(estensione). Only a point of the file's own name
// counts as its extension, never one of a folder.
QString NomeRelazioneProposto(const QString &percorsoProgetto, const QString &estensione);

// `nome` as typed, with TipoRelazione(estensione) added when it has no extension.
QString ConEstensioneRelazione(const QString &nome, const QString &estensione);

// The save dialog's file types in Qt's form ("description (pattern);;..."), the one of
// TipoRelazione(estensione) first and "Tutti i file" last.
QString FiltroRelazione(const QString &estensione);

// The extension of `nome`: from the last point of its file name to the end; empty when
// the file name has no point.
QString EstensioneRelazioneDi(const QString &nome);

// The whole "Salva su File" action on `box`: proposes a name from `p.PercorsoProgetto`
// and `p.EstensioneRelazione` (in the user's documents folder, created when missing, for
// a project never saved), asks for the file (a cancel ends it silently; a name without
// extension gets the proposed one), tests that it can be written (else the user is told
// why and nothing changes), saves the box as rich text whatever the extension (a failed
// save keeps any old file whole and is reported), records the extension in `p` and in
// the settings ("FileRel", "EstDefault"), then opens the saved file with the desktop's
// program for it. Updates `p.FileRelazione`.
// Returns true when the file was saved.
bool SalvaRelazione(const RichTextBox &box, ModOrvantoSL &p);

// Messages of the save.
extern const char *const TitoloDialogoRelazione;   // "Crea File / Relazione"
extern const char *const TitoloNonScrivibile;      // "Salva File Relazione di Calcolo"
extern const char *const TitoloSalvataggioFallito; // "Salva File"
