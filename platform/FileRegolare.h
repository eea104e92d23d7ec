#pragma once
// A file a user names, looked at before it is opened: only a regular file is read or written.
// A folder, a device (read without end), a named pipe (which waits for whoever holds its other
// end), a socket or a loop of links (a link that leads, at once or through others, back to
// itself) is refused at once, in the same words wherever it is named; a link is followed to
// what it names. Nothing waits on such a file, nothing is left open.

#include <QString>
#include <memory>

class QFile;
class QIODevice;

// Why the file at `percorso` is not used, in the words that follow the file's name in a
// message: "non è un file regolare (è una cartella): ", "non è un file regolare (è un
// dispositivo, una coda o un socket): " or "non è un file regolare (è un collegamento che
// rimanda a se stesso, direttamente o attraverso altri collegamenti): ", then `uso` (what
// would have been done with it, as "non vi si scrive."). Empty for a regular file, and where
// nothing stands (a missing file is the caller's own to say). Looks at the file without
// opening it.
QString MotivoNonRegolare(const QString &percorso, const QString &uso);

// Opens `percorso` for reading when it is a regular file as it is at the moment it is opened
// (also when something else took its place after it was looked at): empty on success, else
// the reason, in the words of MotivoNonRegolare or, in Italian, the system's for a file that
// cannot be opened. Never waits on a pipe with no writer.
QString ApriSeRegolare(QFile &f, const QString &percorso, const QString &uso);

// A file a user names, opened for reading by ApriSeRegolare: the form a reader of such a file
// takes, so that nothing reads a user's file that skipped the look.
class FileRegolareAperto
{
public:
    FileRegolareAperto(const QString &percorso, const QString &uso);
    ~FileRegolareAperto();
    FileRegolareAperto(FileRegolareAperto &&) noexcept;
    FileRegolareAperto &operator=(FileRegolareAperto &&) noexcept;

    bool aperto() const { return m_motivo.isEmpty(); }
    // Why it was not opened (ApriSeRegolare's words); empty when it was.
    const QString &motivo() const { return m_motivo; }
    const QString &percorso() const { return m_percorso; }
    // The open file; only when aperto().
    QIODevice &dispositivo();

private:
    std::unique_ptr<QFile> m_file;
    QString m_percorso;
    QString m_motivo;
};
