// The RTF writer against a golden file, read back by the toolkit, page breaks, user text
// that cannot break the file, an empty box and failed saves.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImage>

#include "TestSupport.h"
#include "platform/Cp1252.h"
#include "platform/RichTextBox.h"
#include "platform/RtfWriter.h"
#include "platform/tests/Oro.h"

namespace {

// A 2×1 PNG (red, blue), fixed bytes so the file does not depend on the image encoder.
const QByteArray Png = QByteArray::fromHex(
    "89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000d49444154789c63f8cf0004"
    "ff01070001ffe2239e590000000049454e44ae426082");

// What a reader finds in an RTF file: the text (paragraph ends as "\n", Symbol-font
// bytes as the letters they draw, pictures as the object character), the pictures, and
// whether the file is well formed.
struct Letto
{
    // Filled only from the text destination; the font table, skipped groups and picture data never
    // reach it.
    QString testo;
    // The hex of each picture group, decoded to bytes when that group closes.
    QList<QByteArray> immagini;
    // Font number to name, with the trailing ';' removed.
    QHash<int, QString> fonts;
    // The fcharset parameter of each font, kept as its digits; "2" makes that font's characters
    // decode as Symbol letters.
    QHash<int, QByteArray> charset;
    // Set to false when a '}' has no matching '{' or a group is still open at the end.
    bool bilanciato = true;
    // Set to false as soon as any byte of the file is 0x80 or above.
    bool soloAscii = true;
    QString errore;
};

// Scans the bytes once, keeping a stack of group states: '{' saves the current font and
// destination, and '}' restores them. Control words switch destination or emit characters, and
// plain bytes go to the current destination.
Letto leggiRtf(const QByteArray &rtf)
{
    Letto r;
    struct Stato
    {
        int font = 0;
        enum
        {
            Testo,
            Salta,
            FontTbl,
            Pict
        } dest = Testo;
    };
    QList<Stato> pila;
    Stato s;
    int saltaCaratteri = 0;
    int fontCorrente = -1; // while reading the font table
    QByteArray nomeFont, hex;
    for (char c : rtf)
        if (static_cast<unsigned char>(c) >= 0x80)
            r.soloAscii = false;

    // In the text destination it drops a pending fallback, otherwise it appends the character,
    // mapped to its Greek letter when the current font has charset 2; in the font table it builds
    // the font name.
    auto aggiungi = [&](QChar ch) {
        if (s.dest == Stato::Testo) {
            if (saltaCaratteri > 0) {
                --saltaCaratteri;
                return;
            }
            r.testo += r.charset.value(s.font) == "2" ? symbolToUnicode(QString(ch))[0] : ch;
        } else if (s.dest == Stato::FontTbl) {
            nomeFont += char(ch.unicode());
        }
    };
    for (int i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            pila.append(s);
        } else if (c == '}') {
            // Closing a picture group ends its hex payload.
            if (s.dest == Stato::Pict)
                r.immagini.append(QByteArray::fromHex(hex));
            // An entry group that closes with the font table as its parent records the name
            // collected since the previous entry.
            if (s.dest == Stato::FontTbl && fontCorrente >= 0 && pila.size() >= 1
                && pila.last().dest == Stato::FontTbl) {
                QByteArray n = nomeFont.trimmed();
                if (n.endsWith(';'))
                    n.chop(1);
                r.fonts[fontCorrente] = QString::fromLatin1(n);
                nomeFont.clear();
            }
            // An unmatched '}' ends the scan at once.
            if (pila.isEmpty()) {
                r.bilanciato = false;
                return r;
            }
            s = pila.takeLast();
        } else if (c == '\r' || c == '\n') {
            // Raw line breaks carry no text in RTF; only \par makes a paragraph.
            continue;
        } else if (c == '\\') {
            const char d = i + 1 < rtf.size() ? rtf[i + 1] : 0;
            // An escaped backslash or brace is a literal character.
            if (d == '\\' || d == '{' || d == '}') {
                aggiungi(QLatin1Char(d));
                ++i;
            } else if (d == '\'') {
                // Two hex digits give one byte, so \'a3 gives 0xA3. In a charset-2 font the byte
                // is kept as a code point for the Symbol mapping; otherwise it is decoded as
                // cp1252.
                const int b = rtf.mid(i + 2, 2).toInt(nullptr, 16);
                const bool simboli = r.charset.value(s.font) == "2";
                aggiungi(simboli ? QChar(b) : Cp1252::toUnicode(QByteArray(1, char(b)))[0]);
                // Together with the loop's ++i this steps over all four bytes: backslash, quote
                // and two digits.
                i += 3;
            } else if (d == '*') {
                // The \* destination marks the current group to be skipped whole.
                s.dest = Stato::Salta;
                ++i;
            } else {
                // A control word is its letters, then an optional sign or digit followed by more
                // digits as its parameter, then one space that belongs to it; for example, \fs23
                // gives 'fs' and '23'.
                int j = i + 1;
                while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
                    ++j;
                const QByteArray parola = rtf.mid(i + 1, j - i - 1);
                int k = j;
                if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k]))))
                    ++k;
                while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k])))
                    ++k;
                const QByteArray numero = rtf.mid(j, k - j);
                if (k < rtf.size() && rtf[k] == ' ')
                    ++k;
                // Moves back one byte so that the loop's ++i lands on the first byte after the
                // word.
                i = k - 1;
                if (parola == "fonttbl")
                    s.dest = Stato::FontTbl;
                else if (parola == "colortbl" || parola == "stylesheet" || parola == "info")
                    s.dest = Stato::Salta;
                else if (parola == "pict") {
                    // A picture counts as one object character in the text, as it does in
                    // RichTextBox; its hex follows as plain bytes.
                    s.dest = Stato::Pict;
                    hex.clear();
                    if (s.dest == Stato::Pict)
                        r.testo += RichTextBox::ObjectChar;
                } else if (parola == "f") {
                    // Inside the font table, \fN starts an entry; elsewhere it selects the font
                    // for the text that follows.
                    if (s.dest == Stato::FontTbl)
                        fontCorrente = numero.toInt();
                    else
                        s.font = numero.toInt();
                } else if (parola == "fcharset" && s.dest == Stato::FontTbl)
                    r.charset[fontCorrente] = numero;
                else if (parola == "par")
                    aggiungi(QLatin1Char('\n'));
                else if (parola == "tab")
                    aggiungi(QLatin1Char('\t'));
                else if (parola == "u") {
                    // The parameter is a signed 16-bit value, and the cast to char16_t wraps
                    // negative values back: -1279 becomes 65536 - 1279 = U+FB01.
                    aggiungi(QChar(char16_t(numero.toInt())));
                    saltaCaratteri = 1;
                }
            }
        } else if (s.dest == Stato::Pict) {
            hex += c;
        } else if (s.dest != Stato::Salta) {
            aggiungi(QLatin1Char(c));
        }
    }
    // A group still open at the end means the file is not balanced.
    if (!pila.isEmpty())
        r.bilanciato = false;
    return r;
}

