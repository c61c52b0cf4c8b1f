// The settings pages on the edit frame and the exercise-credit page: what each shows, what
// it refuses and with which message, and what Save stores. PNGs of every page.
#include "settings_fixture.h"

#include "ui/common/control/chip_choice.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/filter_chips.h"
#include "ui/common/control/height_field.h"
#include "ui/common/control/value_slider.h"
#include "ui/common/control/weight_field.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/settings_rows.h"
#include "ui/settings/activity_chooser.h"
#include "ui/settings/check_in_frequency_chooser.h"
#include "ui/settings/exercise_adjust_page.h"
#include "ui/settings/food_prefs_editor.h"
#include "ui/settings/food_prefs_screen.h"
#include "ui/settings/goal_page.h"
#include "ui/settings/low_carb_chooser.h"
#include "ui/settings/meals_per_day_editor.h"
#include "ui/settings/personal_info_page.h"
#include "ui/settings/plan_pages.h"
#include "ui/settings/routine_pages.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QSlider>

namespace {

// Opens each settings page over a real state, enters values as a user does, and compares the
// page's message, its draft and the stored profile. Entries go into the draft first; a successful
// Save moves them to the profile and closes the page, while a refused one keeps the page open with
// a message and the profile untouched. Saving on some pages can raise an offer of new targets,
// which has to be answered before the page closes. Table tests set the profile back in every
// round, because an accepted case stays stored.
class SettingsPagesTest : public SettingsPageTest {
protected:
    // Saves and keeps the current targets when they are offered; true when the page closed.
    bool saveKeepingTargets(EditPage* page)
    {
        save(page);
        // The offer appears only when new targets would differ from the current ones, so it is
        // answered only if it is open. Callers need not know whether their change causes one.
        if (offer())
            answerOffer("targetsOfferKeep");
        return !pageOpen(page);
    }
    static QString captionOf(QWidget* field)
    {
        // A field without a caption reads as empty text, so the comparison fails with a message
        // instead of ending in a null access.
        auto* caption = field->findChild<QLabel*>(QStringLiteral("numFieldCaption"));
        return caption ? caption->text() : QString();
    }
    ChoiceCard* card(QWidget* page, const QString& name) const
    {
        auto* found = page->findChild<ChoiceCard*>(name);
        // EXPECT, because an ASSERT cannot be used in a function that returns a value. The name in
        // the message tells which card was missing.
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
};

TEST_F(SettingsPagesTest, PersonalInformationChecksHeightFirstThenWeight)
{
    const QString height = QStringLiteral("Please check your height.");
    const QString weight = QStringLiteral("Please check your weight.");
    // Both ends of each range are accepted: 100 to 250 cm and 30 to 350 kg. The last case breaks
    // both limits and must name the height, which fixes the order of the checks. An empty message
    // marks a case that saves.
    const struct {
        const char* cm;
        const char* kg;
        QString message;
    } cases[] = {
        {"99.9", "80", height}, {"100", "80", {}},   {"250", "80", {}},        {"250.1", "80", height},
        {"", "80", height},     {"170", "350", {}},  {"170", "350.1", weight}, {"170", "29.9", weight},
        {"170", "30", {}},      {"170", "", weight}, {"99", "351", height},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cm) + " cm, " + c.kg + " kg");
        // Set back each round, so a refused case can be recognised by exactly 165 and 80, whatever
        // an earlier case saved.
        state->profile.heightCm = 165;
        state->profile.currentWeightKg = 80;
        EditPage* page = push(makePersonalInfoPage());
        auto* fields = child<PersonalFields>(page, "personalFields");
        type(fields->heightField()->cmField(), QString::fromLatin1(c.cm));
        type(fields->weightField()->numField(), QString::fromLatin1(c.kg));
        if (!c.message.isEmpty()) {
            save(page);
            EXPECT_EQ(page->error(), c.message);
            EXPECT_DOUBLE_EQ(state->profile.heightCm, 165);
            EXPECT_DOUBLE_EQ(state->profile.currentWeightKg, 80);
            // A refused page is still on the navigator and has to be left before the next one is
            // pushed.
            page->back();
            settle();
            continue;
        }
        // A new height or weight can change the recommendation, so the save may have to pass the
        // targets offer.
        EXPECT_TRUE(saveKeepingTargets(page));
        EXPECT_DOUBLE_EQ(state->profile.heightCm, QString::fromLatin1(c.cm).toDouble());
        EXPECT_DOUBLE_EQ(state->profile.currentWeightKg, QString::fromLatin1(c.kg).toDouble());
    }
}

