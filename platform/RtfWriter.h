#pragma once
// Saves a RichTextBox as an RTF file for word processors: font table (the "Symbol" font
// with its symbol character set), colour table, text in the Windows-1252 code page with
// escapes (other characters as Unicode escapes), sizes, bold, italic, underline,
// strikethrough, raised and lowered text, paragraphs with alignment, indents, tab stops
// and page breaks (an empty paragraph that opens a page as a page-break character), and
// embedded PNG pictures. Symbol-font text keeps the font's own letters ("a" for alpha),
// each preceded by a Unicode escape of the character it draws, so every reader shows
// the Greek letter.

#include <QByteArray>
#include <QString>

class QIODevice;
class RichTextBox;

class RtfWriter
{
public:
    // The whole document as RTF bytes.
    static QByteArray toRtf(const RichTextBox &box);
    // Writes the document to an open device; false, with the reason in *error, when the
    // device refuses part of it.
    static bool write(const RichTextBox &box, QIODevice &device, QString *error = nullptr);
    // Writes the file as a whole: on failure the previous file stays as it was.
    static bool save(const RichTextBox &box, const QString &path, QString *error = nullptr);
};