// A document that uses every feature the writer knows.
void componi(RichTextBox &box)
{
    box.setSelFontName("Courier New");
    box.setSelFontSize(10);
    // Backslashes, braces and characters outside ASCII, all of which need escaping in the output.
    box.setSelText("Barre \\ graffe {} e accenti: àèéìòù € « » °\n");
    box.setSelText("        Av      = A-2·B·tf        = \t0,0007964 mq\n");
    box.setSelText("        Freccia ");
    // The Symbol runs hold a Latin letter ('d') and Greek letters typed as Unicode, so both forms
    // go through the writer.
    box.setSelFontName("Symbol");
    box.setSelText("d");
    box.setSelFontName("Courier New");
    box.setSelText("max = ");
    box.setSelFontName("Symbol");
    box.setSelText(QString::fromUtf8("αΔ≤"));
    box.setSelFontName("Courier New");
    box.setSelText("\n");
    box.setSelBold(true);
    box.setSelColor(*paletteColor(9));
    box.setSelText("NON VERIFICA");
    box.setSelBold(false);
    box.setSelColor(*paletteColor(0));
    box.setSelItalic(true);
    box.setSelUnderline(true);
    box.setSelStrikethrough(true);
    box.setSelText(" tutto");
    box.setSelItalic(false);
    box.setSelUnderline(false);
    box.setSelStrikethrough(false);
    box.setSelText(" m");
    box.setSelCharOffset(45);
    box.setSelText("2");
    box.setSelCharOffset(-40);
    box.setSelText("x");
    box.setSelCharOffset(0);
    box.setSelText(QString::fromUtf8(" Ω → fine\n"));
    box.setSelFontName("Times New Roman");
    box.setSelFontSize(14);
    box.setSelAlignment(RichAlignment::Center);
    box.setSelPageBreakBefore(true);
    box.setSelText("Capitolo 5\n");
    box.setSelPageBreakBefore(false);
    box.setSelAlignment(RichAlignment::Justify);
    box.setSelIndent(567);
    box.setSelRightIndent(283);
    box.setSelFirstLineIndent(-283);
    box.setSelTabs({1134, 2268});
    // RTF gives sizes in half-points, so 11.5 points is written as \fs23.
    box.setSelFontSize(11.5);
    box.setSelText("Rientrato\tcon\ttabulazioni\n");
    box.setSelIndent(0);
    box.setSelRightIndent(0);
    box.setSelFirstLineIndent(0);
    box.setSelTabs({});
    box.setSelAlignment(RichAlignment::Right);
    // The fixed PNG, given a size of 1440×720 twips, in a right-aligned paragraph.
    box.insertPicturePng(Png, QSize(1440, 720));
    box.setSelText("\n");
}