TEST_F(SettingsPagesTest, ImperialEntriesAreCheckedAndStoredInCentimetresAndKilograms)
{
    state->profile.units = UnitSystem::imperial;
    EditPage* page = push(makePersonalInfoPage());
    auto* fields = child<PersonalFields>(page, "personalFields");
    // 3 ft 2 in is 38 inches, or 96.52 cm, just under the 100 cm limit. The check therefore works
    // on the converted height and not on the typed numbers.
    type(fields->heightField()->feetField(), QStringLiteral("3"));
    type(fields->heightField()->inchesField(), QStringLiteral("2"));
    save(page);
    EXPECT_EQ(page->error(), QStringLiteral("Please check your height.")); // 96.5 cm

    // The same page is corrected and saved again, so an earlier refusal must not block it. 5 ft 11
    // in is 71 inches, and 71 × 2.54 = 180.34 cm.
    type(fields->heightField()->feetField(), QStringLiteral("5"));
    type(fields->heightField()->inchesField(), QStringLiteral("11"));
    type(fields->weightField()->numField(), QStringLiteral("176.4"));
    EXPECT_TRUE(saveKeepingTargets(page));
    EXPECT_NEAR(state->profile.heightCm, 180.34, 1e-9);
    // 176.4 lb is about 80.014 kg, so the stored weight is not the round 80 it started from and
    // needs the tolerance.
    EXPECT_NEAR(state->profile.currentWeightKg, 80.01, 0.01);
    EXPECT_EQ(state->profile.units, UnitSystem::imperial);
}

TEST_F(SettingsPagesTest, PersonalFieldsShowTheDraftAndKeepTheNameAsTyped)
{
    EditPage* page = push(makePersonalInfoPage());
    auto* fields = child<PersonalFields>(page, "personalFields");
    // Without a start date in the profile, the caption says "on setup" where a date would stand.
    EXPECT_EQ(captionOf(fields->weightField()),
              QStringLiteral("Starting weight 80 kg on setup is kept for comparison"));
    EXPECT_EQ(fields->birthDateRow()->title(), QStringLiteral("Date of birth: Jan 1, 1986"));
    EXPECT_EQ(fields->birthDateRow()->subtitle(), QStringLiteral("Age 39"));
    EXPECT_EQ(fields->sexChoice()->value(), 1); // female

    // The field keeps the spaces while the user types; they are trimmed only on the way to the
    // profile. The lower case is kept as typed.
    QTest::keyClicks(fields->nameField(), QStringLiteral("  ana maria "));
    EXPECT_EQ(fields->nameField()->text(), QStringLiteral("  ana maria "));
    QTest::mouseClick(fields->sexChoice()->chip(0), Qt::LeftButton);
    // The draft follows the chip at once, before anything is saved.
    EXPECT_EQ(page->draft().sex, Sex::male);
    EXPECT_TRUE(saveKeepingTargets(page));
    EXPECT_EQ(state->profile.firstName, QStringLiteral("ana maria"));
    EXPECT_EQ(state->profile.sex, Sex::male);

    // With a start date the caption names the day, and the weight is rounded to one decimal, 91.25
    // to 91.3. The page is made anew to read both values.
    state->profile.startDate = QStringLiteral("2025-01-02");
    state->profile.startWeightKg = 91.25;
    page = push(makePersonalInfoPage());
    fields = child<PersonalFields>(page, "personalFields");
    EXPECT_EQ(captionOf(fields->weightField()),
              QStringLiteral("Starting weight 91.3 kg on Jan 2, 2025 is kept for comparison"));
}

TEST(BirthDateRangeTest, AHundredYearsBackToEighteenYearsAgo)
{
    // The range begins on 1 January of the year a hundred years back, whatever today's date, but
    // ends on the exact day eighteen years ago.
    EXPECT_EQ(birthDateRange(QDate(2025, 3, 5)).first, QDate(1925, 1, 1));
    EXPECT_EQ(birthDateRange(QDate(2025, 3, 5)).last, QDate(2007, 3, 5));
    EXPECT_EQ(birthDateRange(QDate(2024, 2, 29)).last, QDate(2006, 2, 28)); // no 29 February then
    EXPECT_EQ(birthDateRange(QDate(2024, 2, 29)).first, QDate(1924, 1, 1));
}

