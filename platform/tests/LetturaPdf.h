#pragma once
// Running a command-line tool for a test and reading a PDF file's page count with it
// (pdfinfo).

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace LetturaPdf {

// What the program writes on its standard output; empty when it does not end well in 30 s.
inline QString Esegui(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Number of pages of a PDF file (pdfinfo); -1 when it cannot be read.
inline int PagineDelPdf(const QString &file)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Esegui(QStringLiteral("pdfinfo"), {file}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace LetturaPdf
