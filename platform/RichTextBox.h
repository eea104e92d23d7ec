#pragma once
// A rich-text document with a caret and a selection, working the way a rich-text edit
// box does: formatting set on an empty selection applies to the text inserted next;
// setting text replaces the selection and leaves the selection empty just behind the new
// text, keeping that text's formatting, so formatting carries over from one insertion to
// the next. A line feed ends a paragraph. Pictures are embedded PNG images, each held by
// one object character (U+FFFC) of the text.
//
// The box holds no window: RichTextView shows it, RtfWriter saves it.

#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVector>
#include <optional>

class QImage;
class QTextDocument;

// The classic sixteen-colour palette (0 black, 9 light blue, 15 white, ...); nothing
// for an index outside 0..15.
std::optional<QColor> paletteColor(int index);

// Letters of the "Symbol" font as the Unicode characters they draw ("a" -> alpha,
// "d" -> delta, "D" -> Delta, ...), and back. Characters without a counterpart stay.
QString symbolToUnicode(const QString &text);
QString unicodeToSymbol(const QString &text);
// True for the font name "Symbol" (any letter case).
bool isSymbolFont(const QString &fontName);

struct RichCharFormat
{
    QString fontName = QStringLiteral("Arial");
    double fontSize = 10; // points
    QColor color = QColor(0, 0, 0);
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int charOffset = 0; // baseline offset in twips, positive raised
    int picture = -1;   // index into the box's pictures; only on object characters

    bool operator==(const RichCharFormat &) const = default;
};

enum class RichAlignment
{
    Left,
    Right,
    Center,
    Justify
};

struct RichParagraphFormat
{
    RichAlignment alignment = RichAlignment::Left;
    int indent = 0;          // left indent, twips
    int rightIndent = 0;     // twips
    int firstLineIndent = 0; // first line relative to the left indent, twips (negative: hanging)
    QVector<int> tabs;       // tab stops, twips from the left margin
    bool pageBreakBefore = false;

    bool operator==(const RichParagraphFormat &) const = default;
};

struct RichPicture
{
    QByteArray png; // the PNG file's bytes
    QSize pixels;   // size of the image
    QSize twips;    // size shown
};

class RichTextBox : public QObject
{
    Q_OBJECT
public:
    static constexpr QChar ObjectChar = QChar(0xFFFC);

    explicit RichTextBox(QObject *parent = nullptr);

    // --- Text
    // The whole text; paragraphs separated by "\n", one ObjectChar per picture.
    QString text() const { return m_text; }
    int length() const { return m_text.size(); }
    // Empties the box: one empty paragraph, caret at 0, default formatting.
    void clear();
    // Replaces the whole text with `text` in the default formatting; caret at the end.
    void setText(const QString &text);

    // --- Selection (positions are clamped to the text)
    int selStart() const { return m_selStart; }
    int selLength() const { return m_selLength; }
    // Moves the caret; the selection becomes empty and takes the formatting of the
    // character before the caret.
    void setSelStart(int pos);
    // Selects from selStart; the selection takes the formatting of its first character.
    void setSelLength(int len);
    QString selText() const { return m_text.mid(m_selStart, m_selLength); }
    // Replaces the selection with `text` (CR LF and CR become LF) in the current
    // formatting; the caret ends just behind it. New paragraphs take the format of the
    // paragraph they are split from.
    void setSelText(const QString &text);
    // Caret at `pos`, then setSelText(text).
    void insertText(int pos, const QString &text);
    // Replaces the selection with a picture shown at `twips` (its pixel size at 96 dpi
    // when empty). False when the image is null or cannot be encoded.
    bool insertPicture(const QImage &image, QSize twips = QSize());
    // The same with the bytes of a PNG file.
    bool insertPicturePng(const QByteArray &png, QSize twips = QSize());

    // --- Character formatting of the selection (and of the text inserted next)
    const RichCharFormat &selFormat() const { return m_current; }
    void setSelFontName(const QString &name);
    void setSelFontSize(double points);
    void setSelColor(const QColor &color);
    void setSelBold(bool on);
    void setSelItalic(bool on);
    void setSelUnderline(bool on);
    void setSelStrikethrough(bool on);
    void setSelCharOffset(int twips);
    // Formatting of the character at `pos` (the default one outside the text).
    RichCharFormat charFormatAt(int pos) const;

    // --- Paragraph formatting of the paragraphs the selection touches
    void setSelAlignment(RichAlignment a);
    void setSelIndent(int twips);
    void setSelRightIndent(int twips);
    void setSelFirstLineIndent(int twips);
    void setSelTabs(const QVector<int> &twips);
    void setSelPageBreakBefore(bool on);

    // --- Structure, for writers and views
    struct Run
    {
        int start = 0;
        QString text; // without the line feed that ends a paragraph
        RichCharFormat format;
    };
    struct Paragraph
    {
        RichParagraphFormat format;
        QVector<Run> runs;        // consecutive characters with one formatting; each picture alone
        RichCharFormat endFormat; // of the line feed that ends it (the caret's for the last)
    };
    QVector<Paragraph> paragraphs() const;
    // Runs over the whole text, line feeds included, for checks on formatting.
    QVector<Run> runs() const;
    const QVector<RichPicture> &pictures() const { return m_pictures; }
    int paragraphCount() const { return m_paras.size(); }

    // Fills `doc` with the box's content as it is shown: Symbol-font letters become the
    // Greek letters they stand for, sizes and indents convert at 96 dpi.
    void toTextDocument(QTextDocument *doc) const;

signals:
    // The text or its formatting changed.
    void changed();

private:
    int intern(const RichCharFormat &f);
    int paragraphIndex(int pos) const;
    // Deletes the selected characters; gives the paragraph of the caret.
    int removeSelection();
    void takeFormatAt(int pos);
    template <class F> void applyChar(F f);
    template <class F> void applyParagraph(F f);

    QString m_text;
    QVector<int> m_fmt; // format index per character of m_text
    QVector<RichCharFormat> m_formats;
    QVector<RichParagraphFormat> m_paras; // one per paragraph
    QVector<RichPicture> m_pictures;
    RichCharFormat m_current;
    int m_selStart = 0;
    int m_selLength = 0;
};
