#pragma once
// Template (*.QTZ) and print-document (*.QSZ) files: one text format in the Windows-1252
// code page, lines ended by CR LF. Twenty header lines "[Key]:value" carry the printer
// settings and the default styles; then every command of every page takes four lines:
// "OGGETTO  : ", its kind, "SPECIFICA: ", its command string. Page breaks are the
// "New Page" commands.
//
// A "Testo Esteso" may hold line breaks in its text; in the file a CR is written as the
// byte 0x8D and a LF as 0x8F, two bytes Windows-1252 leaves undefined, so that every
// command keeps to its one line and no text written elsewhere changes on reading
// (backslashes are ordinary characters). Line breaks and other control characters (the
// tab apart) in other command strings become blanks.
//
// A file is refused whole: empty, not of the format, binary, or ending inside the four
// lines of a command. A text that the code page cannot hold stops the writing.

#include "ClsPagina.h"
#include "StiliPredefiniti.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QIODevice;
class QPrinter;

using ListaPagine = QList<std::shared_ptr<ClsPagina>>;

// The printer settings of the first three header lines, as their codes: paper size
// (Dimensioni_Foglio), orientation (1 portrait, 2 landscape), print quality (negative for
// the named qualities, otherwise dots per inch).
struct StampanteModello
{
    std::optional<short> paperSize;
    std::optional<short> orientamento;
    std::optional<short> qualita;
};

// The codes a save writes for the printer's paper, orientation and resolution.
StampanteModello LeggiStampante(const QPrinter &p);

// Writes the header and the commands of `pagine` to `uscita`. False, with the reason in
// *errore, when a text holds characters that Windows-1252 cannot store, when a line would be
// longer than RigaMassimaModello or the file larger than FileMassimoModello (nothing is then
// written: the reader would refuse the file), or when the device refuses the bytes.
bool ScriviModello(QIODevice &uscita, const StampanteModello &stampante, const StiliPredefiniti &stili,
                   const ListaPagine &pagine, QString *errore = nullptr);

// Reads the header keys found among `righe` onto `stili` (a value that does not convert
// leaves its member as it was) and returns the printer settings found. Stops at the
// line of the last key.
StampanteModello LeggiIntestazione(const QStringList &righe, StiliPredefiniti &stili);

// Asked for a kind outside the vocabulary: returns the name to use instead, or an empty
// text to drop the command.
using RinominaComando = std::function<QString(const QString &nome)>;

struct ModelloLetto
{
    StampanteModello stampante;
    StiliPredefiniti stili;
    ListaPagine pagine; // every page begins with its "New Page" command
};

struct EsitoLettura
{
    std::optional<ModelloLetto> modello; // set when the whole file was read
    QString descrizione;                 // otherwise: what was wrong
    QString fase;                        // the command being read when it happened (may be empty)
    qint64 riga = 0;                     // 1-based line of the file, 0 when not tied to a line
};

// Longest line and largest file the reader takes; anything longer is not a template.
inline constexpr qint64 RigaMassimaModello = 1 << 20;
inline constexpr qint64 FileMassimoModello = qint64(256) << 20;

// The lines of a file (CR LF, LF or CR end a line), or why it is not a template: too large,
// a line too long, or bytes that are not text.
struct FileRighe
{
    QStringList righe;
    QString errore;
    qint64 riga = 0; // the line the error is on, 0 when not tied to a line
};
FileRighe LeggiRighe(QIODevice &ingresso);

// Reads a whole template from `ingresso`. `stiliIniziali` are the styles that header keys
// missing from the file leave as they are. A file holding control characters (a binary
// file), a line longer than RigaMassimaModello, or a last command cut short is refused,
// before any renaming is asked.
EsitoLettura LeggiFileModello(QIODevice &ingresso, const StiliPredefiniti &stiliIniziali,
                              const RinominaComando &rinomina);

// Why a text cannot be saved: the page and the object (both from 1), its kind and the
// characters the code page cannot hold.
QString TestoNonSalvabile(qint32 pagina, qint32 oggetto, const QString &tipo, const QString &testo);

// The message shown when a read fails: first line, phase, then the description.
QString MessaggioErroreLettura(const EsitoLettura &esito);

// The prompt of the box that asks for a new kind name.
QString TestoRichiestaNomeComando(const QString &percorso, const QString &nome);
inline const QString TitoloComandoNonValido = QStringLiteral("Comando Non Valido");
