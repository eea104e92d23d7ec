#pragma once
// The PDF file a print job writes, written whole or not at all by the rule of every writer
// (platform/SalvataggioSicuro.h, CreaFileProvvisorio and SalvaFileProvvisorio): the job writes
// a file of its own, which replaces the one named only once it is read back whole. A job that
// fails at any point (the file not created, the disk full part-way, the name not replaced)
// leaves the file named as it was and says why, in the words of every save: the step, then
// the cause.

#include <QString>

class FilePdfProvvisorio
{
public:
    FilePdfProvvisorio() = default;
    ~FilePdfProvvisorio();
    FilePdfProvvisorio(const FilePdfProvvisorio &) = delete;
    FilePdfProvvisorio &operator=(const FilePdfProvvisorio &) = delete;

    // Makes the file the job writes into: its path, or empty with the reason in *motivo. A file
    // named that cannot be replaced (read-only) is refused here, before the job writes anything.
    QString Apri(const QString &destinazione, QString *motivo);
    // The file the job is writing for; empty when none is open.
    const QString &destinazione() const { return m_destinazione; }
    bool aperto() const { return !m_provvisorio.isEmpty(); }
    // After the job ended: the job's file, read back whole, replaces the one named; otherwise it
    // is removed and the returned reason says why (empty on success).
    QString Conferma();
    // The job was abandoned: the temporary file is removed, the file named stays as it was.
    void Abbandona();

private:
    QString m_destinazione;
    QString m_provvisorio;
};

// True when the file at `percorso` is a PDF its writer finished: it ends with the end-of-file
// mark, and the position its trailer gives for the cross-reference table holds that table
// (a write lost on the way shifts it, a file cut short has no trailer).
bool PdfIntero(const QString &percorso);
