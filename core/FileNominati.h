#pragma once
// The files a user names to the program (chosen in a dialog, typed, kept in the settings or
// standing where the program keeps its own), looked at before they are opened through the
// platform's look (FileRegolare.h), which the settings store shares: only a regular file is
// read or written. A folder, a device, a named pipe, a socket or a loop of links is refused at
// once, saying what it is and what the opener would have done with it; nothing waits.

#include <QString>

#include "platform/FileRegolare.h"

// Every place of the program that opens a file a user names.
enum class FileNominato
{
    ApriProgetto,         // project "Apri"
    ProgettoRecente,      // an entry of the recent files
    ProgettoRigaComando,  // the project named on the command line
    SalvaProgettoConNome, // project "Salva con Nome" (and "Salva" onto its file)
    ApriAnalisi,          // "Apri Analisi" of the load window
    SalvaAnalisiConNome,  // "Salva con Nome" of the load window
    FileRelazione,        // the report's file ("Salva su File")
    ScegliLogoTestata,    // the header's logo chosen with "Sfoglia"
    ApriLogoTestata,      // the header's logo handed to its program with "Apri"
    LogoRelazione,        // the header's logo read into the report
    LogoStudio,           // the studio's logo drawn on the background
    FileCad,              // the CAD drawing file written beside the project
    ProgrammaCad,         // the CAD program started on it
    ArchivioMateriali,    // the working file of the steels archive
    ArchivioProfili,      // the working file of the sections archive
    Impostazioni,         // the settings file
};

// The program's openers, each once.
inline constexpr FileNominato OgniFileNominato[] = {
    FileNominato::ApriProgetto,      FileNominato::ProgettoRecente,      FileNominato::ProgettoRigaComando,
    FileNominato::SalvaProgettoConNome, FileNominato::ApriAnalisi,       FileNominato::SalvaAnalisiConNome,
    FileNominato::FileRelazione,     FileNominato::ScegliLogoTestata,    FileNominato::ApriLogoTestata,
    FileNominato::LogoRelazione,     FileNominato::LogoStudio,           FileNominato::FileCad,
    FileNominato::ProgrammaCad,      FileNominato::ArchivioMateriali,    FileNominato::ArchivioProfili,
    FileNominato::Impostazioni,
};

// What the opener does with its file, in the words that end the refusal ("non vi si scrive.").
QString UsoFileNominato(FileNominato apertura);

// Why `percorso` is not opened by `apertura` (MotivoNonRegolare with the opener's words); empty
// for a regular file and where nothing stands. Looks without opening.
QString MotivoFileNominato(const QString &percorso, FileNominato apertura);

// Opens `percorso` for reading when it is a regular file, never waiting (FileRegolareAperto).
FileRegolareAperto ApriFileNominato(const QString &percorso, FileNominato apertura);
