// The Settings list: each row's subtitle from the saved values, each row opening its page,
// the targets editor and body-style choice storing their results, and the water-goal prompt.
#include "ui/settings/settings_screen.h"

#include "settings_fixture.h"

#include "ui/common/list_card/list_row.h"
#include "ui/common/nutrition/body_style_picker.h"
#include "ui/common/private/body_card.h"
#include "ui/progress/body_style_screen.h"
#include "ui/settings/targets_editor.h"

#include <functional>

namespace {

// Runs the Settings list over a real state: a test changes the profile, reminders or targets, or
// taps a row as the user would, and then reads the row's subtitle or the state back. The fixture
// pushes the list as the first page, so a subpage or prompt opened by a tap must be closed again
// before another row is tapped. Changes reach the subtitles through the state, and settle() gives
// the event loop time to deliver them before anything is compared.
class SettingsScreenTest : public SettingsPageTest {
protected:
    void SetUp() override
    {
        // The base comes first: it installs the state and makes the window that push() needs.
        SettingsPageTest::SetUp();
        screen = push(new SettingsScreen);
    }
    QString subtitle(const char* title) const
    {
        // A missing row is reported under its title and reads as an empty subtitle, so one wrong
        // title fails its own check without ending the test in a null access.
        ListRow* row = screen->row(QString::fromUtf8(title));
        EXPECT_TRUE(row) << title;
        return row ? row->subtitle() : QString();
    }
    void tap(const char* title)
    {
        ListRow* row = screen->row(QString::fromUtf8(title));
        // A failed ASSERT leaves only this helper; the calling test goes on, so callers check for
        // themselves which page is on top.
        ASSERT_TRUE(row) << title;
        QTest::mouseClick(row, Qt::LeftButton);
        settle();
    }
    QDialog* prompt() const { return openDialog(window->window.get(), "promptDialog"); }
    // Types `text` into the open prompt and saves, or cancels it when `text` is null.
    void answerPrompt(const char* text)
    {
        QDialog* dialog = prompt();
        ASSERT_TRUE(dialog);
        if (text) {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("promptField"));
            // With the starting text selected, the first typed key replaces it instead of adding
            // to it.
            field->selectAll();
            QTest::keyClicks(field, QString::fromUtf8(text));
        }
        // Both buttons go through the same click and settle, so a cancelled prompt is checked
        // under the same conditions as a saved one.
        QTest::mouseClick(
            dialog->findChild<QPushButton*>(text ? QStringLiteral("promptSave") : QStringLiteral("promptCancel")),
            Qt::LeftButton);
        settle();
    }

    SettingsScreen* screen = nullptr;
};

TEST_F(SettingsScreenTest, TheDefaultProfileReadsAsSaved)
{
    // Activity Level and Calorie & Macro Targets are left out here and covered by the tests below.
    // The values come from the default profile, so a changed default has to be changed here too.
    const struct {
        const char* row;
        QString subtitle;
    } rows[] = {
        {"Personal Information", QStringLiteral("No name · age 39 · 165 cm · 80 kg")},
        {"Current Body Style", QStringLiteral("Not selected")},
        {"Goal", QStringLiteral("Lose Weight · goal 70 kg")},
        {"Carbohydrate Target", QStringLiteral("Low Carb · ") + description(LowCarbLevel::low)},
        {"Net Carb Calculation", QStringLiteral("Do not subtract sugar alcohols")},
        {"Meals Per Day", QStringLiteral("3 meals · Breakfast 30%, Lunch 30%, Dinner 40%")},
        {"Dietary Preferences & Allergies", QStringLiteral("Standard Low Carb")},
        {"Exercise Adjustment", QStringLiteral("Do not add exercise calories")},
        {"Water Goal", QStringLiteral("2.5 L")},
        {"Progress Check-In Frequency", QStringLiteral("Every 7 days")},
        {"Measurement Units", QStringLiteral("Metric (kg, cm, mL)")},
        {"Notifications", QStringLiteral("All reminders off")},
        {"Text Size & Contrast", QStringLiteral("100% text")},
        {"Data Backup, Restore & Export", QStringLiteral("Back up, restore, export or delete your data")},
        {"Privacy", QStringLiteral("What is stored on this device and what is sent")},
        {"Terms of Use", QStringLiteral("Not medical advice, data sources, allergies, no warranty")},
        {"Help", QStringLiteral("How things work")},
        {"About", QStringLiteral("Tandelo 1.0.1")},
    };
    for (const auto& row : rows)
        EXPECT_EQ(subtitle(row.row), row.subtitle) << row.row;
    EXPECT_EQ(screen->title(), QStringLiteral("Settings"));
}

