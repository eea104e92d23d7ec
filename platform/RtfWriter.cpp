// Saves a RichTextBox as an RTF file for word processors: font and colour tables, text in
// the Windows-1252 code page with escapes, character and paragraph formats.
#include "RtfWriter.h"

#include <QIODevice>
#include <QtMath>

#include "Cp1252.h"
#include "RichTextBox.h"
#include "SalvataggioSicuro.h"

namespace {

class Tabelle
{
public:
    int font(const QString &nome)
    {
        for (int i = 0; i < fonts.size(); ++i)
            if (fonts[i].compare(nome, Qt::CaseInsensitive) == 0)
                return i;
        fonts.append(nome);
        return fonts.size() - 1;
    }
    // Colour table entries start at 1: entry 0 is the automatic colour.
    int colore(const QColor &c)
    {
        const QRgb rgb = c.rgb();
        const int i = colori.indexOf(rgb);
        if (i >= 0)
            return i + 1;
        colori.append(rgb);
        return colori.size();
    }

    QStringList fonts;
    QVector<QRgb> colori;
};

QByteArray byteEsadecimale(uint b)
{
    return "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
}

void testo(QByteArray &out, const QString &text, bool simboli)
{
    const QString s = simboli ? unicodeToSymbol(text) : text;
    for (QChar ch : s) {
        const char16_t u = ch.unicode();
        if (simboli && u > 0x20 && u <= 0xFF && u != 0x7F) {
            // A letter of the symbol font. Readers differ on how they show a symbol-font
            // byte (some as a private-use character), so the character it draws goes
            // first as a Unicode escape; the byte follows for readers without them.
            const QChar disegnato = symbolToUnicode(QString(ch)).at(0);
            const bool escape = disegnato != ch && disegnato.unicode() >= 0x80;
            if (escape)
                out += "\\u" + QByteArray::number(qint16(disegnato.unicode())) + ' ';
            if (u == u'\\' || u == u'{' || u == u'}')
                out += '\\' + QByteArray(1, char(u));
            else if (u < 0x7F)
                out += char(u);
            else
                out += byteEsadecimale(u);
            continue;
        }
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u >= 0x20 && u < 0x7F) {
            out += char(u);
        } else if (u < 0x20 || u == 0x7F) {
            continue; // control characters have no place in the text
        } else {
            bool ok = false;
            const QByteArray b = Cp1252::fromUnicode(QString(ch), &ok);
            if (ok)
                out += "\\'" + QByteArray::number(quint8(b[0]), 16).rightJustified(2, '0');
            else
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
}

QByteArray carattere(const RichCharFormat &f, Tabelle &t)
{
    QByteArray out = "\\plain\\f" + QByteArray::number(t.font(f.fontName));
    out += "\\fs" + QByteArray::number(qRound(f.fontSize * 2));
    out += "\\cf" + QByteArray::number(t.colore(f.color));
    if (f.bold)
        out += "\\b";
    if (f.italic)
        out += "\\i";
    if (f.underline)
        out += "\\ul";
    if (f.strikethrough)
        out += "\\strike";
    // Offsets are kept in twips; the file counts half points.
    if (f.charOffset > 0)
        out += "\\up" + QByteArray::number(qRound(f.charOffset / 10.0));
    else if (f.charOffset < 0)
        out += "\\dn" + QByteArray::number(qRound(-f.charOffset / 10.0));
    out += ' ';
    return out;
}

// `vuoto`: the paragraph holds no character.
QByteArray paragrafo(const RichParagraphFormat &p, bool vuoto)
{
    QByteArray out = "\\pard";
    switch (p.alignment) {
    case RichAlignment::Left: out += "\\ql"; break;
    case RichAlignment::Right: out += "\\qr"; break;
    case RichAlignment::Center: out += "\\qc"; break;
    case RichAlignment::Justify: out += "\\qj"; break;
    }
    if (p.indent)
        out += "\\li" + QByteArray::number(p.indent);
    if (p.rightIndent)
        out += "\\ri" + QByteArray::number(p.rightIndent);
    if (p.firstLineIndent)
        out += "\\fi" + QByteArray::number(p.firstLineIndent);
    for (int t : p.tabs)
        out += "\\tx" + QByteArray::number(t);
    // An empty paragraph that only opens a new page is written as a page-break
    // character, which every reader knows (some skip the paragraph property); one break
    // either way, since the character stands where the paragraph would begin.
    if (p.pageBreakBefore)
        out += vuoto ? "\\page" : "\\pagebb";
    return out;
}

QByteArray immagine(const RichPicture &pic)
{
    QByteArray out = "{\\pict\\pngblip\\picw" + QByteArray::number(pic.pixels.width()) + "\\pich"
        + QByteArray::number(pic.pixels.height()) + "\\picwgoal" + QByteArray::number(pic.twips.width()) + "\\pichgoal"
        + QByteArray::number(pic.twips.height()) + "\n";
    const QByteArray hex = pic.png.toHex();
    for (int i = 0; i < hex.size(); i += 128)
        out += hex.mid(i, 128) + '\n';
    out += '}';
    return out;
}

} // namespace

QByteArray RtfWriter::toRtf(const RichTextBox &box)
{
    Tabelle t;
    t.font(QStringLiteral("Arial")); // default font \f0
    QByteArray corpo;
    const QVector<RichTextBox::Paragraph> paras = box.paragraphs();
    for (int n = 0; n < paras.size(); ++n) {
        const RichTextBox::Paragraph &p = paras[n];
        corpo += paragrafo(p.format, p.runs.isEmpty());
        QByteArray attuale;
        for (const RichTextBox::Run &r : p.runs) {
            const QByteArray f = carattere(r.format, t);
            if (f != attuale) {
                corpo += f;
                attuale = f;
            }
            if (r.format.picture >= 0 && r.format.picture < box.pictures().size())
                corpo += immagine(box.pictures()[r.format.picture]);
            else
                testo(corpo, r.text, isSymbolFont(r.format.fontName));
        }
        if (n + 1 < paras.size()) {
            // The paragraph mark carries the formatting of the line feed, so an empty
            // line keeps the height of the text around it.
            const QByteArray f = carattere(p.endFormat, t);
            if (f != attuale)
                corpo += f;
            corpo += "\\par\n";
        }
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < t.fonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(i);
        out += isSymbolFont(t.fonts[i]) ? "\\ftech\\fcharset2 " : "\\fnil\\fcharset0 ";
        testo(out, t.fonts[i], false);
        out += ";}";
    }
    out += "}\n{\\colortbl ;";
    for (QRgb c : t.colori)
        out += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) + "\\blue"
            + QByteArray::number(qBlue(c)) + ';';
    const PaginaRtf pagina;
    out += "}\n\\paperw" + QByteArray::number(pagina.larghezza) + "\\paperh" + QByteArray::number(pagina.altezza)
        + "\\margl" + QByteArray::number(pagina.margineSinistro) + "\\margr" + QByteArray::number(pagina.margineDestro)
        + "\\margt" + QByteArray::number(pagina.margineSuperiore) + "\\margb"
        + QByteArray::number(pagina.margineInferiore) + "\n\\viewkind4\n";
    out += corpo;
    out += "}\n";
    return out;
}

bool RtfWriter::write(const RichTextBox &box, QIODevice &device, QString *error)
{
    const QByteArray bytes = toRtf(box);
    if (device.write(bytes) != bytes.size()) {
        if (error)
            *error = device.errorString();
        return false;
    }
    return true;
}

bool RtfWriter::save(const RichTextBox &box, const QString &path, QString *error)
{
    return SalvaFileSicuro(
        path, [&](QIODevice &device, QString *motivo) { return write(box, device, motivo); }, error);
}
