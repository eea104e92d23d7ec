#pragma once
// Whole-file saving: the content goes to a temporary file beside the target, which
// replaces the target only once every byte has reached the disk. A failure at any point
// (a write refused, the disk full at the final flush, the rename) leaves the old file as
// it was and is reported, never taken for a success.

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <functional>

class QIODevice;

// The device's description of its last failure; empty when it has none to give (Qt then
// says "Unknown error", in whichever language the program loaded for it).
QString ErroreDispositivo(const QIODevice &dev);

// An error number (errno) a save can meet and what it tells the user. `dalDisco`: the
// number alone does not tell the cause, the disk as it is now is looked at first (the
// folder missing, a folder in the file's place, the file read-only, the folder not
// writable), `motivo` saying what is left. `delDisco`: the number speaks of the disk
// itself, so it is the cause even when it is met part-way through a write.
struct CausaScrittura
{
    int numero;
    const char *motivo; // UTF-8
    bool dalDisco;
    bool delDisco;
};

inline constexpr const char *DiscoPieno = "il disco è pieno (o è esaurito lo spazio concesso all'utente).";
inline constexpr CausaScrittura CauseScrittura[] = {
    {ENOSPC, DiscoPieno, false, true},
#ifdef EDQUOT
    {EDQUOT, DiscoPieno, false, true},
#endif
    {EFBIG, DiscoPieno, false, true}, // a file past the size the user is allowed
    {EROFS, "il disco è protetto dalla scrittura.", false, true},
    {EIO, "il disco non risponde (danneggiato o non più collegato).", false, true},
    {ENAMETOOLONG, "il nome del file o di una cartella del percorso è troppo lungo.", false, false},
    // With the folder there (a missing one is told before): a folder of the system's own,
    // such as /proc, where no file is made.
    {ENOENT, "la cartella indicata non consente di creare file.", true, false},
    {ENOTDIR, "la cartella indicata non esiste.", true, false},
    {EISDIR, "al suo posto c'è una cartella con lo stesso nome.", true, false},
    {EACCES, "accesso negato dal sistema.", true, false},
    {EPERM, "accesso negato dal sistema.", true, false},
    {ETXTBSY, "il file è in uso da un programma in esecuzione.", true, false},
};

// Why `percorso` could not be written, in Italian, from the system's error number
// `numero` (errno, read in CauseScrittura) and what the disk shows now; for a number the
// table does not hold, a sentence with the number. Never the system's own (English) text.
QString MotivoScrittura(const QString &percorso, int numero);

// Can the file be written? Asked without emptying a file that is there (it is opened for
// appending and left as it was; one made by the probe is removed again), so the save that
// follows replaces it only once the new content is whole. False, with the reason in
// *errore (when given, in Italian, MotivoScrittura), for an empty path or a file that
// cannot be opened for writing; a device, a pipe, a socket or a loop of links is refused
// without being opened (MotivoNonRegolare): nothing waits on it.
bool FileScrivibile(const QString &percorso, QString *errore = nullptr);

// True when the file exists and may be written but its folder may not: the save then
// writes into the file itself.
bool CartellaProtetta(const QString &percorso);

// `scrivi` fills the open device; it returns false, with the reason in its QString*, to
// abandon the save. Returns true only when the file was replaced whole; otherwise
// *errore (when given) holds the reason: the writer's own when it gave up with the device
// sound (a text the file cannot hold), else an Italian sentence naming the step that
// failed (creating the file, writing it, replacing the old one) and its cause
// (MotivoScrittura).
// One rule for every writer: the content goes to a temporary file beside the target that
// replaces it once whole; where the folder takes no file but the target is a regular file
// the user may write, the target itself is written, the room for the whole content
// reserved first, so that a disk without room refuses the save with the old file as it was
// (only a failure of the disk itself part-way may then leave it cut).
bool SalvaFileSicuro(const QString &percorso, const std::function<bool(QIODevice &, QString *)> &scrivi,
                     QString *errore = nullptr);
bool SalvaFileSicuro(const QString &percorso, const QByteArray &dati, QString *errore = nullptr);