TEST_F(SettingsScreenTest, SubtitlesFollowEverySavedChange)
{
    // Every case is one edit of the same starting profile. The derived texts can be checked by
    // hand: snacks take 10%, and the other 90% is shared as before, so 30, 30 and 40 become 27, 27
    // and 36. In imperial units 80 kg reads as 176.4 lb, and 2500 mL divided by 29.57 as 84.5 oz.
    const struct {
        const char* row;
        std::function<void(Profile&)> edit;
        const char* subtitle;
    } cases[] = {
        {"Personal Information", [](Profile& p) { p.firstName = QStringLiteral("Ada"); },
         "Ada · age 39 · 165 cm · 80 kg"},
        {"Personal Information", [](Profile& p) { p.units = UnitSystem::imperial; },
         "No name · age 39 · 5 ft 5 in · 176.4 lb"},
        {"Current Body Style", [](Profile& p) { p.currentBody = BodyStyle::average; }, "Average"},
        {"Goal", [](Profile& p) { p.goal = Goal::maintain; }, "Maintain Weight"},
        {"Goal",
         [](Profile& p) {
             // Goal and goal weight change together, because the subtitle shows both and 90 kg
             // lies above the current 80 kg, as a gain needs.
             p.goal = Goal::gain;
             p.goalWeightKg = 90;
         },
         "Gain Weight · goal 90 kg"},
        {"Activity Level", [](Profile& p) { p.activity = ActivityLevel::sedentary; }, "Sedentary"},
        {"Carbohydrate Target",
         [](Profile& p) {
             p.lowCarb = LowCarbLevel::custom;
             p.customNet = 45;
         },
         "Custom · 45 g net carbs"},
        {"Meals Per Day", [](Profile& p) { p.mealsPerDay = 1; }, "1 meal · Dinner 100%"},
        {"Meals Per Day", [](Profile& p) { p.snacks = true; },
         "3 meals plus snacks · Breakfast 27%, Lunch 27%, Dinner 36%, Snacks 10%"},
        {"Dietary Preferences & Allergies", [](Profile& p) { p.allergies = {QStringLiteral("peanuts")}; },
         "Standard Low Carb · 1 allergy"},
        {"Dietary Preferences & Allergies",
         [](Profile& p) {
             // The preferences are listed by name while the allergies are only counted, and two of
             // them take the plural.
             p.dietPrefs = {DietPref::keto, DietPref::standard};
             p.allergies = {QStringLiteral("peanuts"), QStringLiteral("kiwi")};
         },
         "Keto-Style · Standard Low Carb · 2 allergies"},
        {"Dietary Preferences & Allergies", [](Profile& p) { p.dietPrefs.clear(); }, ""},
        {"Exercise Adjustment", [](Profile& p) { p.exerciseAdjustPct = 50; }, "Add 50% of exercise calories"},
        {"Water Goal", [](Profile& p) { p.units = UnitSystem::imperial; }, "84.5 oz"},
        {"Progress Check-In Frequency", [](Profile& p) { p.checkInDays = 0; }, "Manual check-ins only"},
        {"Progress Check-In Frequency", [](Profile& p) { p.checkInDays = 14; }, "Every 14 days"},
        {"Measurement Units", [](Profile& p) { p.units = UnitSystem::imperial; }, "Imperial (lb, ft/in, oz)"},
        {"Text Size & Contrast",
         [](Profile& p) {
             p.textScale = 1.1;
             p.highContrast = true;
         },
         "110% text · high contrast"},
    };
    // A copy, not a reference: the live profile is overwritten in each round.
    const Profile original = state->profile;
    for (const auto& c : cases) {
        state->updateProfile([&](Profile& p) {
            // The reset and the edit happen in one update, so no earlier case leaks into this one
            // and the list sees a single change.
            p = original;
            c.edit(p);
        });
        settle();
        EXPECT_EQ(subtitle(c.row), QString::fromUtf8(c.subtitle)) << c.row << " / " << c.subtitle;
    }
}