TEST_F(SettingsPagesTest, TheBirthDatePickerOffersTheAdultRangeAndUpdatesTheRow)
{
    // The tests' current day is 5 March 2025, so the offered days run from 1 January 1925 to 5
    // March 2007. A stored date outside them opens on the nearer end: 2020 on the last day, 1901
    // on the first.
    const struct {
        const char* stored;
        QDate opensOn;
    } cases[] = {
        {"1986-01-01", QDate(1986, 1, 1)},
        {"2020-05-05", QDate(2007, 3, 5)}, // restored from elsewhere: the nearest offered day
        {"1901-02-03", QDate(1925, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        state->profile.birthDate = QString::fromLatin1(c.stored);
        EditPage* page = push(makePersonalInfoPage());
        auto* fields = child<PersonalFields>(page, "personalFields");
        QTest::mouseClick(fields->birthDateRow(), Qt::LeftButton);
        settle();
        // The picker is a dialog of its own, so the calendar is looked up from the window and not
        // from the page.
        auto* calendar = window->window->findChild<QCalendarWidget*>(QStringLiteral("dayPickerCalendar"));
        ASSERT_TRUE(calendar);
        EXPECT_EQ(calendar->minimumDate(), QDate(1925, 1, 1));
        EXPECT_EQ(calendar->maximumDate(), QDate(2007, 3, 5));
        EXPECT_EQ(calendar->selectedDate(), c.opensOn);
        calendar->setSelectedDate(QDate(2007, 3, 5));
        auto* dialog = qobject_cast<QDialog*>(calendar->window());
        // Selecting a day only marks it in the calendar; accepting the dialog is what passes it to
        // the draft.
        dialog->accept();
        settle();
        EXPECT_EQ(page->draft().birthDate, QStringLiteral("2007-03-05"));
        EXPECT_EQ(fields->birthDateRow()->title(), QStringLiteral("Date of birth: Mar 5, 2007"));
        // Someone born on the last offered day turns 18 exactly today, so the newest choice is
        // still an adult.
        EXPECT_EQ(fields->birthDateRow()->subtitle(), QStringLiteral("Age 18"));
        page->back();
        settle();
        EXPECT_EQ(state->profile.birthDate, QString::fromLatin1(c.stored)); // discarded
    }
}

TEST_F(SettingsPagesTest, GoalWeightMustBeReadableAndOnTheGoalsSide)
{
    const QString check = QStringLiteral("Please check your goal weight.");
    const QString lose = QStringLiteral("For weight loss, your goal weight should be below your current weight. To "
                                        "hold your weight, choose Maintain Weight.");
    const QString gain = QStringLiteral("For weight gain, your goal weight should be above your current weight.");
    // The readable range of 30 to 350 kg is checked before the side: 29.9 is below 80 but still
    // gets the general message, and so does 350.1 for a gain. A goal equal to the current 80 kg is
    // refused for losing and for gaining alike.
    const struct {
        Goal goal;
        const char* kg;
        QString message;
    } cases[] = {
        {Goal::lose, "80", lose},     {Goal::lose, "79.9", {}}, {Goal::lose, "", check},  {Goal::lose, "29.9", check},
        {Goal::lose, "30", {}},       {Goal::gain, "80", gain}, {Goal::gain, "80.1", {}}, {Goal::gain, "350", {}},
        {Goal::gain, "350.1", check}, {Goal::gain, "", check},  {Goal::gain, "79", gain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(enumName(c.goal).toStdString() + " " + c.kg);
        // Starting from Maintain hides the weight field, so the click on a card has to bring it
        // up, and a refused save can be told by the goal still being Maintain.
        state->profile.goal = Goal::maintain;
        state->profile.currentWeightKg = 80;
        state->profile.goalWeightKg = 80;
        EditPage* page = push(makeGoalPage());
        auto* weight = child<WeightField>(page, "goalWeightField");
        EXPECT_FALSE(weight->isVisible());
        // The card's object name is made from the enum's name, so renaming either breaks this
        // lookup.
        QTest::mouseClick(card(page, QStringLiteral("goalCard_") + enumName(c.goal)), Qt::LeftButton);
        EXPECT_TRUE(weight->isVisible());
        EXPECT_EQ(captionOf(weight), QStringLiteral("Current weight: 80 kg"));
        type(weight->numField(), QString::fromLatin1(c.kg));
        if (!c.message.isEmpty()) {
            save(page);
            EXPECT_EQ(page->error(), c.message);
            EXPECT_EQ(state->profile.goal, Goal::maintain);
            page->back();
            settle();
            continue;
        }
        EXPECT_TRUE(saveKeepingTargets(page));
        EXPECT_EQ(state->profile.goal, c.goal);
        EXPECT_DOUBLE_EQ(state->profile.goalWeightKg, QString::fromLatin1(c.kg).toDouble());
    }
}

TEST_F(SettingsPagesTest, MaintainSetsTheGoalWeightToTheCurrentWeight)
{
    // The two weights differ on purpose, so that a goal weight of 82 at the end can only have come
    // from the current weight.
    state->profile.currentWeightKg = 82;
    state->profile.goalWeightKg = 70;
    EditPage* page = push(makeGoalPage());
    auto* weight = child<WeightField>(page, "goalWeightField");
    EXPECT_TRUE(card(page, QStringLiteral("goalCard_lose"))->isSelected());
    QTest::mouseClick(card(page, QStringLiteral("goalCard_maintain")), Qt::LeftButton);
    EXPECT_FALSE(weight->isVisible());
    EXPECT_TRUE(card(page, QStringLiteral("goalCard_maintain"))->isSelected());

    QTest::mouseClick(card(page, QStringLiteral("goalCard_lose")), Qt::LeftButton);
    // Passing through Maintain has already put 82 into the draft, so the earlier goal of 70 does
    // not come back with Lose.
    EXPECT_EQ(weight->numField()->text(), QStringLiteral("82"));
    // 82 is not below the current 82, so losing is refused until another weight is typed.
    save(page);
    EXPECT_TRUE(page->error().startsWith(QStringLiteral("For weight loss")));
    type(weight->numField(), QStringLiteral("75"));
    EXPECT_FALSE(page->error().isEmpty()); // typing leaves the message
    QTest::mouseClick(card(page, QStringLiteral("goalCard_maintain")), Qt::LeftButton);
    // Choosing another goal clears the message, since it was about the goal just left.
    EXPECT_TRUE(page->error().isEmpty());
    EXPECT_TRUE(saveKeepingTargets(page));
    EXPECT_EQ(state->profile.goal, Goal::maintain);
    // Neither the first 70 nor the typed 75 survives the last choice of Maintain.
    EXPECT_DOUBLE_EQ(state->profile.goalWeightKg, 82);
}

TEST_F(SettingsPagesTest, ACustomCarbohydrateTargetMustLieBetween10And300Grams)
{
    const QString message = QStringLiteral("Choose a custom target between 10 and 300 g.");
    const struct {
        const char* grams;
        bool saved;
    } cases[] = {{"9.9", false}, {"10", true}, {"300", true}, {"300.1", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grams);
        // An accepted case leaves the profile on custom, so the level is set back for the refused
        // cases to compare with.
        state->profile.lowCarb = LowCarbLevel::low;
        EditPage* page = push(makeCarbTargetPage());
        auto* chooser = child<LowCarbChooser>(page, "lowCarbChooser");
        QTest::mouseClick(chooser->card(LowCarbLevel::custom), Qt::LeftButton);
        type(chooser->customField(), QString::fromLatin1(c.grams));
        if (!c.saved) {
            save(page);
            EXPECT_EQ(page->error(), message);
            EXPECT_EQ(state->profile.lowCarb, LowCarbLevel::low);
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
    // 5 g would be refused for the custom level. Saving the very low level accepts it and leaves
    // it alone, so the limits apply only while custom is chosen.
    state->profile.customNet = 5;
    EditPage* page = push(makeCarbTargetPage());
    QTest::mouseClick(child<LowCarbChooser>(page, "lowCarbChooser")->card(LowCarbLevel::veryLow), Qt::LeftButton);
    EXPECT_TRUE(saveKeepingTargets(page));
    EXPECT_EQ(state->profile.lowCarb, LowCarbLevel::veryLow);
    EXPECT_DOUBLE_EQ(state->profile.customNet, 5);
}

TEST_F(SettingsPagesTest, TheCustomCarbFieldComesBeforeSaveInTabOrderOnceChosen)
{
    state->profile.lowCarb = LowCarbLevel::low;
    EditPage* page = push(makeCarbTargetPage());
    auto* chooser = child<LowCarbChooser>(page, "lowCarbChooser");
    ChoiceCard* custom = chooser->card(LowCarbLevel::custom);
    QTest::mouseClick(custom, Qt::LeftButton);
    settle();
    // The custom field is asked for only after its card was chosen, and the test stops here if it
    // is not there.
    ASSERT_TRUE(chooser->customField());
    custom->setFocus(Qt::TabFocusReason);
    // Qt adds a newly made widget at the end of the tab chain unless it is placed otherwise, so a
    // field that appears later could land behind Save. Two Tabs from the card must reach the field
    // and then the button.
    QTest::keyClick(custom, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), chooser->customField()->lineEdit());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page->saveButton());
}

TEST_F(SettingsPagesTest, ShareSlidersRemadeForSnacksComeBeforeSaveInTabOrder)
{
    EditPage* page = push(makeMealsPerDayPage());
    auto* editor = child<MealsPerDayEditor>(page, "mealsPerDayEditor");
    QTest::mouseClick(editor->snacksRow(), Qt::LeftButton);
    settle();
    QList<QWidget*> expected;
    // The sliders are fetched after the snacks row was switched on, because the switch remakes
    // them and the snack slider only belongs to the new set. Pointers taken earlier could be
    // stale.
    for (const MealType meal : {MealType::breakfast, MealType::lunch, MealType::dinner, MealType::snack}) {
        ASSERT_TRUE(editor->shareSlider(meal));
        expected.append(editor->shareSlider(meal)->slider());
    }
    expected.append(page->saveButton());
    editor->snacksRow()->setFocus(Qt::TabFocusReason);
    for (QWidget* next : expected) {
        // Each Tab goes to whichever widget has the focus now, so the loop walks the real chain.
        // One wrong stop shifts the ones after it, and the first failure is the one to look at.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
    }
}

TEST_F(SettingsPagesTest, PagesThatDoNotRecalculateNeverOfferTargets)
{
    // Targets far from the recommendation: a recalculating page would offer new ones.
    state->setTargets(state->recommendedTargets().copyWith({}, {.kcal = 900, .protein = 20}));
    // A copy, compared after both saves to show that neither page touched the targets.
    const Targets before = state->targets();

    EditPage* page = push(makeNetCarbPage());
    for (const SugarAlcoholPolicy policy :
         {SugarAlcoholPolicy::none, SugarAlcoholPolicy::erythritolOnly, SugarAlcoholPolicy::erythritolPlusHalf}) {
        ChoiceCard* policyCard = card(page, QStringLiteral("policyCard_") + enumName(policy));
        // The accessible name carries label and description together, so a screen reader gets the
        // explanation along with the choice.
        EXPECT_EQ(policyCard->accessibleName(), label(policy) + QStringLiteral(", ") + description(policy));
        EXPECT_EQ(policyCard->isSelected(), policy == SugarAlcoholPolicy::none);
    }
    QTest::mouseClick(card(page, QStringLiteral("policyCard_erythritolOnly")), Qt::LeftButton);
    save(page);
    EXPECT_FALSE(offer());
    EXPECT_FALSE(pageOpen(page));
    EXPECT_EQ(toastShown(), QStringLiteral("Saved."));
    EXPECT_EQ(state->profile.sugarAlcohol, SugarAlcoholPolicy::erythritolOnly);

    page = push(makeMealsPerDayPage());
    QTest::mouseClick(child<MealsPerDayEditor>(page, "mealsPerDayEditor")->mealsCard(2), Qt::LeftButton);
    save(page);
    EXPECT_FALSE(offer());
    EXPECT_EQ(state->profile.mealsPerDay, 2);
    // Two meals means lunch and dinner at 50% each. The size check makes sure that breakfast is
    // gone from the split and not kept with a share of zero.
    EXPECT_EQ(state->profile.mealSplit.get(MealType::lunch), 50);
    EXPECT_EQ(state->profile.mealSplit.get(MealType::dinner), 50);
    EXPECT_EQ(state->profile.mealSplit.size(), 2);
    EXPECT_EQ(state->targets(), before);
}

TEST_F(SettingsPagesTest, AHigherProteinPreferenceOffersNewTargets)
{
    // Protein by body weight, under its cap of 35 % of the energy.
    state->profile.goal = Goal::maintain;
    state->profile.currentWeightKg = 60;
    state->profile.goalWeightKg = 60;
    // The recommendation is in force before the change, so the offer can only come from the new
    // preference.
    state->setTargets(state->recommendedTargets());
    const Targets before = state->targets();
    auto* page = push(new FoodPrefsScreen);
    EXPECT_EQ(page->title(), QStringLiteral("Dietary Preferences & Allergies"));
    // Chips are addressed by position, so the order of the preferences matters here.
    QTest::mouseClick(page->editor()->dietChips()->chip(1), Qt::LeftButton); // higher protein
    save(page);
    ASSERT_TRUE(offer());
    answerOffer("targetsOfferAccept");
    EXPECT_TRUE(state->profile.dietPrefs.contains(DietPref::higherProtein));
    // The offer was accepted this time, so the new targets must be in the state. Only the
    // direction is checked, not the amount.
    EXPECT_GT(state->targets().protein, before.protein);
    EXPECT_EQ(toastShown(), QStringLiteral("Saved."));
}

TEST_F(SettingsPagesTest, ExerciseCreditChoices)
{
    // 50% is one of the fixed choices, so its card is selected and the custom card shows its
    // invitation instead of a number.
    state->profile.exerciseAdjustPct = 50;
    auto* page = push(new ExerciseAdjustPage);
    EXPECT_TRUE(page->card(1)->isSelected());
    EXPECT_FALSE(page->customCard()->isSelected());
    EXPECT_FALSE(page->slider()->isVisible());
    EXPECT_EQ(page->customCard()->subtitle(), QStringLiteral("Choose your own percentage"));
    EXPECT_EQ(page->card(0)->subtitle(), QStringLiteral("Recommended default"));

    // Leaving a fixed value for custom starts at 25% and does not carry the 50 over.
    QTest::mouseClick(page->customCard(), Qt::LeftButton);
    EXPECT_EQ(page->pct(), 25);
    EXPECT_TRUE(page->slider()->isVisible());
    EXPECT_EQ(page->slider()->value(), 25);
    EXPECT_EQ(page->slider()->slider()->value(), 4); // 5 + 4 steps of 5
    EXPECT_EQ(page->customCard()->subtitle(), QStringLiteral("Add 25%"));
    EXPECT_FALSE(page->card(1)->isSelected());

    // Position 9 is 5 + 9 × 5 = 50. The page stays on custom although a fixed card has the same
    // value, so dragging across 50 does not hide the slider.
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

    // The slider begins at 5%, so 3 has no position of its own. The handle rests at the start
    // while the text, the card and the saved value keep the true 3, and opening and saving the
    // page does not change it.
    state->profile.exerciseAdjustPct = 3; // from a restored backup
    page = push(new ExerciseAdjustPage);
    EXPECT_TRUE(page->customCard()->isSelected());
    EXPECT_EQ(page->slider()->slider()->value(), 0); // drawn at 5
    EXPECT_EQ(page->slider()->valueText(), QStringLiteral("3%"));
    EXPECT_EQ(page->customCard()->subtitle(), QStringLiteral("Add 3%"));
    QTest::mouseClick(page->customCard(), Qt::LeftButton); // not a fixed value: stays 3
    EXPECT_EQ(page->pct(), 3);
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(state->profile.exerciseAdjustPct, 3);

    page = push(new ExerciseAdjustPage);
    // Choosing a fixed card ends the custom mode and hides the slider again.
    QTest::mouseClick(page->card(0), Qt::LeftButton);
    EXPECT_FALSE(page->isCustom());
    EXPECT_FALSE(page->slider()->isVisible());
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(state->profile.exerciseAdjustPct, 0);

    page = push(new ExerciseAdjustPage); // Back discards the choice
    QTest::mouseClick(page->card(3), Qt::LeftButton);
    // Escape acts as Back, so the profile keeps the 0 saved just before.
    QTest::keyClick(page, Qt::Key_Escape);
    settle();
    EXPECT_EQ(state->profile.exerciseAdjustPct, 0);
}

TEST_F(SettingsPagesTest, TheCustomCheckInScheduleStartsAtTenDaysUnlessOneIsStored)
{
    // 0, 7 and 14 days give the starting value of 10 for a custom schedule. Other numbers count as
    // custom already and are kept, here from 3 to 60.
    const struct {
        int days;
        int customDays;
    } cases[] = {{0, 10}, {7, 10}, {14, 10}, {21, 21}, {3, 3}, {60, 60}};
    for (const auto& c : cases)
        EXPECT_EQ(customCheckInDays(c.days), c.customDays) << c.days;

    state->profile.checkInDays = 21;
    EditPage* page = push(makeCheckInFrequencyPage());
    auto* chooser = child<CheckInFrequencyChooser>(page, "checkInFrequencyChooser");
    EXPECT_TRUE(chooser->customCard()->isSelected());
    EXPECT_EQ(chooser->customSlider()->value(), 21);
    // The slider's position counts from 3 days, so it is set to 27 to get 30.
    chooser->customSlider()->slider()->setValue(27); // 3 + 27 days
    EXPECT_EQ(page->draft().checkInDays, 30);
    save(page);
    EXPECT_EQ(state->profile.checkInDays, 30);
    // From 5 March, 26 days lead to the end of the month and 4 more to 4 April.
    EXPECT_EQ(state->profile.nextCheckIn, QStringLiteral("2025-04-04")); // today + 30, no check-in yet
}

TEST_F(SettingsPagesTest, SwitchingUnitsChangesNoStoredNumber)
{
    state->profile.currentWeightKg = 80;
    state->profile.heightCm = 172;
    EditPage* page = push(makeUnitsPage());
    EXPECT_TRUE(card(page, QStringLiteral("unitsMetric"))->isSelected());
    QTest::mouseClick(card(page, QStringLiteral("unitsImperial")), Qt::LeftButton);
    EXPECT_TRUE(card(page, QStringLiteral("unitsImperial"))->isSelected());
    EXPECT_FALSE(card(page, QStringLiteral("unitsMetric"))->isSelected());
    save(page);
    EXPECT_EQ(state->profile.units, UnitSystem::imperial);
    EXPECT_DOUBLE_EQ(state->profile.currentWeightKg, 80);
    EXPECT_DOUBLE_EQ(state->profile.heightCm, 172);
    // Changing units must not be taken for a new weighing, so no entry is added to the weight
    // history.
    EXPECT_TRUE(state->weights.isEmpty());
    // The profile stays metric inside, and the unit only changes how a number is written: 80 kg
    // reads as 176.4 lb.
    EXPECT_EQ(Fmt::weight(state->profile.units, state->profile.currentWeightKg), QStringLiteral("176.4 lb"));
}

TEST_F(SettingsPagesTest, TextSizeTakesTenthsFrom90To160PercentAndContrastAFlag)
{
    EditPage* page = push(makeTextSizePage());
    auto* slider = child<ValueSlider>(page, "textSizeSlider");
    auto* heading = child<QLabel>(page, "textSizeHeading");
    EXPECT_EQ(heading->text(), QStringLiteral("Text size: 100%"));
    // Position 0 is 90% and each step adds a tenth. The comparison is exact, so a scale reached by
    // adding 0.1 over and over, with its small rounding error, would fail.
    const double steps[] = {0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6};
    for (int step = 0; step < 8; ++step) {
        slider->slider()->setValue(step);
        EXPECT_EQ(page->draft().textScale, steps[step]) << step; // exactly the tenth
    }
    // Position 4 gives 130%, and the heading and the slider's own text must both follow it before
    // Save.
    slider->slider()->setValue(4);
    EXPECT_EQ(heading->text(), QStringLiteral("Text size: 130%"));
    EXPECT_EQ(slider->valueText(), QStringLiteral("130%"));
    auto* contrast = child<SwitchRow>(page, "highContrastRow");
    QTest::mouseClick(contrast, Qt::LeftButton);
    EXPECT_TRUE(page->draft().highContrast);
    EXPECT_EQ(state->profile.textScale, 1); // nothing applies before Save
    save(page);
    EXPECT_EQ(state->profile.textScale, 1.3);
    EXPECT_TRUE(state->profile.highContrast);
    EXPECT_EQ(toastShown(), QStringLiteral("Saved."));
}

TEST_F(SettingsPagesTest, Screens)
{
    // These values are chosen for the pictures: 30% and 21 days are outside the fixed choices, so
    // both pages open with their custom card selected. They are set before the pages are made,
    // since a page reads the profile when it opens.
    state->profile.firstName = QStringLiteral("Ana");
    state->profile.startDate = QStringLiteral("2025-01-02");
    state->profile.exerciseAdjustPct = 30;
    state->profile.checkInDays = 21;
    const struct {
        const char* name;
        std::function<Page*()> make;
    } pages[] = {
        {"settings_personal_info", [] { return makePersonalInfoPage(); }},
        {"settings_goal", [] { return makeGoalPage(); }},
        {"settings_activity", [] { return makeActivityPage(); }},
        {"settings_carb_target", [] { return makeCarbTargetPage(); }},
        {"settings_net_carbs", [] { return makeNetCarbPage(); }},
        {"settings_meals_per_day", [] { return makeMealsPerDayPage(); }},
        {"settings_food_prefs", [] { return new FoodPrefsScreen; }},
        {"settings_exercise_adjust", [] { return new ExerciseAdjustPage; }},
        {"settings_check_in_frequency", [] { return makeCheckInFrequencyPage(); }},
        {"settings_units", [] { return makeUnitsPage(); }},
        {"settings_text_size", [] { return makeTextSizePage(); }},
    };
    // Each page is pictured wide and then narrow, and the wide size is put back before the next
    // one, so every page starts from the same layout.
    for (const auto& p : pages) {
        Page* page = push(p.make());
        for (const int width : {1200, 600}) {
            window->window->resize(width, 800);
            saveScreen(window->window.get(), QString::fromLatin1(p.name) + QStringLiteral("_%1").arg(width));
        }
        window->window->resize(1200, 800);
        page->back();
        settle();
    }

    // A failed check, and the offer.
    EditPage* page = push(makeGoalPage());
    // The default goal is losing weight from 80 kg, so 90 is refused and the message stays on the
    // open page for both pictures.
    type(child<WeightField>(page, "goalWeightField")->numField(), QStringLiteral("90"));
    save(page);
    for (const int width : {1200, 600}) {
        window->window->resize(width, 800);
        saveScreen(window->window.get(), QStringLiteral("settings_goal_error_%1").arg(width));
    }
    page->back();
    settle();
    // Puts the targets level with the recommendation, so that the more active level alone brings
    // up the offer.
    state->setTargets(state->recommendedTargets());
    page = push(makeActivityPage());
    QTest::mouseClick(child<ActivityChooser>(page, "activityChooser")->card(ActivityLevel::very), Qt::LeftButton);
    save(page);
    ASSERT_TRUE(offer());
    for (const int width : {1200, 600}) {
        window->window->resize(width, 800);
        // The dialog gets time to follow the window's new size before it is pictured.
        settle();
        saveScreen(offer(), QStringLiteral("settings_targets_offer_%1").arg(width));
    }
    answerOffer("targetsOfferKeep");
}

TEST_F(SettingsPagesTest, ScreensAtTwiceTheTextSize)
{
    // Applied to the application before the pages are made, so each is built with text at twice
    // its size. The narrow window makes it the tightest case.
    applyTheme(*qApp, buildTheme(false, 2.0));
    window->window->resize(600, 900);
    // The pair type is spelled out because each lambda has a type of its own, and the list needs
    // one common element type.
    for (const auto& [name, make] :
         {std::pair<const char*, std::function<Page*()>>{"personal_info", [] { return makePersonalInfoPage(); }},
          std::pair<const char*, std::function<Page*()>>{"text_size", [] { return makeTextSizePage(); }}}) {
        Page* page = push(make());
        saveScreen(window->window.get(), QStringLiteral("settings_%1_600_2x").arg(QString::fromLatin1(name)));
        page->back();
        settle();
    }
    state->setTargets(state->recommendedTargets());
    EditPage* page = push(makeActivityPage());
    QTest::mouseClick(child<ActivityChooser>(page, "activityChooser")->card(ActivityLevel::very), Qt::LeftButton);
    save(page);
    ASSERT_TRUE(offer());
    saveScreen(offer(), QStringLiteral("settings_targets_offer_2x"));
    // Accepting closes the offer, so no dialog is left open when the fixture takes the window
    // down.
    answerOffer("targetsOfferAccept");
}

} // namespace
