// The rich-text document: formatting carried from one insertion to the next, selection,
// paragraph formats, pictures, the palette and Symbol letters.
#include <gtest/gtest.h>

#include <QImage>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/RichTextBox.h"

namespace {

TEST(RichTextBoxTest, FormattingCarriesOverFromOneInsertionToTheNext)
{
    RichTextBox box;
    // With nothing selected, each setter changes only the format waiting for the next insertion;
    // both insertions below take it, and the caret ends after them, at 3 with length 0.
    box.setSelFontName("Courier New");
    box.setSelBold(true);
    box.setSelText("ab");
    box.setSelText("c");
    EXPECT_EQ(box.text(), "abc");
    EXPECT_EQ(box.selStart(), 3);
    EXPECT_EQ(box.selLength(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(box.charFormatAt(i).bold);
        EXPECT_EQ(box.charFormatAt(i).fontName, "Courier New");
    }
    // A change on an empty selection touches no text, only what comes next.
    box.setSelBold(false);
    box.setSelColor(QColor(255, 0, 0));
    box.setSelText("d");
    // Index 2 is the 'c' typed before the change, so it keeps bold; index 3 is the 'd' typed after
    // it.
    EXPECT_TRUE(box.charFormatAt(2).bold);
    EXPECT_FALSE(box.charFormatAt(3).bold);
    EXPECT_EQ(box.charFormatAt(3).color, QColor(255, 0, 0));
    // The expected runs are 'abc', bold Courier New, and 'd', not bold and red: runs split where
    // the format changes.
    EXPECT_EQ(box.runs().size(), 2);
}

TEST(RichTextBoxTest, SelectionFormattingAndReplacement)
{
    RichTextBox box;
    box.setSelText("hello world");
    // Offsets count characters from 0, so start 6 with length 5 covers 'world'.
    box.setSelStart(6);
    box.setSelLength(5);
    EXPECT_EQ(box.selText(), "world");
    box.setSelUnderline(true);
    EXPECT_TRUE(box.charFormatAt(6).underline);
    EXPECT_FALSE(box.charFormatAt(5).underline);
    // The replacement takes the selection's formatting.
    box.setSelText("there!");
    EXPECT_EQ(box.text(), "hello there!");
    // 'there!' fills offsets 6 to 11, and the caret lands after it at 12 with nothing selected.
    EXPECT_TRUE(box.charFormatAt(11).underline);
    EXPECT_EQ(box.selStart(), 12);

    // Moving the caret takes the formatting of the character before it.
    box.setSelStart(3);
    EXPECT_FALSE(box.selFormat().underline);
    box.setSelStart(100); // clamped to the end
    EXPECT_EQ(box.selStart(), 12);
    EXPECT_TRUE(box.selFormat().underline);
    // At the end of the text there is nothing to select, so the length is cut to 0.
    box.setSelLength(5);
    EXPECT_EQ(box.selLength(), 0);
}

TEST(RichTextBoxTest, InsertAtTheStartAndClear)
{
    RichTextBox box;
    box.setSelText("corpo");
    box.setSelFontSize(16);
    // The caret ends just after the 7 inserted characters ('Titolo\n'), not where it was at the
    // end of 'corpo'.
    box.insertText(0, "Titolo\n");
    EXPECT_EQ(box.text(), "Titolo\ncorpo");
    EXPECT_EQ(box.selStart(), 7);
    EXPECT_EQ(box.paragraphCount(), 2);

    box.clear();
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(box.paragraphCount(), 1);
    // clear also resets the waiting format, so the size 16 set above is gone.
    EXPECT_EQ(box.selFormat(), RichCharFormat{});
    // '\r\n', a lone '\r' and '\n' each become one break; the trailing break leaves an empty
    // fourth paragraph, and setText puts the caret at the end.
    box.setText("a\r\nb\rc\n");
    EXPECT_EQ(box.text(), "a\nb\nc\n");
    EXPECT_EQ(box.paragraphCount(), 4);
    EXPECT_EQ(box.selStart(), box.length());
}

TEST(RichTextBoxTest, ParagraphFormats)
{
    RichTextBox box;
    box.setSelAlignment(RichAlignment::Center);
    box.setSelText("uno\ndue\n");
    // Paragraphs split from a centred one are centred too.
    EXPECT_EQ(box.paragraphs()[1].format.alignment, RichAlignment::Center);
    box.setSelAlignment(RichAlignment::Left);
    box.setSelIndent(720);
    // Tab stops given out of order come back sorted: {2000, 1000} reads as {1000, 2000}.
    box.setSelTabs({2000, 1000});
    box.setSelPageBreakBefore(true);
    box.setSelText("tre");
    const QVector<RichTextBox::Paragraph> p = box.paragraphs();
    // The trailing '\n' of 'uno\ndue\n' opened a third paragraph, and 'tre' with the formats set
    // just before it fills that paragraph.
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].format.alignment, RichAlignment::Center);
    EXPECT_EQ(p[2].format.alignment, RichAlignment::Left);
    EXPECT_EQ(p[2].format.indent, 720);
    EXPECT_EQ(p[2].format.tabs, (QVector<int>{1000, 2000}));
    EXPECT_TRUE(p[2].format.pageBreakBefore);
    EXPECT_EQ(p[2].runs.size(), 1);
    EXPECT_EQ(p[2].runs[0].text, "tre");

