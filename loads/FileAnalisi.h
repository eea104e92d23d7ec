#pragma once
// The load-analysis file (*.ACS): the permanent, long-duration and use-category part of
// the load window, with the snow and wind part of the project record, in fixed 128-byte
// records (layout in FormatoAnalisi.h). 53 records, 54 with the free category row.

#include <QList>
#include <QString>
#include <optional>
#include <array>

#include "AnalisiCarichi.h"

class QIODevice;

// Every field of the file.
struct DatiFileAnalisi
{
    std::array<qint16, NumPermanenti + 1> selPermanenti{}; // 0 / 1
    std::array<QString, NumPermanenti + 1> valPermanenti;  // value texts as typed
    std::array<qint16, NumVarLunga + 1> selVarLunga{};
    std::array<QString, NumVarLunga + 1> valVarLunga;
    qint16 categoria = 0;           // use-category row 1..19, 0 none
    QString nomeCategoria;          // free name, row 19 only
    QString ripartito, concentrato; // the row's value texts, blanks trimmed

    qint16 ConNeve = 0;
    QString DescrCaricoNeve;
    float CaricoNeve = 0, Hsl = 0;
    QString ZonaNeve;
    float CoefFormaNeve = 0, CoefEsposizione = 0, CoefTermico = 0;
    qint16 NumFalde = 0, Parapetto = 0, ConVento = 0;
    QString DescrCaricoVento;
    float CaricoVento = 0;

    // The project's values the snow and wind rows above were computed with, where known.
    ModOrvantoSL::ValoriCalcolo calcolo;
};

// A single of the file and the project record of the same field, whose rule
// (RegolaRecordProgetto) the reader checks it against; all of them, category row `riga`.
struct CampoRealeAnalisi
{
    int record;
    int recordProgetto;
};
QList<CampoRealeAnalisi> CampiRealiAnalisi(int riga);

// What a save writes: everything the window shows as it stands, unrecorded edits
// included (the snow and wind rows and the snow parameters too, applied or not yet
// recorded), read the way "Registra" reads the boxes.
DatiFileAnalisi DatiDaSalvare(const BoxCarichi &b);
// A good read into the window's boxes: items, category row (a file without a row leaves
// no row chosen; other rows keep their boxes), snow and wind rows and snow parameters
// (the parapet into both of its boxes; the loads in the window's form, "0,50"), what the
// rows were computed with as far as the file says it, then the sums. The partition class becomes the one item 10's value belongs to. The wind
// parameters and the item descriptions, which the file does not hold, stay as they were. The snow and wind switches of
// the record follow the check boxes through the window's own reaction.
void ApplicaDatiLetti(const DatiFileAnalisi &d, BoxCarichi &b);

// What a file just read into `b` could not bring, and what no longer holds in the project
// `p` it is read into, as one message (empty when nothing): the descriptions of the ticked
// items 11 to 13 and of the ticked long-duration items; the wind parameters when those in
// the boxes do not give the wind row read and included (when they give it at
// `altitudinePrima`, the altitude the window held before the read, but not at the file's,
// the cause told is the altitude); and each row read that the project's values do not give
// as "Registra" would record it (computed at another slope or altitude), with what changed
// and what "*" gives now.
QString MessaggioNonNelFile(const DatiFileAnalisi &d, const BoxCarichi &b, const ModOrvantoSL &p,
                            std::optional<float> altitudinePrima = std::nullopt);

// Version text of the files this program writes: major "." minor.
QString VersioneFileAnalisi();

// Writes the whole file to `dev`, record 1 holding `versione` and, in its filler, what the
// rows were computed with (FormatoAnalisi.h; not when nothing is known of it). False, with `*errore`
// filled, when a text does not fit its record or holds characters outside Windows-1252,
// or a value text is neither empty nor a number within the domain of the project record
// that takes it over (then nothing is written, and the message names the field), or when
// the device did not take every byte.
bool ScriviAnalisi(QIODevice &dev, const DatiFileAnalisi &d, const QString &versione, QString *errore = nullptr);

