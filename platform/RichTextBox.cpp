// The rich-text document with caret and selection: inserting and formatting text, the
// paragraph formats, and the change signal its views follow.
#include "RichTextBox.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

namespace {

constexpr double TwipsPerPixel = 15.0; // 96 dots per inch

struct Coppia
{
    char16_t symbol;
    char16_t unicode;
};

// Code points of the Symbol font with the characters they draw.
constexpr Coppia TabellaSymbol[] = {
    {u'A', 0x0391},   {u'B', 0x0392}, {u'C', 0x03A7}, {u'D', 0x0394},   {u'E', 0x0395}, {u'F', 0x03A6}, {u'G', 0x0393},
    {u'H', 0x0397},   {u'I', 0x0399}, {u'J', 0x03D1}, {u'K', 0x039A},   {u'L', 0x039B}, {u'M', 0x039C}, {u'N', 0x039D},
    {u'O', 0x039F},   {u'P', 0x03A0}, {u'Q', 0x0398}, {u'R', 0x03A1},   {u'S', 0x03A3}, {u'T', 0x03A4}, {u'U', 0x03A5},
    {u'V', 0x03C2},   {u'W', 0x03A9}, {u'X', 0x039E}, {u'Y', 0x03A8},   {u'Z', 0x0396}, {u'a', 0x03B1}, {u'b', 0x03B2},
    {u'c', 0x03C7},   {u'd', 0x03B4}, {u'e', 0x03B5}, {u'f', 0x03C6},   {u'g', 0x03B3}, {u'h', 0x03B7}, {u'i', 0x03B9},
    {u'j', 0x03D5},   {u'k', 0x03BA}, {u'l', 0x03BB}, {u'm', 0x03BC},   {u'n', 0x03BD}, {u'o', 0x03BF}, {u'p', 0x03C0},
    {u'q', 0x03B8},   {u'r', 0x03C1}, {u's', 0x03C3}, {u't', 0x03C4},   {u'u', 0x03C5}, {u'v', 0x03D6}, {u'w', 0x03C9},
    {u'x', 0x03BE},   {u'y', 0x03C8}, {u'z', 0x03B6}, {0x00A3, 0x2264}, // less or equal
    {0x00B3, 0x2265},                                                   // greater or equal
    {0x00B4, 0x00D7},                                                   // times
    {0x00B9, 0x2260},                                                   // not equal
    {0x00BB, 0x2248},                                                   // almost equal
    {0x00A5, 0x221E},                                                   // infinity
    {0x00B6, 0x2202},                                                   // partial
    {0x00B7, 0x2022},                                                   // bullet
    {0x00D6, 0x221A},                                                   // square root
    {0x00E5, 0x2211},                                                   // sum
    {0x00AE, 0x2192},                                                   // arrow right
};

QString mappa(const QString &text, bool versoUnicode)
{
    static const auto tabelle = [] {
        std::pair<QHash<char16_t, char16_t>, QHash<char16_t, char16_t>> t;
        for (const Coppia &c : TabellaSymbol) {
            t.first.insert(c.symbol, c.unicode);
            t.second.insert(c.unicode, c.symbol);
        }
        return t;
    }();
    const QHash<char16_t, char16_t> &h = versoUnicode ? tabelle.first : tabelle.second;
    QString out = text;
    for (QChar &ch : out) {
        const auto it = h.constFind(ch.unicode());
        if (it != h.cend())
            ch = QChar(it.value());
    }
    return out;
}

QString normalizzaFineRiga(const QString &text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

} // namespace

std::optional<QColor> paletteColor(int index)
{
    static const QColor palette[16] = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
    };
    if (index < 0 || index > 15)
        return std::nullopt;
    return palette[index];
}

QString symbolToUnicode(const QString &text)
{
    return mappa(text, true);
}

QString unicodeToSymbol(const QString &text)
{
    return mappa(text, false);
}

