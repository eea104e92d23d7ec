#pragma once
// Small routines many windows share: help file, opening a document or address with its
// associated program, the unsaved-edits guard, the key=value reader and file-name helpers.
// None keeps state between calls.

#include <QString>

#include "ModOrvantoSL.h"

// The help file: "Orvanto.html" in the program folder.
QString PercorsoHelp();

// Opens the help file with its associated program (VoceApertura::Help); a missing file is
// reported instead.
void Apri_Help();

// Every entry of the program that hands a file or an address to another program.
enum class VoceApertura
{
    SalvaSuFile,        // the report window saves the report and opens it
    Help,               // "? > Help" and the help buttons of the windows
    LogoTestata,        // "Apri" of the report header's logo
    PaginaAggiornamenti, // the download page of the update check
    EMailRivenditore,   // the mail label of the start-up screen
    SitoRivenditore,    // the web-site label of the start-up screen
    ProgrammaCad,       // the edge detail handed to the CAD program
};

struct DatiVoceApertura
{
    VoceApertura voce;
    const char *nome; // as the user knows the entry
    bool scritto;     // the entry writes the file just before it hands it over
};

inline constexpr DatiVoceApertura VociApertura[] = {
    {VoceApertura::SalvaSuFile, "Relazione, Salva su File", true},
    {VoceApertura::Help, "? > Help", false},
    {VoceApertura::LogoTestata, "Testata, Apri logo", false},
    {VoceApertura::PaginaAggiornamenti, "Aggiornamenti, pagina di download", false},
    {VoceApertura::EMailRivenditore, "Avvio, indirizzo e-mail", false},
    {VoceApertura::SitoRivenditore, "Avvio, sito web", false},
    {VoceApertura::ProgrammaCad, "Particolare di bordo, Velk-CAD", true},
};

const DatiVoceApertura &DatiApertura(VoceApertura voce);

// Opens a document (a path, relative ones taken from the program folder) or an address
// beginning "http" or "mailto" with the program associated with it, for the entry `voce`.
// A missing file and every failure of the open call are reported with a message, the
// latter whenever it comes (ApriAvvisando), without keeping the window waiting; nothing
// reaches the caller.
void Apri_FileAssociato(const QString &percorso, VoceApertura voce);

// True when no open input window (geometry, constraint, loads) holds unrecorded edits;
// otherwise false, with `messaggio` naming those windows. Shows nothing.
bool Controlla_ModificheInSospeso(QString &messaggio);

// The value written after `chiave` up to the next "|" in a text such as
// "|Major=2|Minor=1|": a text (possibly empty), or an empty Valore when the key or the
// closing "|" is missing. "Falso"/"Vero" come back as "False"/"True", and the grouped
// colour number "16.711.680" or "16 711 680" as "16711680".
Valore Estrai_ValoreCampo(const QString &chiave, const QString &testo);

// True when the path names a file whose length is not 0.
bool EsisteFile(const QString &percorso);

// Full path of `nome` in the program folder or, failing that, in the first folder of the
// PATH search list that holds it; empty when none does. The current folder is not searched.
QString CercaFilePercorso(const QString &nome);

// `s` without the blanks at either end, as the old Trim did: other white space is part
// of the text.
QString TogliSpazi(const QString &s);

// The last component of a path (after its last "/"); a name without "/" comes back whole.
QString EstraiNomeFile(const QString &percorso);