struct LetturaAnalisi
{
    enum class Esito
    {
        Letto,
        NonLeggibile,
        Danneggiato
    };
    Esito esito = Esito::Danneggiato;
    QString versione;           // text of record 1, blanks trimmed
    bool altraVersione = false; // it differs from the running one (a warning, not a refusal)
    QString errore;             // what went wrong and where
    bool nonRegolare = false;   // NonLeggibile: not a regular file, `errore` says what it is
    DatiFileAnalisi dati;       // whole only when Letto
};
// Reads a whole file from `dev`. A record that does not hold what the layout says (a
// record of the layout that is not whole, a text length beyond its record, the version
// record included, a single outside the domain of its project record (infinite and
// not-a-number included), a value text neither empty nor a number within that domain
// ("0,5x"), a check state other than 0 or 1,
// a category row, snow or wind switch, roof pitch count, parapet or snow zone outside
// those the program writes, by the ranges of the project file), or a text of what the rows
// were computed with in the filler of record 1 that does not go on as it starts, makes it
// Danneggiato, naming the record; a damaged version record is no other version. Filler that
// holds no such text (a file of an earlier version) knows nothing of it.
LetturaAnalisi LeggiAnalisi(QIODevice &dev, const QString &versioneAttesa);

// --- Whole files ------------------------------------------------------------------

// Saves through a temporary file that replaces `percorso` only once complete: a failed
// save leaves the old file whole. False with `*errore` on failure; a folder, a pipe, a
// device or a socket at `percorso` is refused before anything is written, saying what it is.
bool SalvaFileAnalisi(const QString &percorso, const DatiFileAnalisi &d, QString *errore = nullptr);
// Opens and reads `percorso` (NonLeggibile when it cannot be opened; a file that is not a
// regular file is refused at once, never waited on, saying what it is).
LetturaAnalisi LeggiFileAnalisi(const QString &percorso);

// What a file command has to tell the user, in order (each message with an OK button).
struct MessaggioFile
{
    QString testo;
    QString titolo; // empty: the program's title
    bool beep = false;
    bool salvataggioFallito = false; // shown as every save failure is (MsgSalvataggioFallito)
};
struct EsitoFileAnalisi
{
    bool riuscito = false;
    QList<MessaggioFile> messaggi;
};
// "Apri" once a path is chosen: reads the file; only a whole good read fills the boxes
// and names the file (NomeFileAnalisi), and what the file could not bring is told after
// it (MessaggioNonNelFile, against the project `p`). A file of another version is read after
// its warning; an unreadable or damaged one leaves the boxes exactly as they were.
EsitoFileAnalisi ApriAnalisi(const QString &percorso, BoxCarichi &b, const ModOrvantoSL &p = Prog);
// "Salva" once a path is known: writes the file; only a completed save names it. A failed
// save is reported and leaves any old file whole.
// The file is written as the boxes hold it; a snow or wind row that is not the load the
// project `p`'s values give is told after the save (core/CarichiNeveVento.h).
EsitoFileAnalisi SalvaAnalisi(const QString &percorso, BoxCarichi &b, const ModOrvantoSL &p = Prog);
QString MessaggioAnalisiSalvataCarichiNonAggiornati(const QString &percorso, const QString &carichi);

// Texts of the file commands' dialogs and messages.
QString FiltroFileAnalisi();
// The name "Salva con Nome" proposes for an analysis with no file yet: the project's file
// name (or "Senza Nome") with ".ACS", in `cartella`.
QString NomeAnalisiProposto(const QString &cartella, const QString &percorsoProgetto);
// A name typed without an extension gets ".ACS", so that the open dialog lists it; a name
// with any extension is kept.
QString ConEstensioneAnalisi(const QString &nome);
QString DomandaSovrascrivi(const QString &percorso); // Yes / No / Cancel
QString MessaggioFileNonLeggibile(const QString &percorso, const QString &errore);
QString MessaggioAltraVersione(const QString &versione); // OK, program title
QString MessaggioFileDanneggiato(const QString &errore); // OK
QString MessaggioSalvataggioFallito(const QString &percorso, const QString &errore);