TEST_F(SettingsScreenTest, RemindersAndTargetsAreCountedAndMarked)
{
    state->load(); // the stored reminders
    settle();
    EXPECT_EQ(subtitle("Notifications"), QStringLiteral("All reminders off"));
    const QString kinds[] = {QStringLiteral("water"), QStringLiteral("lunch")};
    const char* expected[] = {"1 reminder on", "2 reminders on"};
    // The first reminder stays on while the second is added, so the count goes from 1 to 2 and the
    // singular and plural wordings are both seen.
    for (int i = 0; i < 2; ++i) {
        state->updateReminder(kinds[i], {.enabled = true});
        settle();
        EXPECT_EQ(subtitle("Notifications"), QString::fromUtf8(expected[i]));
    }

    // No custom names are set here, so the subtitle must end with the net carbs. The total carbs
    // are not part of the text and are left at their default.
    Targets plain;
    plain.kcal = 1850;
    plain.protein = 144;
    plain.fat = 112;
    plain.netCarbs = 60;
    state->setTargets(plain);
    settle();
    EXPECT_EQ(subtitle("Calorie & Macro Targets"), QStringLiteral("1,850 kcal · P 144 g · F 112 g · Net 60 g"));
    // The numbers stay the same and only the custom set differs, which ties the suffix to that set
    // and not to a comparison of values.
    Targets handSet = plain;
    handSet.custom = {QStringLiteral("protein")};
    state->setTargets(handSet);
    settle();
    EXPECT_EQ(subtitle("Calorie & Macro Targets"),
              QStringLiteral("1,850 kcal · P 144 g · F 112 g · Net 60 g · customized"));
}

TEST_F(SettingsScreenTest, EveryRowOpensItsPage)
{
    // The page title is not always the row's: Progress Check-In Frequency opens "Check-In
    // Frequency", and the data row opens "Data". Water Goal is not listed because it opens a
    // prompt over the list instead of a page.
    const struct {
        const char* row;
        const char* page;
    } rows[] = {
        {"Personal Information", "Personal Information"},
        {"Current Body Style", "Current Body Style"},
        {"Goal", "Goal"},
        {"Activity Level", "Activity Level"},
        {"Calorie & Macro Targets", "Calorie & Macro Targets"},
        {"Carbohydrate Target", "Carbohydrate Target"},
        {"Net Carb Calculation", "Net Carb Calculation"},
        {"Meals Per Day", "Meals Per Day"},
        {"Dietary Preferences & Allergies", "Dietary Preferences & Allergies"},
        {"Exercise Adjustment", "Exercise Adjustment"},
        {"Progress Check-In Frequency", "Check-In Frequency"},
        {"Measurement Units", "Measurement Units"},
        {"Notifications", "Notifications"},
        {"Text Size & Contrast", "Text Size & Contrast"},
        {"Data Backup, Restore & Export", "Data"},
        {"Privacy", "Privacy"},
        {"Terms of Use", "Terms of Use"},
        {"Help", "Help"},
    };
    for (const auto& row : rows) {
        tap(row.row);
        Page* top = window->navigator->top();
        // Without this stop, a row that opens nothing would have back() called on the Settings
        // list itself.
        ASSERT_NE(top, screen) << row.row;
        EXPECT_EQ(top->title(), QString::fromUtf8(row.page)) << row.row;
        top->back();
        settle();
        // The next tap needs the list on top again, so a page that does not close ends the test
        // here under its own row's name.
        ASSERT_EQ(window->navigator->top(), screen) << row.row;
    }
}

TEST_F(SettingsScreenTest, TheTargetsEditorStoresOnlyWhatItSaves)
{
    tap("Calorie & Macro Targets");
    auto* editor = qobject_cast<TargetsEditor*>(window->navigator->top());
    ASSERT_TRUE(editor);
    // A copy taken before leaving, to show that Back hands nothing to the state.
    const Targets before = state->targets();
    EXPECT_EQ(editor->valuesInForce().kcal, before.kcal);
    editor->back();
    settle();
    EXPECT_EQ(state->targets(), before);

    tap("Calorie & Macro Targets");
    // Each tap opens a new editor, so the pointer from the first visit must not be used again.
    editor = qobject_cast<TargetsEditor*>(window->navigator->top());
    ASSERT_TRUE(editor);
    type(editor->field(QStringLiteral("kcal")), QStringLiteral("2100"));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("targetsSave")), Qt::LeftButton);
    settle();
    EXPECT_EQ(window->navigator->top(), screen);
    EXPECT_EQ(state->targets().kcal, 2100);
    // Only the start and the end are compared, because the macros between them come from the
    // recommendation for the default profile.
    EXPECT_TRUE(subtitle("Calorie & Macro Targets").startsWith(QStringLiteral("2,100 kcal")));
    EXPECT_TRUE(subtitle("Calorie & Macro Targets").endsWith(QStringLiteral(" · customized")));
}