TEST(RtfWriterTest, GoldenFile)
{
    RichTextBox box;
    componi(box);
    const QByteArray rtf = RtfWriter::toRtf(box);
    TestSupport::ConfrontaConOro(rtf, QStringLiteral(TEST_DATA_DIR "/rtf/completo/atteso.rtf"));
}

TEST(RtfWriterTest, ReadsBack)
{
    RichTextBox box;
    componi(box);
    const QByteArray rtf = RtfWriter::toRtf(box);
    const Letto r = leggiRtf(rtf);
    EXPECT_TRUE(r.bilanciato);
    EXPECT_TRUE(r.soloAscii); // every other character is escaped
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));

    // The text as shown: Symbol-font runs are the Greek letters they draw.
    QString atteso;
    // Builds the expected text from the runs, mapping Symbol-font runs the same way the reader
    // maps charset-2 characters.
    for (const RichTextBox::Run &run : box.runs())
        atteso += isSymbolFont(run.format.fontName) ? symbolToUnicode(run.text) : run.text;
    EXPECT_EQ(r.testo.toStdString(), atteso.toStdString());

    ASSERT_EQ(r.immagini.size(), 1);
    // The hex in the picture group decodes back to exactly the fixed PNG bytes.
    EXPECT_EQ(r.immagini[0], Png);

    int symbol = -1;
    for (auto it = r.fonts.cbegin(); it != r.fonts.cend(); ++it)
        if (it.value() == "Symbol")
            symbol = it.key();
    ASSERT_GE(symbol, 0);
    EXPECT_EQ(r.charset.value(symbol), "2");
    // Font 0 is Arial even though the document never sets that font.
    EXPECT_EQ(r.fonts.value(0), "Arial");
    EXPECT_TRUE(rtf.contains("\\ftech\\fcharset2 Symbol;"));
    EXPECT_TRUE(rtf.contains("\\red0\\green0\\blue255;"));
    EXPECT_TRUE(rtf.contains("\\up5 2"));
    EXPECT_TRUE(rtf.contains("\\dn4 x"));
    EXPECT_TRUE(rtf.contains("\\pagebb"));
    // Greek letters: the character drawn as a Unicode escape, the font's letter after it.
    EXPECT_TRUE(rtf.contains("\\u948 d\\plain"));
    EXPECT_TRUE(rtf.contains("\\u8804 \\'a3"));
    EXPECT_TRUE(rtf.contains("\\qj\\li567\\ri283\\fi-283\\tx1134\\tx2268"));
    EXPECT_TRUE(rtf.contains("\\fs23\\cf")); // 11.5 points
}

TEST(RtfWriterTest, EmptyParagraphOpeningAPageIsAPageBreakCharacter)
{
    RichTextBox box;
    box.setSelText("prima\n");
    box.setSelPageBreakBefore(true);
    box.setSelText("\n");
    box.setSelPageBreakBefore(false);
    box.setSelText("dopo");
    const QByteArray rtf = RtfWriter::toRtf(box);
    // Counting "\page" also matches \pagebb, so a count of 1 means this paragraph got a page-break
    // character and no \pagebb.
    EXPECT_EQ(rtf.count("\\page"), 1);
    EXPECT_TRUE(rtf.contains("\\pard\\ql\\page\\plain")) << rtf.toStdString();
    // The reader ignores \page, so the empty paragraph shows as two breaks in a row.
    EXPECT_EQ(leggiRtf(rtf).testo, "prima\n\ndopo");
}

