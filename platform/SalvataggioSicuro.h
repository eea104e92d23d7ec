#pragma once
// Whole-file saving: the content goes to a temporary file beside the target, which
// replaces the target only once every byte has reached the disk. A failure at any point
// (a write refused, the disk full at the final flush, the rename) leaves the old file as
// it was and is reported, never taken for a success.

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

enum class ScritturaDiretta
{
    Mai,
    // Writes straight into an existing, writable file when its folder refuses the
    // temporary file: a failure part-way may then leave the file cut.
    SeCartellaProtetta,
};

// The device's description of its last failure; empty when it has none to give (Qt then
// says "Unknown error", in whichever language the program loaded for it).
QString ErroreDispositivo(const QIODevice &dev);

// Why `percorso` could not be written, in Italian, from the system's error number
// `numero` (errno) and what the disk shows now: the folder missing (or a file where a
// folder should be), the folder not writable, the file read-only, the disk full, the name
// too long; for any other cause a sentence with the number. Never the system's own
// (English) text.
QString MotivoScrittura(const QString &percorso, int numero);

// Can the file be written? Asked without emptying a file that is there (it is opened for
// appending and left as it was; one made by the probe is removed again), so the save that
// follows replaces it only once the new content is whole. False, with the reason in
// *errore (when given, in Italian, MotivoScrittura), for an empty path or a file that
// cannot be opened for writing.
bool FileScrivibile(const QString &percorso, QString *errore = nullptr);

// True when the file exists and may be written but its folder may not: a save allowed
// to write directly then writes into the file itself.
bool CartellaProtetta(const QString &percorso);

// `scrivi` fills the open device; it returns false, with the reason in its QString*, to
// abandon the save. Returns true only when the file was replaced whole; otherwise
// *errore (when given) holds the reason: the writer's own when it gave up with the device
// sound (a text the file cannot hold), else an Italian sentence naming the step that
// failed (creating the file, writing it, replacing the old one) and its cause
// (MotivoScrittura).
bool SalvaFileSicuro(const QString &percorso, const std::function<bool(QIODevice &, QString *)> &scrivi,
                     QString *errore = nullptr, ScritturaDiretta diretta = ScritturaDiretta::Mai);
bool SalvaFileSicuro(const QString &percorso, const QByteArray &dati, QString *errore = nullptr,
                     ScritturaDiretta diretta = ScritturaDiretta::Mai);
