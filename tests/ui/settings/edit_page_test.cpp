// The settings edit frame: what Save stores and never touches, today's weigh-in, the next
// check-in day, when new targets are offered and what each answer keeps, the message banner,
// and the keys.
#include "settings_fixture.h"
#include "support/weighing.h"

#include "domain/calc/macro_calculator.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/filter_chips.h"
#include "ui/common/control/tag_editor.h"
#include "ui/common/control/weight_field.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/settings/activity_chooser.h"
#include "ui/settings/check_in_frequency_chooser.h"
#include "ui/settings/food_prefs_editor.h"
#include "ui/settings/food_prefs_screen.h"
#include "ui/settings/low_carb_chooser.h"
#include "ui/settings/personal_info_page.h"
#include "ui/settings/plan_pages.h"
#include "ui/settings/routine_pages.h"

namespace {

// Saving an edit page is followed here from the draft to the profile and everything the save
// touches besides. A test pushes a page, changes its draft directly or through the controls,
// saves, and then reads the profile, the weigh-ins, the targets, the offer dialog and the toast.
// The profile is stored first; when new targets are offered, the page stays open until the offer
// is answered. Cases looped inside one test share one state, so each turn resets the values it
// depends on. Expected dates that count from today rest on this constant and must move with the
// fixture's clock.
const QString settingsToday = QStringLiteral("2025-03-05"); // the fixture's clock

using EditPageTest = SettingsPageTest;

// Sets editable and protected fields alike in the draft, then builds the expected profile from
// that draft with the protected values put back. The save works on the whole draft, so one page is
// enough here, even for fields it doesn't show. A new profile field needs a line in the draft
// block, and one in the block that restores values if a save must leave it alone.
TEST_F(EditPageTest, SaveStoresEveryEditableFieldAndNoProtectedOne)
{
    Profile& stored = state->profile;
    stored.startWeightKg = 90;
    stored.startBody = BodyStyle::average;
    stored.currentBody = BodyStyle::lean;
    stored.bodyDate = QStringLiteral("2025-01-10");
    stored.startDate = QStringLiteral("2025-01-01");
    stored.startBmi = 31.5;
    stored.startTargets = Targets{1800, 120, 60, 150, 30, 120, {}};
    stored.lastCheckIn = QStringLiteral("2025-02-26");
    stored.nextCheckIn = QStringLiteral("2025-03-05");
    stored.onboarded = true;
    stored.disclaimer = true;
    // A copy, taken before the save: stored is a reference to the live profile and would show the
    // saved values afterwards.
    const Profile before = stored;

    EditPage* page = push(makeNetCarbPage());
    Profile& d = page->draft();
    d.firstName = QStringLiteral("Mara");
    d.birthDate = QStringLiteral("1990-07-14");
    d.sex = Sex::male;
    d.heightCm = 181;
    d.currentWeightKg = 77.4;
    d.goalWeightKg = 74;
    d.units = UnitSystem::imperial;
    d.goal = Goal::gain;
    d.activity = ActivityLevel::very;
    d.mealsPerDay = 2;
    d.snacks = true;
    d.mealSplitCustom = true;
    // The shares set here make 40 + 45 + 15 = 100, spread over the two meals and the snacks turned
    // on above.
    d.mealSplit.set(MealType::lunch, 40);
    d.mealSplit.set(MealType::dinner, 45);
    d.mealSplit.set(MealType::snack, 15);
    d.dietPrefs = {DietPref::keto, DietPref::nutFree};
    d.likes = {QStringLiteral("figs")};
    d.dislikes = {QStringLiteral("okra")};
    d.allergies = {QStringLiteral("peanut"), QStringLiteral("kiwi")};
    d.avoid = {QStringLiteral("lard")};
    d.lowCarb = LowCarbLevel::custom;
    d.customNet = 55;
    d.exerciseAdjustPct = 35;
    d.waterGoalMl = 3100;
    d.sugarAlcohol = SugarAlcoholPolicy::erythritolPlusHalf;
    d.textScale = 1.2;
    d.highContrast = true;
    d.checkInDays = 14;
    // The protected fields, changed in the draft too: none of them may reach the profile.
    d.startWeightKg = 60;
    d.startBody = BodyStyle::higher;
    d.currentBody = BodyStyle::higher;
    d.bodyDate = QStringLiteral("2025-03-01");
    d.startDate = QStringLiteral("2025-03-01");
    d.startBmi = 20;
    d.startTargets = Targets{};
    d.lastCheckIn = QStringLiteral("2025-03-04");
    d.nextCheckIn = QStringLiteral("2030-01-01");
    d.onboarded = false;
    d.disclaimer = false;

    // Copied before the save, because d refers into the page and the save closes that page.
    // Starting from the draft means that an editable field the save forgets shows up as a
    // difference.
    Profile expected = d;
    expected.startWeightKg = before.startWeightKg;
    expected.startBody = before.startBody;
    expected.currentBody = before.currentBody;
    expected.bodyDate = before.bodyDate;
    expected.startDate = before.startDate;
    expected.startBmi = before.startBmi;
    expected.startTargets = before.startTargets;
    expected.lastCheckIn = before.lastCheckIn;
    expected.onboarded = true;
    expected.disclaimer = true;
    // Derived by the save, so it matches neither the old value 2025-03-05 nor the draft's
    // 2030-01-01. It counts from the stored last check-in, 2025-02-26, and not from the draft's
    // 2025-03-04, which would give 2025-03-18.
    expected.nextCheckIn = QStringLiteral("2025-03-12"); // the last check-in plus 14 days

    save(page);
    // Comparing the JSON text covers every field the profile writes out in one step, and the
    // indented dump lets a failure show which lines differ.
    EXPECT_EQ(state->profile.toJson().dump(1), expected.toJson().dump(1));
    EXPECT_EQ(reminderSyncs, 1);
    // The changed weight adds one entry dated today. ASSERT stops the test here, since the next
    // lines index into the list.
    ASSERT_EQ(state->weights.size(), 1);
    EXPECT_EQ(state->weights[0]->date, settingsToday);
    EXPECT_DOUBLE_EQ(state->weights[0]->kg, 77.4);
    EXPECT_FALSE(pageOpen(page));
    EXPECT_EQ(toastShown(), QStringLiteral("Saved."));
}

// The typed weight is compared with the profile's 80 kg. A difference of 0.005 kg reaches the
// profile but makes no weigh-in, while 0.1 kg writes one for today: into today's entry if there is
// one, otherwise as a new entry.
TEST_F(EditPageTest, AChangedCurrentWeightBecomesTodaysWeighIn)
{
    // The weighings count includes the older entry w0, which is there in every case. A count of 1
    // therefore means that today has no entry.
    const struct {
        const char* name;
        double typedKg;
        bool weighedToday;
        int weighings;      // after the save
        bool keepsTodaysId; // today's entry replaced, with its waist, body fat and notes
    } cases[] = {
        {"unchanged", 80, true, 2, true},
        {"within 0.01 kg", 80.005, false, 1, false},
        {"replaces today's", 80.1, true, 2, true},
        {"adds one for today", 80.1, false, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state->weights.clear();
        state->weights.append(weighing(QStringLiteral("w0"), QStringLiteral("2025-03-01"), 81));
        if (c.weighedToday) {
            Shared<WeightEntry> mine = weighing(QStringLiteral("w1"), settingsToday, 80);
            mine->waist = 90;
            mine->bodyFat = 25;
            mine->notes = QStringLiteral("after the run");
            state->weights.append(mine);
        }
        // The previous case saved its own weight. Without this reset the 80.1 typed in the last
        // case would equal the stored value and count as unchanged.
        state->profile.currentWeightKg = 80;

        EditPage* page = push(makeUnitsPage());
        page->draft().currentWeightKg = c.typedKg;
        save(page);

        ASSERT_EQ(state->weights.size(), c.weighings);
        EXPECT_DOUBLE_EQ(state->profile.currentWeightKg, c.typedKg);
        const Shared<WeightEntry> latest = state->weightOn(settingsToday);
        if (c.weighings == 1) {
            EXPECT_FALSE(latest);
            continue;
        }
        ASSERT_TRUE(latest);
        // Of the cases that get this far, the unchanged one expects the 80 kg already recorded
        // today and the others expect the typed 80.1.
        EXPECT_DOUBLE_EQ(latest->kg, c.typedKg > 80.01 ? c.typedKg : 80);
        if (c.keepsTodaysId) {
            EXPECT_EQ(latest->id, QStringLiteral("w1"));
            EXPECT_EQ(latest->waist, 90);
            EXPECT_EQ(latest->bodyFat, 25);
            EXPECT_EQ(latest->notes, QStringLiteral("after the run"));
        } else {
            // A new entry gets an id of its own and takes over no waist, body fat or notes from
            // the earlier weigh-in.
            EXPECT_FALSE(latest->id.isEmpty());
            EXPECT_NE(latest->id, QStringLiteral("w0"));
            EXPECT_FALSE(latest->waist || latest->bodyFat || latest->notes);
        }
    }
}

// A changed interval counts from the last check-in, even when the result lies in the past:
// 2024-03-01 plus 14 days gives 2024-03-15, though today is 2025-03-05. With no last check-in, or
// one that can't be read as a day, it counts from today and gives 2025-03-19. Manual stores 0 days
// and clears the date.
TEST_F(EditPageTest, ANewCheckInIntervalMovesTheNextCheckInAndItsReminder)
{
    using Card = ChoiceCard* (CheckInFrequencyChooser::*)() const;
    const struct {
        const char* name;
        int days;
        std::optional<QString> last;
        Card card;
        int storedDays;
        std::optional<QString> next;
        int syncs;
    } cases[] = {
        {"7 to 14 days", 7, QStringLiteral("2024-03-01"), &CheckInFrequencyChooser::fortnightlyCard, 14,
         QStringLiteral("2024-03-15"), 1},
        {"without a check-in", 7, std::nullopt, &CheckInFrequencyChooser::fortnightlyCard, 14,
         QStringLiteral("2025-03-19"), 1},
        {"to manual", 7, QStringLiteral("2024-03-01"), &CheckInFrequencyChooser::manualCard, 0, std::nullopt, 1},
        {"to a custom schedule", 7, QStringLiteral("2024-03-01"), &CheckInFrequencyChooser::customCard, 10,
         QStringLiteral("2024-03-11"), 1},
        {"14 to 7 days", 14, QStringLiteral("2024-03-01"), &CheckInFrequencyChooser::weeklyCard, 7,
         QStringLiteral("2024-03-08"), 1},
        {"unchanged", 7, QStringLiteral("2024-03-01"), &CheckInFrequencyChooser::weeklyCard, 7,
         QStringLiteral("2025-03-07"), 0},
        {"a last check-in that is not a day", 7, QStringLiteral("soon"), &CheckInFrequencyChooser::fortnightlyCard, 14,
         QStringLiteral("2025-03-19"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state->profile.checkInDays = c.days;
        state->profile.lastCheckIn = c.last;
        // No interval in the table leads to this date, so the unchanged case can tell a date left
        // alone from one worked out again: 2024-03-01 plus 7 days would be 2024-03-08.
        state->profile.nextCheckIn = QStringLiteral("2025-03-07");
        reminderSyncs = 0;

        EditPage* page = push(makeCheckInFrequencyPage());
        auto* chooser = child<CheckInFrequencyChooser>(page, "checkInFrequencyChooser");
        // The table holds pointers to the chooser's card methods, so each case clicks its own
        // card. The custom card is clicked without typing a number and starts at 10 days.
        QTest::mouseClick((chooser->*c.card)(), Qt::LeftButton);
        save(page);

        EXPECT_EQ(state->profile.checkInDays, c.storedDays);
        EXPECT_EQ(state->profile.nextCheckIn, c.next);
        EXPECT_EQ(reminderSyncs, c.syncs);
        EXPECT_EQ(state->profile.lastCheckIn, c.last);
    }
}

// The limits are 10 kcal, or 1 g of protein, fat or net carbs, in either direction, and reaching
// one of them is enough: 9 kcal with 0.9 g of each stays quiet, 10 kcal alone doesn't. Fibre and
// total carbs don't count however far they move, and neither do values set by hand.
TEST_F(EditPageTest, NewTargetsAreOfferedOnlyWhenACompoundValueMovesEnough)
{
    const struct {
        const char* name;
        Targets::Changes delta;
        QStringList handSet;
        bool offered;
    } cases[] = {
        {"just under every limit", {.kcal = 9, .protein = 0.9, .fat = 0.9, .netCarbs = 0.9}, {}, false},
        {"9 kcal below", {.kcal = -9}, {}, false},
        {"10 kcal", {.kcal = 10}, {}, true},
        {"10 kcal below", {.kcal = -10}, {}, true},
        {"1 g of protein", {.protein = 1}, {}, true},
        {"1 g of fat", {.fat = -1}, {}, true},
        {"1 g of net carbs", {.netCarbs = 1}, {}, true},
        {"over every limit", {.kcal = 40, .protein = 5, .fat = 5, .netCarbs = 5}, {}, true},
        {"fibre alone", {.fibre = 20}, {}, false},
        {"total carbs alone", {.carbs = 60}, {}, false},
        {"all compared values hand-set",
         {.kcal = 300, .protein = 30, .fat = 20, .netCarbs = 40},
         {"kcal", "protein", "fat", "netCarbs"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Targets recommended = state->recommendedTargets();
        // A field the case leaves out gets 0 added, so it stays at its recommended value and only
        // the named differences are tested.
        auto plus = [&](double Targets::*field, std::optional<double> d) { return recommended.*field + d.value_or(0); };
        // The stored targets are moved away from the recommendation instead of editing the
        // profile. Saving an unchanged page then compares the two, and the differences are exactly
        // those in the table.
        const Targets stored =
            recommended.copyWith(c.handSet, {.kcal = plus(&Targets::kcal, c.delta.kcal),
                                             .protein = plus(&Targets::protein, c.delta.protein),
                                             .fat = plus(&Targets::fat, c.delta.fat),
                                             .carbs = plus(&Targets::carbs, c.delta.carbs),
                                             .fibre = plus(&Targets::fibre, c.delta.fibre),
                                             .netCarbs = plus(&Targets::netCarbs, c.delta.netCarbs)});
        state->setTargets(stored);

        EditPage* page = push(makeActivityPage()); // saved without a change
        save(page);
        EXPECT_EQ(offer() != nullptr, c.offered);
        if (offer())
            answerOffer("targetsOfferKeep");
        // Holds with or without an offer: Keep must leave the targets as they were, including the
        // names of the hand-set values.
        EXPECT_EQ(state->targets(), stored);
        EXPECT_FALSE(pageOpen(page));
        EXPECT_EQ(toastShown(), QStringLiteral("Saved."));
    }
}

// The profile is saved before the question is asked, so the answer decides about the targets
// alone. Esc counts as Keep.
TEST_F(EditPageTest, EachAnswerToTheOfferKeepsTheSavedProfile)
{
    const struct {
        const char* name;
        const char* answer; // a button, or none for Esc
        bool accepted;
    } cases[] = {
        {"keep", "targetsOfferKeep", false},
        {"accept", "targetsOfferAccept", true},
        {"Esc", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the activity at very, and perhaps accepted targets too. Starting
        // again from light with its own recommendation makes the same choice raise the energy each
        // time.
        state->profile.activity = ActivityLevel::light;
        state->setTargets(state->recommendedTargets());
        const Targets before = state->targets();

        EditPage* page = push(makeActivityPage());
        QTest::mouseClick(child<ActivityChooser>(page, "activityChooser")->card(ActivityLevel::very), Qt::LeftButton);
        save(page);
        EXPECT_EQ(state->profile.activity, ActivityLevel::very); // stored before the offer
        // Must be worked out after the save, because the recommendation is read from the stored
        // profile. Values set by hand in the old targets are carried over.
        const Targets suggested = MacroCalculator::applyOverrides(state->recommendedTargets(), before);
        // Makes sure that the suggestion differs from the old targets; if they were equal, keeping
        // and accepting couldn't be told apart below.
        EXPECT_GT(suggested.kcal, before.kcal);
        QDialog* dialog = offer();
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(pageOpen(page));
        if (c.answer) {
            answerOffer(c.answer);
        } else {
            QTest::keyClick(dialog, Qt::Key_Escape);
            settle();
        }
        EXPECT_FALSE(offer());
        EXPECT_EQ(state->targets(), c.accepted ? suggested : before);
        EXPECT_EQ(state->profile.activity, ActivityLevel::very);
        EXPECT_FALSE(pageOpen(page));
        EXPECT_EQ(toastShown(), QStringLiteral("Saved."));
    }
}

// Leaves the page while the offer is still open, then accepts. The answer must reach the state
// without help from the page, and no toast may appear for a page that is no longer there.
TEST_F(EditPageTest, AcceptedTargetsAreStoredAfterThePageHasGone)
{
    state->setTargets(state->recommendedTargets());
    EditPage* page = push(makeActivityPage());
    QTest::mouseClick(child<ActivityChooser>(page, "activityChooser")->card(ActivityLevel::extreme), Qt::LeftButton);
    save(page);
    ASSERT_TRUE(offer());
    window->navigator->popToRoot();
    settle();
    answerOffer("targetsOfferAccept");
    EXPECT_EQ(state->targets(), state->recommendedTargets());
    EXPECT_TRUE(toastShown().isEmpty());
    EXPECT_EQ(window->navigator->depth(), 0);
}

// Typing doesn't check the value again, so the message stays until another card is chosen or a
// save passes. A refused save leaves both the profile and the open page as they were.
TEST_F(EditPageTest, TheMessageStaysWhileTypingAndGoesOnAChoiceOrAPassingSave)
{
    state->profile.lowCarb = LowCarbLevel::low;
    EditPage* page = push(makeCarbTargetPage());
    auto* chooser = child<LowCarbChooser>(page, "lowCarbChooser");
    QTest::mouseClick(chooser->card(LowCarbLevel::custom), Qt::LeftButton);
    settle();
    // Just under the lower limit of 10 g.
    type(chooser->customField(), QStringLiteral("9.9"));
    save(page);
    const QString message = QStringLiteral("Choose a custom target between 10 and 300 g.");
    EXPECT_EQ(page->error(), message);
    EXPECT_TRUE(page->errorBanner()->isVisible());
    EXPECT_EQ(state->profile.lowCarb, LowCarbLevel::low); // nothing stored
    EXPECT_TRUE(pageOpen(page));

    QTest::keyClicks(chooser->customField()->lineEdit(), QStringLiteral("9"));
    EXPECT_EQ(page->error(), message);
    QTest::mouseClick(chooser->card(LowCarbLevel::moderate), Qt::LeftButton);
    EXPECT_TRUE(page->error().isEmpty());
    EXPECT_FALSE(page->errorBanner()->isVisible());

    QTest::mouseClick(chooser->card(LowCarbLevel::custom), Qt::LeftButton);
    type(chooser->customField(), QStringLiteral("0"));
    save(page);
    EXPECT_EQ(page->error(), message);
    type(chooser->customField(), QStringLiteral("45"));
    save(page);
    // Whether an offer appears depends on how far 45 g moves the targets. If one does, the page
    // waits for the answer, so it must be given before checking that the page has closed.
    if (offer())
        answerOffer("targetsOfferKeep");
    EXPECT_FALSE(pageOpen(page));
    EXPECT_EQ(state->profile.lowCarb, LowCarbLevel::custom);
    EXPECT_DOUBLE_EQ(state->profile.customNet, 45);
}

// Esc goes first, so the empty name in the profile proves the discard and also gives the second
// half a clean start. The field is looked up again after the second push because it belongs to the
// new page.
TEST_F(EditPageTest, EnterInAOneLineFieldSavesAndEscDiscardsTheDraft)
{
    EditPage* page = push(makePersonalInfoPage());
    auto* name = child<QLineEdit>(page, "firstNameField");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Noor"));
    QTest::keyClick(page, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(pageOpen(page));
    EXPECT_TRUE(state->profile.firstName.isEmpty());

    page = push(makePersonalInfoPage());
    name = child<QLineEdit>(page, "firstNameField");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Noor"));
    QTest::keyClick(name, Qt::Key_Return);
    settle();
    EXPECT_EQ(state->profile.firstName, QStringLiteral("Noor"));
    EXPECT_FALSE(pageOpen(page));
}

// Return is used up by the tag field. The tag lands in the draft and the page stays open, so the
// profile has no tag until a save.
TEST_F(EditPageTest, EnterInATagFieldAddsTheTagInsteadOfSaving)
{
    auto* page = push(new FoodPrefsScreen);
    QLineEdit* avoid = page->editor()->avoid()->field();
    avoid->setFocus();
    QTest::keyClicks(avoid, QStringLiteral("anchovies"));
    QTest::keyClick(avoid, Qt::Key_Return);
    settle();
    EXPECT_TRUE(pageOpen(page));
    EXPECT_EQ(page->draft().avoid, QStringList{QStringLiteral("anchovies")});
    EXPECT_TRUE(state->profile.avoid.isEmpty());
}

} // namespace