    // A selection over two paragraphs formats both; deleting the break merges them.
    box.setSelStart(1);
    box.setSelLength(5);
    box.setSelAlignment(RichAlignment::Right);
    EXPECT_EQ(box.paragraphs()[0].format.alignment, RichAlignment::Right);
    EXPECT_EQ(box.paragraphs()[1].format.alignment, RichAlignment::Right);
    box.setSelText("");
    EXPECT_EQ(box.text(), "ue\ntre");
    EXPECT_EQ(box.paragraphCount(), 2);
}

TEST(RichTextBoxTest, Pictures)
{
    RichTextBox box;
    QImage img(4, 2, QImage::Format_RGB32);
    img.fill(Qt::red);
    box.setSelText("x");
    // Each picture adds one object character to the text and one entry to pictures().
    EXPECT_TRUE(box.insertPicture(img));
    EXPECT_TRUE(box.insertPicture(img, QSize(1440, 720)));
    box.setSelText("y");
    EXPECT_EQ(box.text(), QString("x") + RichTextBox::ObjectChar + RichTextBox::ObjectChar + "y");
    ASSERT_EQ(box.pictures().size(), 2);
    EXPECT_EQ(box.pictures()[0].pixels, QSize(4, 2));
    // With no size given, twips come from pixels at 96 dpi: 4 px × 1440 / 96 = 60 and 2 px gives
    // 30.
    EXPECT_EQ(box.pictures()[0].twips, QSize(60, 30)); // 96 dpi
    EXPECT_EQ(box.pictures()[1].twips, QSize(1440, 720));
    const auto runs = box.paragraphs()[0].runs;
    ASSERT_EQ(runs.size(), 4); // each picture stands alone
    EXPECT_EQ(runs[1].format.picture, 0);
    EXPECT_EQ(runs[2].format.picture, 1);
    // Run 3 is the 'y'; a picture value of -1 marks a run with no picture, and other values index
    // pictures().
    EXPECT_EQ(runs[3].format.picture, -1);
    // A null image and bytes that are not a PNG are both refused with false.
    EXPECT_FALSE(box.insertPicture(QImage()));
    EXPECT_FALSE(box.insertPicturePng("not a png"));
}

TEST(RichTextBoxTest, PaletteAndSymbolLetters)
{
    // Indexes 0 to 15 map to colours; outside that range the result is empty and tests false.
    EXPECT_EQ(paletteColor(0), QColor(0, 0, 0));
    EXPECT_EQ(paletteColor(4), QColor(128, 0, 0));
    EXPECT_EQ(paletteColor(7), QColor(192, 192, 192));
    EXPECT_EQ(paletteColor(9), QColor(0, 0, 255));
    EXPECT_EQ(paletteColor(15), QColor(255, 255, 255));
    EXPECT_FALSE(paletteColor(16));
    EXPECT_FALSE(paletteColor(-1));

    // The conversion works both ways, letter by letter; space and 'x' pass through unchanged.
    EXPECT_EQ(symbolToUnicode("adD tot"), QString::fromUtf8("αδΔ τοτ"));
    EXPECT_EQ(unicodeToSymbol(QString::fromUtf8("αδΔ ≤ x")), QString("adD ") + QChar(0xA3) + " x");
    EXPECT_TRUE(isSymbolFont("symbol"));
    // The name matches whatever its case, but only as the whole name.
    EXPECT_FALSE(isSymbolFont("Symbols"));
}

TEST(RichTextBoxTest, ShownDocument)
{
    RichTextBox box;
    box.setSelFontName("Courier New");
    box.setSelText("qv = q·cos(");
    box.setSelFontName("Symbol");
    box.setSelText("a");
    box.setSelFontName("Courier New");
    box.setSelColor(QColor(0, 0, 255));
    box.setSelBold(true);
    box.setSelText(")\n");
    box.setSelAlignment(RichAlignment::Center);
    box.setSelPageBreakBefore(true);
    box.setSelCharOffset(45);
    box.setSelText("2");
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::blue);
    box.insertPicture(img);

    QTextDocument doc;
    box.toTextDocument(&doc);
    // The '\n' after ')' starts the second block, which holds the raised '2' and the picture.
    EXPECT_EQ(doc.blockCount(), 2);
    // The 'a' typed in the Symbol font shows in the document as the Greek letter it draws.
    EXPECT_EQ(doc.firstBlock().text(), QString::fromUtf8("qv = q·cos(α)"));
    const QTextBlock b2 = doc.firstBlock().next();
    EXPECT_EQ(b2.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(b2.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    bool immagine = false, apice = false;
    for (auto it = b2.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (f.charFormat().isImageFormat())
            immagine = true;
        else if (f.text() == "2")
            apice = f.charFormat().baselineOffset() > 0;
    }
    EXPECT_TRUE(immagine);
    EXPECT_TRUE(apice);
    // The closing bracket is bold and light blue.
    for (auto it = doc.firstBlock().begin(); !it.atEnd(); ++it)
        if (it.fragment().text() == ")") {
            EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Bold);
            EXPECT_EQ(it.fragment().charFormat().foreground().color(), QColor(0, 0, 255));
        }
}

} // namespace
