// The read-only view of a rich-text box: it follows the box's later writes, shows Symbol
// letters as Greek and keeps the colours, and goes empty when the box goes away.
#include <gtest/gtest.h>

#include <QTest>
#include <QTextBlock>
#include <memory>

#include "platform/RichTextBox.h"
#include "platform/widgets/RichTextView.h"

namespace {

TEST(RichTextViewTest, FollowsTheBox)
{
    RichTextView view;
    EXPECT_TRUE(view.isReadOnly());
    auto box = std::make_unique<RichTextBox>();
    box->setSelFontName("Courier New");
    box->setSelText("        Freccia ");
    view.setBox(box.get());
    EXPECT_EQ(view.toPlainText(), "        Freccia ");

    // Later writes show once the event loop runs; Symbol letters show as Greek.
    box->setSelFontName("Symbol");
    box->setSelText("d");
    box->setSelFontName("Courier New");
    box->setSelColor(*paletteColor(9));
    box->setSelText("max\nseconda");
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.toPlainText().contains("seconda"); }, 2000));
    EXPECT_EQ(view.toPlainText(), QString::fromUtf8("        Freccia δmax\nseconda"));
    EXPECT_EQ(view.document()->blockCount(), 2);
    const QTextBlock b = view.document()->lastBlock();
    EXPECT_EQ(b.begin().fragment().charFormat().foreground().color(), QColor(0, 0, 255));

    box->clear();
    view.refresh();
    EXPECT_EQ(view.toPlainText(), "");

    // A box that goes away leaves an empty view, not a dangling one.
    box->setSelText("x");
    view.refresh();
    box.reset();
    EXPECT_EQ(view.box(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.toPlainText().isEmpty(); }, 2000));
}

} // namespace
