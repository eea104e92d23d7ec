#pragma once
// Saves a RichTextBox as an RTF file for word processors: font table (the "Symbol" font
// with its symbol character set), colour table, text in the Windows-1252 code page with
// escapes (other characters as Unicode escapes), sizes, bold, italic, underline,
// strikethrough, raised and lowered text, paragraphs with alignment, indents, tab stops
// and page breaks (an empty paragraph that opens a page as a page-break character), and
// embedded PNG pictures. Symbol-font text keeps the font's own letters ("a" for alpha),
// each preceded by a Unicode escape of the character it draws, so every reader shows
// the Greek letter. The document declares its paper and margins, so a word processor
// lays it out on the page it was composed for.

#include <QByteArray>
#include <QString>

class QIODevice;
class RichTextBox;

// Paper and margins of a saved document, in twips (1440 to the inch, 567 to the
// centimetre). The default is an A4 sheet, portrait.
struct PaginaRtf
{
    int larghezza = 11906;
    int altezza = 16838;
    int margineSinistro = 709; // 1,25 cm
    int margineDestro = 709;
    int margineSuperiore = 1134; // 2 cm
    int margineInferiore = 1134;

    // Width of a line of text between the margins.
    int larghezzaUtile() const { return larghezza - margineSinistro - margineDestro; }
};

class RtfWriter
{
public:
    // The whole document as RTF bytes, on an A4 page.
    static QByteArray toRtf(const RichTextBox &box);
    // Writes the document to an open device; false, with the reason in *error, when the
    // device refuses part of it.
    static bool write(const RichTextBox &box, QIODevice &device, QString *error = nullptr);
    // Writes the file as a whole: on failure the previous file stays as it was.
    static bool save(const RichTextBox &box, const QString &path, QString *error = nullptr);
};
