// PNGs of every settings page on the edit frame and of the exercise-credit page, at both widths
// and at twice the text size, with a failed check and the targets offer.
#include "settings_pages_fixture.h"

#include "ui/common/control/weight_field.h"
#include "ui/settings/activity_chooser.h"
#include "ui/settings/exercise_adjust_page.h"
#include "ui/settings/food_prefs_screen.h"
#include "ui/settings/goal_page.h"
#include "ui/settings/personal_info_page.h"
#include "ui/settings/plan_pages.h"
#include "ui/settings/routine_pages.h"

#include <QTest>

#include <functional>

namespace {

// Pushes settings pages on a real navigator over the test state and saves a picture of each one,
// so that layout can be looked at rather than asserted. The first test visits each page in a table
// at 1200 and 600 pixels wide, then drives a refused goal weight and a change of activity that
// brings up the targets offer. The second repeats a few of these screens with the text scale at 2.
// Each page is left again before the next is pushed, and the offer has to be answered before a
// test ends.
TEST_F(SettingsPagesTest, Screens)
{
    // Written straight into the profile, before a page exists to read it, so the pages open with a
    // name, a start date and percentages and days to show.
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
    for (const auto& p : pages) {
        Page* page = push(p.make());
        for (const int width : {1200, 600}) {
            window->window->resize(width, 800);
            saveScreen(window->window.get(), QString::fromLatin1(p.name) + QStringLiteral("_%1").arg(width));
        }
        // Back to the fixture's own size, so the next page is first laid out wide and then
        // narrowed like the one before it.
        window->window->resize(1200, 800);
        page->back();
        settle();
    }

    // A failed check, and the offer.
    EditPage* page = push(makeGoalPage());
    // The default profile loses weight from 80 kg, so 90 is on the wrong side and Save is refused.
    // The page stays open with its message, which is why it is left with back() afterwards.
    type(child<WeightField>(page, "goalWeightField")->numField(), QStringLiteral("90"));
    save(page);
    for (const int width : {1200, 600}) {
        window->window->resize(width, 800);
        saveScreen(window->window.get(), QStringLiteral("settings_goal_error_%1").arg(width));
    }
    page->back();
    settle();
    // With the recommended targets in force, the offer that follows can only come from the new
    // activity level.
    state->setTargets(state->recommendedTargets());
    page = push(makeActivityPage());
    QTest::mouseClick(child<ActivityChooser>(page, "activityChooser")->card(ActivityLevel::very), Qt::LeftButton);
    save(page);
    ASSERT_TRUE(offer());
    for (const int width : {1200, 600}) {
        window->window->resize(width, 800);
        settle();
        saveScreen(offer(), QStringLiteral("settings_targets_offer_%1").arg(width));
    }
    answerOffer("targetsOfferKeep");
}

TEST_F(SettingsPagesTest, ScreensAtTwiceTheTextSize)
{
    // The theme is set on the whole application before any page is built, so the pages are laid
    // out with the doubled text from the start.
    applyTheme(*qApp, buildTheme(false, 2.0));
    window->window->resize(600, 900);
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
    answerOffer("targetsOfferAccept");
}

} // namespace
