// The plan pages: the carbohydrate target, the net-carb calculation and the meals per day: what
// they accept, their Tab order, and that only a recalculating page offers targets.
#include "settings_pages_fixture.h"

#include "ui/common/control/value_slider.h"
#include "ui/settings/low_carb_chooser.h"
#include "ui/settings/meals_per_day_editor.h"
#include "ui/settings/plan_pages.h"

#include <QApplication>
#include <QSlider>
#include <QTest>

namespace {

using PlanPagesTest = SettingsPagesTest;

// Both bounds are inclusive: 10 and 300 are saved, while 9.9, 300.1 and an empty field are refused
// with the same message. Every case opens a new page, picks the custom card, types the grams and
// then tries to save.
TEST_F(PlanPagesTest, ACustomCarbohydrateTargetMustLieBetween10And300Grams)
{
    const QString message = QStringLiteral("Choose a custom target between 10 and 300 g.");
    const struct {
        const char* grams;
        bool saved;
    } cases[] = {{"9.9", false}, {"10", true}, {"300", true}, {"300.1", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grams);
        // Put back before each case, because an accepted one leaves the profile at custom. It also
        // gives a refused save a known level that must still be there afterwards.
        state->profile.lowCarb = LowCarbLevel::low;
        EditPage* page = push(makeCarbTargetPage());
        auto* chooser = child<LowCarbChooser>(page, "lowCarbChooser");
        // The click has to come before customField() is used: a chooser opened on another level
        // has no custom field yet.
        QTest::mouseClick(chooser->card(LowCarbLevel::custom), Qt::LeftButton);
        type(chooser->customField(), QString::fromLatin1(c.grams));
        if (!c.saved) {
            save(page);
            EXPECT_EQ(page->error(), message);
            EXPECT_EQ(state->profile.lowCarb, LowCarbLevel::low);
            // A refused save leaves its page open, so the loop closes it here before the next case
            // pushes another.
            page->back();
            settle();
            continue;
        }
        EXPECT_TRUE(saveKeepingTargets(page));
        EXPECT_EQ(state->profile.lowCarb, LowCarbLevel::custom);
        EXPECT_DOUBLE_EQ(state->profile.customNet, QString::fromLatin1(c.grams).toDouble());
    }

    // Another level saves whatever custom value the profile holds.
    state->profile.lowCarb = LowCarbLevel::low;
    // 5 g is below the lower bound of 10, yet saving very low succeeds and leaves the 5 as it was.
    // The range counts only while the custom level is the chosen one.
    state->profile.customNet = 5;
    EditPage* page = push(makeCarbTargetPage());
    QTest::mouseClick(child<LowCarbChooser>(page, "lowCarbChooser")->card(LowCarbLevel::veryLow), Qt::LeftButton);
    EXPECT_TRUE(saveKeepingTargets(page));
    EXPECT_EQ(state->profile.lowCarb, LowCarbLevel::veryLow);
    EXPECT_DOUBLE_EQ(state->profile.customNet, 5);
}

TEST_F(PlanPagesTest, TheCustomCarbFieldComesBeforeSaveInTabOrderOnceChosen)
{
    state->profile.lowCarb = LowCarbLevel::low;
    EditPage* page = push(makeCarbTargetPage());
    auto* chooser = child<LowCarbChooser>(page, "lowCarbChooser");
    ChoiceCard* custom = chooser->card(LowCarbLevel::custom);
    // The field is created by this click, after the page and its Save button. Qt puts a new widget
    // at the end of the focus chain by default, so without explicit ordering Tab would reach Save
    // first.
    QTest::mouseClick(custom, Qt::LeftButton);
    settle();
    ASSERT_TRUE(chooser->customField());
    custom->setFocus(Qt::TabFocusReason);
    QTest::keyClick(custom, Qt::Key_Tab);
    // Focus lands on the line edit inside the field, not on the field widget itself, so that is
    // the widget to compare.
    EXPECT_EQ(QApplication::focusWidget(), chooser->customField()->lineEdit());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page->saveButton());
}

TEST_F(PlanPagesTest, ShareSlidersRemadeForSnacksComeBeforeSaveInTabOrder)
{
    EditPage* page = push(makeMealsPerDayPage());
    auto* editor = child<MealsPerDayEditor>(page, "mealsPerDayEditor");
    // Switching snacks on adds a fourth share and makes the sliders anew. The expected widgets are
    // therefore collected only after the click; pointers taken earlier would belong to the old
    // sliders.
    QTest::mouseClick(editor->snacksRow(), Qt::LeftButton);
    settle();
    QList<QWidget*> expected;
    for (const MealType meal : {MealType::breakfast, MealType::lunch, MealType::dinner, MealType::snack}) {
        ASSERT_TRUE(editor->shareSlider(meal));
        expected.append(editor->shareSlider(meal)->slider());
    }
    expected.append(page->saveButton());
    editor->snacksRow()->setFocus(Qt::TabFocusReason);
    // Each Tab goes to whichever widget holds the focus now, so the loop walks the real chain from
    // the snacks row through four sliders to Save.
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
    }
}

TEST_F(PlanPagesTest, PagesThatDoNotRecalculateNeverOfferTargets)
{
    // Targets far from the recommendation: a recalculating page would offer new ones.
    state->setTargets(state->recommendedTargets().copyWith({}, {.kcal = 900, .protein = 20}));
    // Kept for the comparison at the end, which covers both saves: neither the net-carb page nor
    // the meals page may touch the targets.
    const Targets before = state->targets();

    EditPage* page = push(makeNetCarbPage());
    for (const SugarAlcoholPolicy policy :
         {SugarAlcoholPolicy::none, SugarAlcoholPolicy::erythritolOnly, SugarAlcoholPolicy::erythritolPlusHalf}) {
        ChoiceCard* policyCard = card(page, QStringLiteral("policyCard_") + enumName(policy));
        EXPECT_EQ(policyCard->accessibleName(), label(policy) + QStringLiteral(", ") + description(policy));
        EXPECT_EQ(policyCard->isSelected(), policy == SugarAlcoholPolicy::none);
    }
    QTest::mouseClick(card(page, QStringLiteral("policyCard_erythritolOnly")), Qt::LeftButton);
    save(page);
    // With nothing to offer, saving goes straight through: the page closes and the plain toast
    // appears.
    EXPECT_FALSE(offer());
    EXPECT_FALSE(pageOpen(page));
    EXPECT_EQ(toastShown(), QStringLiteral("Saved."));
    EXPECT_EQ(state->profile.sugarAlcohol, SugarAlcoholPolicy::erythritolOnly);

    page = push(makeMealsPerDayPage());
    QTest::mouseClick(child<MealsPerDayEditor>(page, "mealsPerDayEditor")->mealsCard(2), Qt::LeftButton);
    save(page);
    EXPECT_FALSE(offer());
    EXPECT_EQ(state->profile.mealsPerDay, 2);
    // Two meals mean lunch and dinner at 50 each. The size check below makes sure no breakfast
    // entry stays behind from the three-meal split.
    EXPECT_EQ(state->profile.mealSplit.get(MealType::lunch), 50);
    EXPECT_EQ(state->profile.mealSplit.get(MealType::dinner), 50);
    EXPECT_EQ(state->profile.mealSplit.size(), 2);
    EXPECT_EQ(state->targets(), before);
}

} // namespace
