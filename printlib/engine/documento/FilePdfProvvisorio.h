#pragma once
// The PDF file a print job writes, written whole or not at all: the job writes a temporary
// file beside the one named, which takes its name only once it is read back whole. A job that
// fails at any point (the file not created, the disk full part-way, the name not replaced)
// leaves the file named as it was and says why, in the words of the program's saves
// (platform/SalvataggioSicuro.h): the step, then the cause.

#include <QString>

class FilePdfProvvisorio
{
public:
    FilePdfProvvisorio() = default;
    ~FilePdfProvvisorio();
    FilePdfProvvisorio(const FilePdfProvvisorio &) = delete;
    FilePdfProvvisorio &operator=(const FilePdfProvvisorio &) = delete;

    // Makes the temporary file beside `destinazione`: its path, or empty with the reason in
    // *motivo. A file named that cannot be replaced (read-only) is refused here, before the
    // job writes anything.
    QString Apri(const QString &destinazione, QString *motivo);
    // The file the job is writing for; empty when none is open.
    const QString &destinazione() const { return m_destinazione; }
    bool aperto() const { return !m_provvisorio.isEmpty(); }
    // After the job ended: the temporary file, read back whole, takes the name; otherwise it is
    // removed and the returned reason says why (empty on success).
    QString Conferma();
    // The job was abandoned: the temporary file is removed, the file named stays as it was.
    void Abbandona();

private:
    QString m_destinazione;
    QString m_reale; // the file the name leads to, through its links
    QString m_provvisorio;
};

// True when the file at `percorso` is a PDF its writer finished: it ends with the end-of-file
// mark, and the position its trailer gives for the cross-reference table holds that table
// (a write lost on the way shifts it, a file cut short has no trailer).
bool PdfIntero(const QString &percorso);
