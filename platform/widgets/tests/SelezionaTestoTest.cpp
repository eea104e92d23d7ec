// Focus on a text box with its whole text selected, as the windows do after a refused
// value.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platform/widgets/SelezionaTesto.h"

namespace {

TEST(SelezionaTesto, SelectsTheWholeText)
{
    QWidget finestra;
    QLineEdit visibile(&finestra), nascosta(&finestra), vuota(&finestra);
    visibile.setText(QStringLiteral("12,50"));
    nascosta.setText(QStringLiteral("300"));
    nascosta.hide();
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));

    SelezionaTesto(visibile);
    EXPECT_EQ(visibile.selectedText(), "12,50");
    EXPECT_EQ(visibile.selectionStart(), 0);

    SelezionaTesto(nascosta); // cannot take the focus, still selected
    EXPECT_EQ(nascosta.selectedText(), "300");

    SelezionaTesto(vuota); // nothing to select, no failure
    EXPECT_FALSE(vuota.hasSelectedText());
}

} // namespace