bool isSymbolFont(const QString &fontName)
{
    return fontName.trimmed().compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

RichTextBox::RichTextBox(QObject *parent) : QObject(parent)
{
    clear();
}

void RichTextBox::clear()
{
    m_text.clear();
    m_fmt.clear();
    m_formats = {RichCharFormat{}};
    m_paras = {RichParagraphFormat{}};
    m_pictures.clear();
    m_current = RichCharFormat{};
    m_selStart = m_selLength = 0;
    emit changed();
}

void RichTextBox::setText(const QString &text)
{
    const QSignalBlocker quiet(this);
    clear();
    setSelText(text);
    m_current = RichCharFormat{};
    emit changed();
}

int RichTextBox::intern(const RichCharFormat &f)
{
    // Few distinct formats occur in a document; search the latest first.
    for (int i = m_formats.size() - 1; i >= 0; --i)
        if (m_formats[i] == f)
            return i;
    m_formats.append(f);
    return m_formats.size() - 1;
}

int RichTextBox::paragraphIndex(int pos) const
{
    return int(QStringView(m_text).left(pos).count(QLatin1Char('\n')));
}

RichCharFormat RichTextBox::charFormatAt(int pos) const
{
    if (pos < 0 || pos >= m_fmt.size())
        return RichCharFormat{};
    return m_formats[m_fmt[pos]];
}

void RichTextBox::takeFormatAt(int pos)
{
    if (m_text.isEmpty())
        return; // an empty box keeps what was set for the next insertion
    RichCharFormat f = charFormatAt(std::clamp(pos, 0, int(m_text.size()) - 1));
    f.picture = -1;
    m_current = f;
}

void RichTextBox::setSelStart(int pos)
{
    m_selStart = std::clamp(pos, 0, int(m_text.size()));
    m_selLength = 0;
    takeFormatAt(m_selStart - 1);
}

void RichTextBox::setSelLength(int len)
{
    m_selLength = std::clamp(len, 0, int(m_text.size()) - m_selStart);
    if (m_selLength > 0)
        takeFormatAt(m_selStart);
}

int RichTextBox::removeSelection()
{
    const int p = paragraphIndex(m_selStart);
    // Removed paragraph ends merge their paragraphs into the first one.
    const int tolti = int(QStringView(m_text).mid(m_selStart, m_selLength).count(QLatin1Char('\n')));
    m_text.remove(m_selStart, m_selLength);
    m_fmt.remove(m_selStart, m_selLength);
    m_paras.remove(p + 1, tolti);
    m_selLength = 0;
    return p;
}

void RichTextBox::setSelText(const QString &text)
{
    const QString nuovo = normalizzaFineRiga(text);
    const int s = m_selStart;
    const int p = removeSelection();

    RichCharFormat f = m_current;
    f.picture = -1;
    const int id = intern(f);
    m_text.insert(s, nuovo);
    m_fmt.insert(s, nuovo.size(), id);
    const int aggiunti = int(nuovo.count(QLatin1Char('\n')));
    m_paras.insert(p + 1, aggiunti, m_paras[p]);

    m_selStart = s + nuovo.size();
    m_selLength = 0;
    emit changed();
}

void RichTextBox::insertText(int pos, const QString &text)
{
    setSelStart(pos);
    setSelText(text);
}

bool RichTextBox::insertPicture(const QImage &image, QSize twips)
{
    if (image.isNull())
        return false;
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    if (!image.save(&buf, "PNG"))
        return false;
    return insertPicturePng(png, twips);
}

bool RichTextBox::insertPicturePng(const QByteArray &png, QSize twips)
{
    const QImage img = QImage::fromData(png, "PNG");
    if (img.isNull())
        return false;
    RichPicture pic;
    pic.png = png;
    pic.pixels = img.size();
    pic.twips = twips.isEmpty() ? QSize(int(img.width() * TwipsPerPixel), int(img.height() * TwipsPerPixel)) : twips;
    m_pictures.append(pic);

    const int s = m_selStart;
    removeSelection();

    RichCharFormat f = m_current;
    f.picture = m_pictures.size() - 1;
    m_text.insert(s, ObjectChar);
    m_fmt.insert(s, intern(f));
    m_selStart = s + 1;
    m_selLength = 0;
    emit changed();
    return true;
}

template <class F> void RichTextBox::applyChar(F f)
{
    f(m_current);
    for (int i = m_selStart; i < m_selStart + m_selLength; ++i) {
        RichCharFormat cf = m_formats[m_fmt[i]];
        f(cf);
        m_fmt[i] = intern(cf);
    }
    if (m_selLength > 0)
        emit changed();
}

void RichTextBox::setSelFontName(const QString &name)
{
    applyChar([&](RichCharFormat &f) { f.fontName = name; });
}

void RichTextBox::setSelFontSize(double points)
{
    applyChar([&](RichCharFormat &f) { f.fontSize = points; });
}

void RichTextBox::setSelColor(const QColor &color)
{
    applyChar([&](RichCharFormat &f) { f.color = color; });
}

void RichTextBox::setSelBold(bool on)
{
    applyChar([&](RichCharFormat &f) { f.bold = on; });
}

void RichTextBox::setSelItalic(bool on)
{
    applyChar([&](RichCharFormat &f) { f.italic = on; });
}

void RichTextBox::setSelUnderline(bool on)
{
    applyChar([&](RichCharFormat &f) { f.underline = on; });
}

void RichTextBox::setSelStrikethrough(bool on)
{
    applyChar([&](RichCharFormat &f) { f.strikethrough = on; });
}

void RichTextBox::setSelCharOffset(int twips)
{
    applyChar([&](RichCharFormat &f) { f.charOffset = twips; });
}

template <class F> void RichTextBox::applyParagraph(F f)
{
    const int primo = paragraphIndex(m_selStart);
    const int ultimo = paragraphIndex(m_selStart + m_selLength);
    for (int i = primo; i <= ultimo; ++i)
        f(m_paras[i]);
    emit changed();
}

void RichTextBox::setSelAlignment(RichAlignment a)
{
    applyParagraph([&](RichParagraphFormat &p) { p.alignment = a; });
}

void RichTextBox::setSelIndent(int twips)
{
    applyParagraph([&](RichParagraphFormat &p) { p.indent = twips; });
}

void RichTextBox::setSelRightIndent(int twips)
{
    applyParagraph([&](RichParagraphFormat &p) { p.rightIndent = twips; });
}

void RichTextBox::setSelFirstLineIndent(int twips)
{
    applyParagraph([&](RichParagraphFormat &p) { p.firstLineIndent = twips; });
}

void RichTextBox::setSelTabs(const QVector<int> &twips)
{
    QVector<int> t = twips;
    std::sort(t.begin(), t.end());
    applyParagraph([&](RichParagraphFormat &p) { p.tabs = t; });
}

void RichTextBox::setSelPageBreakBefore(bool on)
{
    applyParagraph([&](RichParagraphFormat &p) { p.pageBreakBefore = on; });
}

QVector<RichTextBox::Run> RichTextBox::runs() const
{
    QVector<Run> out;
    for (int i = 0; i < m_text.size(); ++i) {
        const bool nuovo = out.isEmpty() || m_fmt[i] != m_fmt[i - 1] || m_formats[m_fmt[i]].picture >= 0;
        if (nuovo)
            out.append(Run{i, QString(), m_formats[m_fmt[i]]});
        out.last().text.append(m_text[i]);
    }
    return out;
}

QVector<RichTextBox::Paragraph> RichTextBox::paragraphs() const
{
    QVector<Paragraph> out;
    out.append(Paragraph{m_paras[0], {}, m_current});
    bool aperto = false; // the last run of the current paragraph can take more characters
    for (int i = 0; i < m_text.size(); ++i) {
        if (m_text[i] == QLatin1Char('\n')) {
            out.last().endFormat = m_formats[m_fmt[i]];
            out.append(Paragraph{m_paras[out.size()], {}, m_current});
            aperto = false;
            continue;
        }
        const RichCharFormat &f = m_formats[m_fmt[i]];
        if (!aperto || m_fmt[i] != m_fmt[i - 1] || f.picture >= 0)
            out.last().runs.append(Run{i, QString(), f});
        out.last().runs.last().text.append(m_text[i]);
        aperto = f.picture < 0;
    }
    return out;
}

void RichTextBox::toTextDocument(QTextDocument *doc) const
{
    doc->clear();
    QTextCursor cur(doc);
    const QVector<Paragraph> paras = paragraphs();
    for (int n = 0; n < paras.size(); ++n) {
        const RichParagraphFormat &pf = paras[n].format;
        QTextBlockFormat bf;
        switch (pf.alignment) {
        case RichAlignment::Left: bf.setAlignment(Qt::AlignLeft); break;
        case RichAlignment::Right: bf.setAlignment(Qt::AlignRight); break;
        case RichAlignment::Center: bf.setAlignment(Qt::AlignHCenter); break;
        case RichAlignment::Justify: bf.setAlignment(Qt::AlignJustify); break;
        }
        bf.setLeftMargin(pf.indent / TwipsPerPixel);
        bf.setRightMargin(pf.rightIndent / TwipsPerPixel);
        bf.setTextIndent(pf.firstLineIndent / TwipsPerPixel);
        QList<QTextOption::Tab> tabs;
        for (int t : pf.tabs)
            tabs.append(QTextOption::Tab(t / TwipsPerPixel, QTextOption::LeftTab));
        bf.setTabPositions(tabs);
        if (pf.pageBreakBefore)
            bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        if (n == 0)
            cur.setBlockFormat(bf);
        else
            cur.insertBlock(bf);

        for (const Run &r : paras[n].runs) {
            const RichCharFormat &f = r.format;
            QTextCharFormat cf;
            if (isSymbolFont(f.fontName))
                // No Symbol font here: show the letters it stands for in a font that has them.
                cf.setFontFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
            else
                cf.setFontFamilies({f.fontName});
            cf.setFontPointSize(f.fontSize > 0 ? f.fontSize : 10);
            cf.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
            cf.setFontItalic(f.italic);
            cf.setFontUnderline(f.underline);
            cf.setFontStrikeOut(f.strikethrough);
            cf.setForeground(f.color);
            if (f.charOffset != 0 && f.fontSize > 0)
                cf.setBaselineOffset(f.charOffset / 20.0 / f.fontSize * 100.0);
            if (f.picture >= 0 && f.picture < m_pictures.size()) {
                const RichPicture &pic = m_pictures[f.picture];
                const QUrl nome(QStringLiteral("rtb://picture/%1").arg(f.picture));
                doc->addResource(QTextDocument::ImageResource, nome, QImage::fromData(pic.png, "PNG"));
                QTextImageFormat imf;
                imf.setName(nome.toString());
                imf.setWidth(pic.twips.width() / TwipsPerPixel);
                imf.setHeight(pic.twips.height() / TwipsPerPixel);
                cur.insertImage(imf);
                continue;
            }
            cur.insertText(isSymbolFont(f.fontName) ? symbolToUnicode(r.text) : r.text, cf);
        }
    }
}
