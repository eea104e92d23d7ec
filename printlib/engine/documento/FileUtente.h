#pragma once
// Files a user names (a template or document to open, a file to save, export or print to, a
// picture, the settings), looked at before they are opened: only a regular file is read or
// written. A folder, a device (read without end), a named pipe (which waits for whoever holds
// its other end) or a socket is refused at once, in the same words wherever it is named; a
// link is followed to what it names. Nothing waits on such a file, nothing is left open. The
// look itself is the platform's (FileRegolare.h), which the settings store shares.

#include <QString>

class QFile;

// Every place of the program that opens a file a user names.
enum class AperturaFile
{
    ApriDallaFinestra,    // "Apri" of the preview window
    LeggiModello,         // the class reading its document's file (ApriDocumento of a host)
    IntestazioneModello,  // the header of a template applied (ImpostaPagina_Modello)
    FileDellOspite,       // the template or document on quadrel-host's command line
    Salva,                // the class writing its document's file ("Salva")
    SalvaConNome,         // "Salva con Nome" of the preview window
    CreaDXF,              // the DXF drawing of the document
    CreaBMP,              // the bitmap of the page on show
    PdfDellOspite,        // quadrel-host --pdf
    Immagine,             // the picture of an "Immagine" command: chosen in its dialog, drawn
    Campitura,            // the picture that fills a surface
    ImmagineProdotto,     // the file quadrel-host keeps a product's picture in, in its own folder
    ImpostazioniOspite,   // the settings file of quadrel-host
    StampaSuFile,         // the PDF file that stands for the printer: the window's printing, a host's
    ImpostazioniLibreria, // the library's settings file, as a host program names it to the store
};

// The program's openers, each once.
inline constexpr AperturaFile OgniAperturaFile[] = {
    AperturaFile::ApriDallaFinestra, AperturaFile::LeggiModello, AperturaFile::IntestazioneModello,
    AperturaFile::FileDellOspite,    AperturaFile::Salva,        AperturaFile::SalvaConNome,
    AperturaFile::CreaDXF,           AperturaFile::CreaBMP,      AperturaFile::PdfDellOspite,
    AperturaFile::Immagine,          AperturaFile::Campitura,    AperturaFile::ImmagineProdotto,
    AperturaFile::ImpostazioniOspite, AperturaFile::StampaSuFile, AperturaFile::ImpostazioniLibreria,
};

// True for an opener that writes its file.
bool ScriveIlFile(AperturaFile apertura);

// Why the file at `percorso` is not opened by `apertura`, in the words that follow the file's
// name in a message: "non è un file regolare (è una cartella): non si legge come immagine.",
// or "(è un dispositivo, una coda o un socket)", with what the opener would have done with it.
// Empty for a regular file, and where nothing stands (a missing file is the opener's own to
// say: one to write is made). Looks at the file without opening it.
QString MotivoFileNonRegolare(const QString &percorso, AperturaFile apertura);

// Opens `percorso` for reading when it is a regular file as it is at the moment it is opened
// (also when something else took its place after it was looked at): empty on success, else the
// reason, in the words of MotivoFileNonRegolare or the system's own for a file that cannot be
// opened. Never waits on a pipe with no writer.
QString ApriFileRegolare(QFile &f, const QString &percorso, AperturaFile apertura);
