// The PDF file of a print job, written whole or not at all by the platform's rule (FilePdfProvvisorio.h).
#include "FilePdfProvvisorio.h"

#include "platform/SalvataggioSicuro.h"

#include <QByteArray>
#include <QFile>

#include <cctype>

bool PdfIntero(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 misura = f.size();
    if (misura < 32 || f.read(5) != "%PDF-")
        return false;
    const qint64 dallaFine = qMin<qint64>(misura, 1024);
    if (!f.seek(misura - dallaFine))
        return false;
    QByteArray coda = f.read(dallaFine);
    while (coda.endsWith('\n') || coda.endsWith('\r') || coda.endsWith(' '))
        coda.chop(1);
    if (!coda.endsWith("%%EOF"))
        return false;
    const qsizetype segno = coda.lastIndexOf("startxref");
    if (segno < 0)
        return false;
    bool ok = false;
    const QByteArray numero = coda.mid(segno + 9, coda.size() - 5 - segno - 9).trimmed();
    const qint64 xref = numero.toLongLong(&ok);
    if (!ok || xref <= 0 || xref >= misura - dallaFine + segno)
        return false;
    if (!f.seek(xref))
        return false;
    const QByteArray tabella = f.read(4);
    // A table, or a cross-reference stream ("n 0 obj").
    return tabella == "xref" || (!tabella.isEmpty() && std::isdigit(uchar(tabella.at(0))));
}

FilePdfProvvisorio::~FilePdfProvvisorio()
{
    Abbandona();
}

QString FilePdfProvvisorio::Apri(const QString &destinazione, QString *motivo)
{
    Abbandona();
    const QString nome = CreaFileProvvisorio(destinazione, motivo);
    if (nome.isEmpty())
        return QString();
    m_destinazione = destinazione;
    m_provvisorio = nome;
    return nome;
}

QString FilePdfProvvisorio::Conferma()
{
    if (m_provvisorio.isEmpty())
        return QString();
    QString motivo;
    // The PDF writer keeps its device's errors to itself: a file it did not finish is told by its end.
    SalvaFileProvvisorio(m_destinazione, m_provvisorio, PdfIntero(m_provvisorio), &motivo);
    m_provvisorio.clear();
    m_destinazione.clear();
    return motivo;
}

void FilePdfProvvisorio::Abbandona()
{
    if (!m_provvisorio.isEmpty())
        QFile::remove(m_provvisorio);
    m_provvisorio.clear();
    m_destinazione.clear();
}
