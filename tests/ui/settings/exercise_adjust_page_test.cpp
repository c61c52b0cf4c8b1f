// The exercise-credit page: its choices and the custom share.
#include "settings_pages_fixture.h"

#include "ui/common/control/value_slider.h"
#include "ui/settings/exercise_adjust_page.h"

#include <QSlider>
#include <QTest>

namespace {

using ExerciseAdjustPageTest = SettingsPagesTest;

// Walks through one run of edits in which each step starts from the percentage the previous one
// saved or the test sets. The profile keeps just a number, and the page works out from it whether
// a fixed card or the custom one is selected. Each save or Back closes the page, so a new one is
// pushed before the next step.
TEST_F(ExerciseAdjustPageTest, ExerciseCreditChoices)
{
    state->profile.exerciseAdjustPct = 50;
    auto* page = push(new ExerciseAdjustPage);
    EXPECT_TRUE(page->card(1)->isSelected());
    EXPECT_FALSE(page->customCard()->isSelected());
    EXPECT_FALSE(page->slider()->isVisible());
    EXPECT_EQ(page->customCard()->subtitle(), QStringLiteral("Choose your own percentage"));
    EXPECT_EQ(page->card(0)->subtitle(), QStringLiteral("Recommended default"));

    // Going from the fixed 50 % to custom starts at 25 instead of carrying the 50 over.
    QTest::mouseClick(page->customCard(), Qt::LeftButton);
    EXPECT_EQ(page->pct(), 25);
    EXPECT_TRUE(page->slider()->isVisible());
    EXPECT_EQ(page->slider()->value(), 25);
    EXPECT_EQ(page->slider()->slider()->value(), 4); // 5 + 4 steps of 5
    EXPECT_EQ(page->customCard()->subtitle(), QStringLiteral("Add 25%"));
    EXPECT_FALSE(page->card(1)->isSelected());

    // Position 9 is 5 + 9 * 5 = 50, the same value as a fixed card, yet the custom card stays in
    // use while the page is open.
    page->slider()->slider()->setValue(9); // 50 %
    EXPECT_EQ(page->pct(), 50);
    EXPECT_EQ(page->customCard()->subtitle(), QStringLiteral("Add 50%"));
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(state->profile.exerciseAdjustPct, 50);
    EXPECT_FALSE(pageOpen(page));
    EXPECT_EQ(toastShown(), QStringLiteral("Saved."));

    page = push(new ExerciseAdjustPage); // a custom 50 % opens as the fixed choice
    EXPECT_TRUE(page->card(1)->isSelected());
    EXPECT_FALSE(page->isCustom());
    page->back();
    settle();

    state->profile.exerciseAdjustPct = 3; // from a restored backup
    page = push(new ExerciseAdjustPage);
    EXPECT_TRUE(page->customCard()->isSelected());
    EXPECT_EQ(page->slider()->slider()->value(), 0); // drawn at 5
    EXPECT_EQ(page->slider()->valueText(), QStringLiteral("3%"));
    EXPECT_EQ(page->customCard()->subtitle(), QStringLiteral("Add 3%"));
    // The click must not replace 3 with the starting value 25, nor with the 5 at which the slider
    // is drawn.
    QTest::mouseClick(page->customCard(), Qt::LeftButton); // not a fixed value: stays 3
    EXPECT_EQ(page->pct(), 3);
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(state->profile.exerciseAdjustPct, 3);

    // Choosing a fixed card leaves custom mode, hides the slider and replaces the odd 3.
    page = push(new ExerciseAdjustPage);
    QTest::mouseClick(page->card(0), Qt::LeftButton);
    EXPECT_FALSE(page->isCustom());
    EXPECT_FALSE(page->slider()->isVisible());
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(state->profile.exerciseAdjustPct, 0);

    page = push(new ExerciseAdjustPage); // Back discards the choice
    QTest::mouseClick(page->card(3), Qt::LeftButton);
    QTest::keyClick(page, Qt::Key_Escape);
    settle();
    EXPECT_EQ(state->profile.exerciseAdjustPct, 0);
}

} // namespace