TEST_F(SettingsScreenTest, AChosenBodyStyleIsStoredAndShown)
{
    tap("Current Body Style");
    auto* chooser = qobject_cast<BodyStyleScreen*>(window->navigator->top());
    ASSERT_TRUE(chooser);
    // Choosing a card only marks it; it is the Save click that stores the style.
    QTest::mouseClick(chooser->picker()->card(BodyStyle::lean), Qt::LeftButton);
    QTest::mouseClick(chooser->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(state->profile.currentBody, BodyStyle::lean);
    // With no style chosen before, the same choice becomes the starting body as well, and it is
    // dated with the tests' current day, 5 March 2025.
    EXPECT_EQ(state->profile.startBody, BodyStyle::lean);
    EXPECT_EQ(state->profile.bodyDate, QStringLiteral("2025-03-05"));
    EXPECT_EQ(subtitle("Current Body Style"), QStringLiteral("Lean"));
}

TEST_F(SettingsScreenTest, OnlyAPositiveWaterGoalIsStored)
{
    // A comma works as the decimal mark, and imperial entries are ounces turned into millilitres:
    // 100 oz is stored as about 2957.35 mL. Zero, negative, unreadable and overflowing entries
    // leave the goal as it was. 1e308 is itself a valid double, but times 29.57 it becomes
    // infinite.
    const struct {
        UnitSystem units;
        const char* shown; // the prompt's starting text
        const char* typed; // null cancels
        double storedMl;
    } cases[] = {
        {UnitSystem::metric, "2500", "3000", 3000},
        {UnitSystem::metric, "2500", "12500,5", 12500.5},
        {UnitSystem::imperial, "84.5", "1,5", 1.5 * 29.5735295625},
        {UnitSystem::imperial, "84.5", "100", 100 * 29.5735295625},
        {UnitSystem::metric, "2500", nullptr, 2500},
        {UnitSystem::metric, "2500", "", 2500},
        {UnitSystem::metric, "2500", "0", 2500},
        {UnitSystem::metric, "2500", "-200", 2500},
        {UnitSystem::imperial, "84.5", "lots", 2500},
        {UnitSystem::imperial, "84.5", "1e308", 2500}, // a number whose millilitres no double holds
    };
    for (const auto& c : cases) {
        // Every case starts from 2500 mL, so a refused entry is recognised by that exact number.
        // Storing the rounded starting text would show: 84.5 oz is about 2498.96 mL, not 2500.
        state->updateProfile([&c](Profile& p) {
            p.units = c.units;
            p.waterGoalMl = 2500;
        });
        settle();
        tap("Water Goal");
        QDialog* dialog = prompt();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("promptField"))->text(), QString::fromUtf8(c.shown));
        answerPrompt(c.typed);
        // The prompt closes in every case, also when the entry is refused, and no toast appears
        // either way.
        EXPECT_FALSE(prompt());
        EXPECT_NEAR(state->profile.waterGoalMl, c.storedMl, 1e-9) << (c.typed ? c.typed : "cancel");
        EXPECT_TRUE(toastShown().isEmpty());
    }
}

TEST_F(SettingsScreenTest, TheWaterGoalPromptStartsFromAnyStoredGoal)
{
    // Goals beyond a long integer (no limit holds the typed goal) start with their own digits.
    state->updateProfile([](Profile& p) { p.waterGoalMl = 1e20; });
    settle();
    tap("Water Goal");
    QDialog* dialog = prompt();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("promptField"))->text(),
              QStringLiteral("100000000000000000000"));
    // Cancelled, so the stored goal must still be the very same double.
    answerPrompt(nullptr);
    EXPECT_EQ(state->profile.waterGoalMl, 1e20);
}

TEST_F(SettingsScreenTest, ScreensAtBothWidths)
{
    state->updateProfile([](Profile& p) {
        p.firstName = QStringLiteral("Ada");
        p.allergies = {QStringLiteral("peanuts"), QStringLiteral("kiwi")};
    });
    settle();
    for (int width : {1200, 600}) {
        // Taller than the fixture's 800 pixels, so that more of the long list is in the picture.
        window->window->resize(width, 1900);
        saveScreen(window->window.get(), QStringLiteral("settings_%1").arg(width));
    }
}

} // namespace
