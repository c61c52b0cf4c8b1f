// The last pages of the first-run setup: the calorie target and its macros, the review and
// the start page, with the suggestion, a typed target and the calorie floor.
#include "onboarding_fixture.h"

#include "ui/common/control/height_field.h"
#include "ui/common/control/weight_field.h"
#include "ui/common/list_card/label_value_row.h"
#include "ui/onboarding/calories_step.h"
#include "ui/onboarding/goal_step.h"
#include "ui/onboarding/personal_step.h"
#include "ui/onboarding/review_step.h"
#include "ui/onboarding/start_step.h"
#include "ui/settings/activity_chooser.h"

#include <QLabel>

namespace {

// Readers for the last pages. Those that go through `calories()` work only while the calorie step
// shows, as it gives null on any other; `reviewValue` builds its rows from the draft and the
// chosen targets and so works from any step.
class OnboardingTargetsTest : public OnboardingTest {
protected:
    CaloriesStep* calories() const { return page<CaloriesStep>(); }
    QString caption() const
    {
        return calories()->kcalField()->findChild<QLabel*>(QStringLiteral("numFieldCaption"))->text();
    }
    // The rows come in the page's order: protein, fat, total carbs, the part taken off them, net
    // carbs. The first three carry their share of the calories.
    QStringList macroTexts() const
    {
        QStringList texts;
        for (LabelValueRow* row : calories()->macroRows())
            texts.append(row->value());
        return texts;
    }
    // An unknown label is recorded as a failure and the test goes on with an empty string. That
    // keeps a missing row apart from a row whose value is really empty, as the food preferences
    // can be.
    QString reviewValue(const QString& label) const
    {
        for (const ReviewRow& row : reviewRows(flow->draft(), flow->chosen()))
            if (row.label == label)
                return row.value;
        ADD_FAILURE() << "no row " << label.toStdString();
        return {};
    }
    // The three signs have to agree: what the caption says, no button to return to the suggestion,
    // and targets not marked as set by hand. `isVisible` is also false on a page that is not
    // shown, so this is asked on the calorie step.
    bool suggestionInForce() const
    {
        return caption() == QStringLiteral("Suggested value. You can adjust it.") &&
               !calories()->suggestedButton()->isVisible() && flow->chosen().custom.isEmpty();
    }
};

TEST_F(OnboardingTargetsTest, TheDefaultsGiveTheSuggestionOnEveryPage)
{
    openFlow();
    advanceTo(8);
    EXPECT_EQ(flow->title(), QStringLiteral("Your Calories & Macros"));
    EXPECT_EQ(calories()->kcalField()->text(), QStringLiteral("1620"));
    EXPECT_TRUE(suggestionInForce());
    // The two banners differ: the one about the floor does not exist unless the suggestion was
    // raised, the other is there and hidden.
    EXPECT_EQ(calories()->floorBanner(), nullptr);
    EXPECT_FALSE(calories()->lowBanner()->isVisible());
    // The shares are of 1620 kcal: 142 g × 4 is 568, or 35%; 80 g × 9 is 720, or 44%; 83 g × 4 is
    // 332, or 20%. They are rounded one by one and need not add up to 100. Net carbs are 83 less
    // 23, or 60 g.
    EXPECT_EQ(macroTexts(),
              (QStringList{QStringLiteral("142 g  \u00b7  35%"), QStringLiteral("80 g  \u00b7  44%"),
                           QStringLiteral("83 g  \u00b7  20%"), QStringLiteral("23 g"), QStringLiteral("60 g")}));

    advanceTo(10);
    EXPECT_EQ(reviewValue(QStringLiteral("Personal")),
              QStringLiteral("No name \u00b7 40 years \u00b7 Female \u00b7 165 cm \u00b7 80 kg"));
    EXPECT_EQ(reviewValue(QStringLiteral("Body style")), QStringLiteral("Not selected"));
    EXPECT_EQ(reviewValue(QStringLiteral("Goal")), QStringLiteral("Lose Weight \u00b7 goal 70 kg"));
    EXPECT_EQ(reviewValue(QStringLiteral("Meals")), QStringLiteral("3 meals per day"));
    EXPECT_EQ(reviewValue(QStringLiteral("Low-carb level")), label(LowCarbLevel::low));
    // Running text groups the thousands, "1,620", while the field that is typed into holds a plain
    // "1620".
    EXPECT_EQ(reviewValue(QStringLiteral("Daily targets")),
              QStringLiteral("1,620 kcal \u00b7 protein 142 g \u00b7 fat 80 g \u00b7 net carbs 60 g"));
    EXPECT_EQ(reviewValue(QStringLiteral("Progress check-ins")), QStringLiteral("Every 7 days"));

    advanceTo(11);
    EXPECT_EQ(child<QLabel>("startHeadline")->text(), QStringLiteral("You're all set"));
    EXPECT_EQ(
        child<QLabel>("startTargets")->text(),
        QStringLiteral("Your starting targets are 1,620 kcal with 142 g protein, 80 g fat and 60 g net carbs a day."));
}

TEST_F(OnboardingTargetsTest, ATypedTargetIsHandSetUnlessWithinOneKcalOfTheSuggestion)
{
    openFlow();
    advanceTo(8);
    retype(calories()->kcalField(), QStringLiteral("1620.5"));
    EXPECT_TRUE(suggestionInForce()) << "less than 1 kcal away counts as the suggestion";

    QLineEdit* edit = calories()->kcalField()->lineEdit();
    retype(edit, QStringLiteral("2000"));
    // The line edit fetched before typing is used to the end of this test, so the page must update
    // around it. A rebuilt field would lose the cursor in the middle of a number.
    EXPECT_EQ(QApplication::focusWidget(), edit) << "the field is not made anew while typing";
    EXPECT_EQ(caption(), QStringLiteral("Customized \u00b7 suggested 1,620 kcal"));
    EXPECT_TRUE(calories()->suggestedButton()->isVisible());
    // The shares now refer to 2000 kcal: 119 g × 9 is 1071, or 54%. Net carbs stay at 60 g, 88
    // less 28, as they follow the low-carb level and not the calories.
    EXPECT_EQ(macroTexts(),
              (QStringList{QStringLiteral("144 g  \u00b7  29%"), QStringLiteral("119 g  \u00b7  54%"),
                           QStringLiteral("88 g  \u00b7  18%"), QStringLiteral("28 g"), QStringLiteral("60 g")}));
    EXPECT_EQ(flow->chosen().custom, QStringList{QStringLiteral("kcal")});

    QTest::mouseClick(calories()->suggestedButton(), Qt::LeftButton);
    EXPECT_EQ(calories()->kcalField()->text(), QStringLiteral("1620"));
    EXPECT_TRUE(suggestionInForce());

    // A target is typed first, so that emptying the field has something to drop.
    retype(edit, QStringLiteral("2000"));
    retype(edit, QString());
    EXPECT_TRUE(suggestionInForce()) << "an empty field means the suggestion";
    EXPECT_EQ(calories()->kcalField()->text(), QString()) << "and its text stays as it is";

    // A typed target survives to Start, marked as set by hand.
    retype(edit, QStringLiteral("2000"));
    // Three steps on from the calorie page; the Next after it is the Start button, which stores
    // the targets.
    advanceTo(11);
    pressNext();
    ASSERT_TRUE(state->storedTargets.has_value());
    EXPECT_EQ(state->storedTargets->kcal, 2000);
    EXPECT_EQ(state->storedTargets->custom, QStringList{QStringLiteral("kcal")});
}

TEST_F(OnboardingTargetsTest, ChoosingAGoalDropsTheTypedTarget)
{
    openFlow();
    advanceTo(8);
    retype(calories()->kcalField(), QStringLiteral("2000"));
    flow->jump(3);
    // Lose is the default goal already, so choosing a goal drops the typed target even when the
    // goal stays the same.
    page<GoalStep>()->card(Goal::lose)->click();
    advanceTo(8);
    EXPECT_EQ(calories()->kcalField()->text(), QStringLiteral("1620"));
    EXPECT_TRUE(suggestionInForce());
}

TEST_F(OnboardingTargetsTest, BelowTheFloorTheSuggestionIsMaintenanceAndBothWarningsShow)
{
    openFlow();
    advanceTo(1);
    PersonalStep* personal = page<PersonalStep>();
    retype(personal->ageField(), QStringLiteral("80"));
    retype(personal->heightField()->cmField(), QStringLiteral("150"));
    retype(personal->weightField()->numField(), QStringLiteral("45"));
    advanceTo(3);
    // The default goal of 70 kg lies above the 45 kg just typed and would be refused for weight
    // loss, so the walk on to the next step needs a lower one.
    retype(page<GoalStep>()->goalWeightField()->numField(), QStringLiteral("44"));
    advanceTo(4);
    flow->findChild<ActivityChooser*>()->card(ActivityLevel::sedentary)->click();
    advanceTo(8);

    // The suggestion stays under the 1,200 kcal floor: maintenance is only 990 kcal here, and
    // raising the target to the floor would be above what keeps the weight.
    EXPECT_EQ(calories()->kcalField()->text(), QStringLiteral("990"));
    ASSERT_NE(calories()->floorBanner(), nullptr);
    EXPECT_EQ(calories()->floorBanner()->text(),
              QStringLiteral("The calculation came out below 1,200 kcal, so the suggestion was raised to your "
                             "estimated maintenance, 990 kcal. For a personalised plan please speak with a "
                             "registered dietitian or doctor."));
    EXPECT_TRUE(calories()->lowBanner()->isVisible());
    saveScreen(window->window.get(), QStringLiteral("onboarding_08_floor_1200"));
}

TEST_F(OnboardingTargetsTest, FloorWarningNamesWhereTheSuggestionWasRaisedTo)
{
    // The first number is the floor, the second where the suggestion ended up. Equal numbers give
    // "that level"; a lower second one is named as maintenance with its value, as 1,340 under a
    // floor of 1,500.
    EXPECT_EQ(floorWarningText(1200, 1200),
              QStringLiteral("The calculation came out below 1,200 kcal, so the suggestion was raised to that level. "
                             "For a personalised plan please speak with a registered dietitian or doctor."));
    EXPECT_TRUE(floorWarningText(1500, 1340).contains(QStringLiteral("your estimated maintenance, 1,340 kcal.")));
    // With a total of 0 kcal there is nothing to divide by, so the share is given as 0%.
    EXPECT_EQ(macroLineText(50, 4, 0), QStringLiteral("50 g  \u00b7  0%")) << "no share of nothing";
}

TEST_F(OnboardingTargetsTest, ReviewShowsTheAgeAsTypedAndTheFoodPreferencesInOrder)
{
    openFlow();
    advanceTo(1);
    retype(page<PersonalStep>()->ageField(), QStringLiteral("40.6"));
    advanceTo(10);
    EXPECT_TRUE(reviewValue(QStringLiteral("Personal")).contains(QStringLiteral(" 40.6 years ")));
    // The review shows the typed text, but the birth date is made from whole years: 40.6 counts as
    // 41.
    EXPECT_EQ(Profile(flow->draft().profile).ageOn(state->now().date()), 41);

    struct Case {
        QList<DietPref> prefs;
        QStringList allergies;
        QString shown;
    };
    // The preferences keep the order of the list, keto before standard in the last case. An
    // allergy with a label of its own is shown by it, "dairy" as "Milk / dairy"; "mustard" is
    // shown as it was entered.
    const Case cases[] = {
        {{}, {}, QString()},
        {{DietPref::standard},
         {QStringLiteral("dairy"), QStringLiteral("mustard")},
         label(DietPref::standard) + QStringLiteral(" \u00b7 Allergies: Milk / dairy, mustard")},
        {{DietPref::keto, DietPref::standard},
         {},
         label(DietPref::keto) + QStringLiteral(" \u00b7 ") + label(DietPref::standard)},
    };
    for (const Case& c : cases) {
        // Written straight into the draft, without widgets. That is enough because `reviewValue`
        // builds the rows anew at each call.
        flow->draft().profile.dietPrefs = c.prefs;
        flow->draft().profile.allergies = c.allergies;
        EXPECT_EQ(reviewValue(QStringLiteral("Food preferences")), c.shown);
    }
    // 0 days is the value for no schedule, so it has a wording of its own instead of "Every 0
    // days".
    flow->draft().profile.checkInDays = 0;
    EXPECT_EQ(reviewValue(QStringLiteral("Progress check-ins")), QStringLiteral("Manual check-ins only"));
    flow->draft().profile.lowCarb = LowCarbLevel::custom;
    flow->draft().profile.customNet = 45;
    EXPECT_EQ(reviewValue(QStringLiteral("Low-carb level")), QStringLiteral("Custom \u00b7 45 g net carbs"));
    flow->draft().profile.mealsPerDay = 1;
    flow->draft().profile.snacks = true;
    EXPECT_EQ(reviewValue(QStringLiteral("Meals")), QStringLiteral("1 meal per day plus snacks"));
}

} // namespace
