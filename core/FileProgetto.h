#pragma once
// The project file (*.ORX): the project fields of the record written to and read from
// fixed 128-byte records (layout in FormatoProgetto.h).

#include <QList>
#include <QString>
#include <optional>
#include <span>

#include "DominiValori.h"
#include "FormatoProgetto.h"
#include "ModOrvantoSL.h"

class QIODevice;

// Version text of the files this program writes and accepts: major "." minor ("2018.1").
QString VersioneFileProgetto();

// Gives the record's lists (permanent items, long-duration items, use-category values,
// combination factors) the length the project file walks: a record of another origin
// may hold shorter ones.
void DimensionaListe(ModOrvantoSL &p);

// How a record of the file encodes its field.
enum class CodificaRecord
{
    Reale,
    Int16,
    Int32,
    Testo,
    TestoFisso,
    Valore
};
struct CampoFileProgetto
{
    int record;
    CodificaRecord codifica;
    int lunghezza; // of a fixed text, else 0
};
// Records 2 to 168 as the writer and the reader walk them, in file order.
QList<CampoFileProgetto> CampiFileProgetto();

// What the reader admits in a record: a real quantity within its domain, a whole number
// among those the program writes, or a code text of a list. `nome` is the name the
// messages give the field.
struct RegolaRecord
{
    QString nome;
    std::optional<Dominio> dominio;
    std::optional<FormatoProgetto::ValoriInteri> interi;
    std::span<const char *const> codici;
};
// The rule of record `rec`; a text of free content has a name and nothing else.
RegolaRecord RegolaRecordProgetto(int rec);

// Outcome of reading a project file from a device.
struct LetturaProgetto
{
    enum class Esito
    {
        Letto,
        AltraVersione,
        NonProgetto, // empty, or record 1 holds no version text: not a project file
        Errore
    };
    Esito esito = Esito::Errore;
    QString versione; // text of record 1, blanks trimmed (empty when unreadable)
    QString errore;   // what went wrong and where (Errore only)
};

// Writes the project fields of `p` as a whole file to `dev`, record 1 holding `versione`.
// False, with `*errore` filled, when a text does not fit its record or holds characters
// outside Windows-1252 (then nothing is written, and the message names the field), or
// when the device did not take every byte.
bool ScriviDatiProgetto(QIODevice &dev, const ModOrvantoSL &p, const QString &versione, QString *errore = nullptr);

// Reads a project file from `dev` into `p`. `p` changes only when the whole file was read
// (Letto); a file of another version (AltraVersione), a file that is no project at all
// (NonProgetto), or a failure part-way or a choice or count outside those the program
// writes (Errore, naming the record)
// leaves it exactly as it was. Bytes outside the record of a field are never read.
// A file of an earlier version (record 169 without the mark this program writes after its
// blanks) holds 0 in record 62, no coefficient of its own: it leaves `p.Cpres` as it
// was. A file with the mark gives its coefficient, 0 included.
LetturaProgetto LeggiDatiProgetto(QIODevice &dev, ModOrvantoSL &p, const QString &versioneAttesa);

// The message of a file that could not be read whole (Errore): the file, what went wrong
// and where, and that the open project stayed; another version is suggested only when
// the file's version record names one other than the program's.
QString MessaggioErroreLettura(const QString &percorso, const LetturaProgetto &esito);

// Writes `Prog` to the file named by `Prog.PercorsoProgetto`, through a temporary file
// that replaces the old one only once complete. On success: status-bar panel, project
// unchanged, file at the head of the recent files. On failure (a text the file cannot
// hold, named in the message, included): a message, and the old file,
// `ProgettoModificato`, the status bar and the recent files stay as they were.
// A saved project whose snow or wind load is not the one the project's values give is
// saved as it is, and the user told so after it (DescrizioneCarichiNonAggiornati).
bool SalvaProgetto();
// That warning, around the account of the loads.
QString MessaggioSalvataggioCarichiNonAggiornati(const QString &carichi);

// Reads the file named by `Prog.PercorsoProgetto` into `Prog`, refreshes the open windows
// and repeats the verification when the file says one had been run; the flag of a done
// verification is that run's, never the file's (a refused run leaves it 0). A file that holds no
// pressure coefficient takes the one of the settings, never the previous project's.
// False when the file was refused (another version) or could not be read whole; then it
// has shown its message, `Prog` is unchanged, and the caller puts its previous
// `PercorsoProgetto` back.
bool LeggiProgetto();