TEST(RtfWriterTest, UserTextCannotBreakTheFile)
{
    RichTextBox box;
    // Braces, backslashes and RTF-looking words typed as user text must come back as plain text,
    // with the groups still balanced.
    box.setSelText("}}{\\par fine \\'41 {\\rtf1}");
    const QByteArray rtf = RtfWriter::toRtf(box);
    const Letto r = leggiRtf(rtf);
    EXPECT_TRUE(r.bilanciato);
    EXPECT_EQ(r.testo, box.text());
}

// Characters outside the code page are written as Unicode escapes whose value is a signed
// 16-bit number, as the format requires: above U+7FFF the value is negative (u - 65536).
// A reader that takes the parameter as it stands must find every character again.
TEST(RtfWriterTest, UnicodeEscapesAreSigned16BitValues)
{
    const struct
    {
        char16_t carattere;
        const char *escape;
    } casi[] = {
        {u'\u2264', "\\u8804?"},   // below the sign bit: as it is
        {u'\u7fff', "\\u32767?"},  // the largest positive value
        {u'\u8000', "\\u-32768?"}, // the first with the sign bit set
        {u'\ufb01', "\\u-1279?"},  // a ligature
        {u'\ufffd', "\\u-3?"},     // the replacement character
        {0xd83d, "\\u-10179?"},      // the two halves of U+1F600, each on its own
        {0xde00, "\\u-8704?"},
    };
    for (const auto &c : casi) {
        RichTextBox box;
        box.setSelText(QStringLiteral("a") + QChar(c.carattere) + QStringLiteral("b"));
        const QByteArray rtf = RtfWriter::toRtf(box);
        // The 'a' and 'b' on either side of the escape show that nothing else is written around
        // it; the '?' is the fallback character.
        EXPECT_TRUE(rtf.contains(QByteArray("a") + c.escape + "b")) << c.escape << "\n" << rtf.toStdString();
    }
    // Every escape in a document of such characters is within the signed range.
    RichTextBox box;
    box.setSelText(QStringLiteral("\u8000\u9fa5\uac00\ufb01\uff21\ufffd\U0001F600"));
    const QByteArray rtf = RtfWriter::toRtf(box);
    int escape = 0;
    for (qsizetype i = rtf.indexOf("\\u"); i >= 0; i = rtf.indexOf("\\u", i + 1)) {
        qsizetype k = i + 2;
        if (k < rtf.size() && rtf[k] == '-')
            ++k;
        while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k])))
            ++k;
        const QByteArray numero = rtf.mid(i + 2, k - i - 2);
        if (numero.isEmpty())
            continue; // another control word (\ul ...)
        ++escape;
        const int valore = numero.toInt();
        EXPECT_GE(valore, -32768) << numero.toStdString();
        EXPECT_LE(valore, 32767) << numero.toStdString();
    }
    // Eight escapes: six characters, plus U+1F600 counted as its two halves.
    EXPECT_EQ(escape, 8);
    // Reading the file back with the signed values must give every character again, including both
    // surrogate halves.
    EXPECT_EQ(leggiRtf(rtf).testo, box.text());
}

TEST(RtfWriterTest, EmptyBox)
{
    RichTextBox box;
    const Letto r = leggiRtf(RtfWriter::toRtf(box));
    EXPECT_TRUE(r.bilanciato);
    EXPECT_EQ(r.testo, "");
}

class RtfSalvaTest : public TestSupport::Sandbox
{
};

TEST_F(RtfSalvaTest, SaveAndFailures)
{
    RichTextBox box;
    box.setSelText(QString::fromUtf8("Relazione di calcolo – solaio"));
    const QString file = percorso("relazione.rtf");
    QString errore;
    ASSERT_TRUE(RtfWriter::save(box, file, &errore)) << errore.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The saved file holds exactly the bytes that toRtf produces.
    EXPECT_EQ(f.readAll(), RtfWriter::toRtf(box));

    // A device that refuses the bytes is a failure, not a success.
    QByteArray dati;
    QBuffer soloLettura(&dati);
    soloLettura.open(QIODevice::ReadOnly);
    // A buffer opened read-only refuses every write, so write must return false and fill errore.
    EXPECT_FALSE(RtfWriter::write(box, soloLettura, &errore));
    EXPECT_FALSE(errore.isEmpty());

    // Saving into a subfolder the test never creates must also fail.
    EXPECT_FALSE(RtfWriter::save(box, percorso("manca/relazione.rtf"), &errore));
}

} // namespace
