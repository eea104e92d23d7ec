/*
 * Tests the edge-detail window through its single instance: a first instance() builds it hidden
 * with a new window's values, and controls changed from code run the same reactions a user's
 * changes do, which numeroDisegni() counts. Each test ends with unload(), so the next instance()
 * starts afresh.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "detail/partbord.h"

using PartbordTest = TestSupport::Sandbox;

TEST_F(PartbordTest, CreatedHiddenWithItsInitialValues)
{
    partbord &w = partbord::instance();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Combo1->count(), 8);
    EXPECT_EQ(w.Combo2->itemText(7), "Profilo generico");
    EXPECT_EQ(w.Text5->text(), "10");
    EXPECT_EQ(w.Text6->text(), "10");
    EXPECT_FALSE(w.Check6->isChecked());
    partbord::unload();
}

TEST_F(PartbordTest, ControlsSetFromCodeRunTheirReactions)
{
    partbord &w = partbord::instance();
    const int prima = w.numeroDisegni();
    w.Combo1->setCurrentIndex(2);
    EXPECT_TRUE(w.Check3->isEnabled());
    w.Check3->setChecked(true);
    w.Combo1->setCurrentIndex(0); // "Non disegnare" clears the plaster options
    EXPECT_FALSE(w.Check3->isEnabled());
    EXPECT_FALSE(w.Check3->isChecked());
    w.Check1->setChecked(true);
    EXPECT_TRUE(w.Text7->isEnabled());
    EXPECT_GT(w.numeroDisegni(), prima);

    const int disegni = w.numeroDisegni();
    w.Text7->setText("0");
    // A text set from code is complete at once, so 0, a number but not above zero, is refused
    // straight away.
    EXPECT_EQ(prompts.ultimoTesto(), "Inserire Base Grondaia maggiore di zero");
    EXPECT_EQ(w.numeroDisegni(), disegni); // no redraw for a bad base
    w.Text7->setText("30");
    EXPECT_EQ(w.numeroDisegni(), disegni + 1);
    partbord::unload();
    EXPECT_FALSE(partbord::isLoaded());
}
