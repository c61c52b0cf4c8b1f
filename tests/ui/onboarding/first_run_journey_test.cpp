// A newcomer's first day, through the real window over the built-in catalog: the twelve
// set-up steps, the Home tab, a food logged, water added from the dashboard, the window
// closed, and the application opened again on the same data folder.
#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/filter_chips.h"
#include "ui/common/control/height_field.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/weight_field.h"
#include "ui/common/list_card/settings_rows.h"
#include "ui/common/nutrition/body_style_picker.h"
#include "ui/common/private/body_card.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/onboarding/body_style_step.h"
#include "ui/onboarding/goal_step.h"
#include "ui/onboarding/onboarding_flow.h"
#include "ui/onboarding/personal_step.h"
#include "ui/settings/activity_chooser.h"
#include "ui/settings/check_in_frequency_chooser.h"
#include "ui/settings/food_prefs_editor.h"
#include "ui/settings/meals_per_day_editor.h"

#include "ui/app_window_fixture.h"
#include "ui/retype.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Runs the application in sessions: openWithCatalog builds the state, the theme switcher and the
// window, and closeWindow takes them down again. The test goes through onboarding in the first
// session, uses the app, then opens a second one and compares. Widgets and references into the
// state belong to one session, so what is compared across the two is copied out first.
class FirstRunJourney : public AppWindowTest {
protected:
    void openWithCatalog()
    {
        // The state is loaded before the window is built from it, since what is stored decides
        // whether onboarding or the shell comes up.
        state = makeState(catalog);
        state->load();
        theme = std::make_unique<TdThemeSwitcher>(*qApp);
        app = std::make_unique<TandeloApp>(*state, nullptr, theme.get());
        app->resize(1200, 800);
        app->show();
        settle();
    }

    void closeWindow()
    {
        // Closed before it is destroyed, so that the window gets its close event. The window goes
        // first because it was given the state and the theme switcher.
        app->close();
        app.reset();
        theme.reset();
        state.reset();
    }

    template <typename T>
    T* find(const QString& name) const
    {
        // Works only while a window is open. A missing widget fails the test but does not stop it,
        // and null is returned.
        T* widget = app->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    // A newcomer's answers, by mouse and by keyboard, step by step to Start.
    void goThroughOnboarding()
    {
        auto* flow = find<OnboardingFlow>(QStringLiteral("onboardingFlow"));
        ASSERT_NE(flow, nullptr);
        // Presses the main button and checks the step reached. Steps count from 0, so next(1)
        // leaves the health notice. If the flow stays put, its warning is printed as the reason.
        const auto next = [&](int expected) {
            QTest::mouseClick(flow->mainButton(), Qt::LeftButton);
            settle();
            ASSERT_EQ(flow->step(), expected) << flow->warning().toStdString();
        };
        // The health notice, ticked with Space on the card that has the focus.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        next(1);

        // The current step changes with each advance, so it is fetched again after every move.
        auto* personal = qobject_cast<PersonalStep*>(flow->currentStep());
        QTest::keyClicks(personal->nameField(), QStringLiteral("Sam"));
        // An age is typed but a birth date is stored: 34 is expected back as 1991-03-05, which is
        // 34 years before 5 March 2025.
        retype(personal->ageField()->lineEdit(), QStringLiteral("34"));
        QTest::mouseClick(personal->sexChoice()->chip(0), Qt::LeftButton);
        retype(personal->heightField()->cmField()->lineEdit(), QStringLiteral("180"));
        QLineEdit* weight = personal->weightField()->numField()->lineEdit();
        retype(weight, QStringLiteral("90"));
        QTest::keyClick(weight, Qt::Key_Return); // Enter in a field goes on
        settle();
        ASSERT_EQ(flow->step(), 2);

        qobject_cast<BodyStyleStep*>(flow->currentStep())->picker()->card(BodyStyle::average)->click();
        next(3);
        // Only the goal weight is typed here. 82 kg against the 90 kg above goes with the goal of
        // losing weight that is checked later.
        retype(qobject_cast<GoalStep*>(flow->currentStep())->goalWeightField()->numField()->lineEdit(),
               QStringLiteral("82"));
        next(4);
        flow->findChild<ActivityChooser*>()->card(ActivityLevel::moderate)->click();
        next(5);
        auto* meals = flow->findChild<MealsPerDayEditor*>();
        meals->mealsCard(2)->click();
        // A click toggles the switch, so the stored value expected later, true, rests on it
        // starting off.
        meals->snacksRow()->switchControl()->click();
        next(6);
        QTest::mouseClick(flow->findChild<FoodPrefsEditor*>()->allergenChips()->chip(1), Qt::LeftButton);
        // The steps passed without input here keep what they offer. Accepting the calories
        // unchanged is what lets the stored targets equal the recommended ones.
        next(7);
        next(8);
        next(9); // the suggested calories
        flow->findChild<CheckInFrequencyChooser*>()->fortnightlyCard()->click();
        next(10);
        next(11);
        // The twelfth step is number 11, so this press finishes the flow. There is no further step
        // to compare, and the flow may be gone afterwards, so next() is not used.
        QTest::mouseClick(flow->mainButton(), Qt::LeftButton);
        settle();
    }

    QString caloriesLeft() const { return find<QWidget>(QStringLiteral("left_Calories"))->accessibleName(); }

    // Loaded once for the fixture and shared by both sessions, so the second opening sees the same
    // foods.
    std::shared_ptr<const Catalog> catalog = std::make_shared<const Catalog>(Catalog::load());
};

TEST_F(FirstRunJourney, OnboardingHomeFoodWaterAndBackAgain)
{
    openWithCatalog();
    ASSERT_EQ(shell(), nullptr) << "a first run starts with onboarding";
    goThroughOnboarding();
    ASSERT_NE(shell(), nullptr);

    // What the twelve steps gathered is what was stored.
    const Profile& profile = state->profile;
    EXPECT_TRUE(profile.onboarded);
    EXPECT_TRUE(profile.disclaimer);
    EXPECT_EQ(profile.firstName, QStringLiteral("Sam"));
    EXPECT_EQ(profile.birthDate, QStringLiteral("1991-03-05"));
    EXPECT_EQ(profile.sex, Sex::male);
    EXPECT_DOUBLE_EQ(profile.heightCm, 180);
    EXPECT_DOUBLE_EQ(profile.startWeightKg, 90);
    EXPECT_DOUBLE_EQ(profile.currentWeightKg, 90);
    EXPECT_EQ(profile.goal, Goal::lose);
    EXPECT_DOUBLE_EQ(profile.goalWeightKg, 82);
    EXPECT_EQ(profile.startBody, BodyStyle::average);
    EXPECT_EQ(profile.currentBody, BodyStyle::average);
    EXPECT_EQ(profile.activity, ActivityLevel::moderate);
    EXPECT_EQ(profile.mealsPerDay, 2);
    EXPECT_TRUE(profile.snacks);
    EXPECT_EQ(profile.allergies, QStringList{QStringLiteral("eggs")});
    EXPECT_EQ(profile.checkInDays, 14);
    EXPECT_EQ(profile.nextCheckIn, Day::addDays(state->today(), 14));
    ASSERT_TRUE(state->storedTargets.has_value());
    // The recommendation is computed again from the finished profile, so no calorie figures are
    // written down here.
    EXPECT_EQ(*state->storedTargets, state->recommendedTargets(profile));
    EXPECT_EQ(profile.startTargets, state->storedTargets);
    // Finishing the set-up also starts the histories, with one weight and one check-in marked as
    // initial.
    ASSERT_EQ(state->weights.size(), 1);
    EXPECT_DOUBLE_EQ(state->weights.front()->kg, 90);
    ASSERT_EQ(state->checkIns.size(), 1);
    EXPECT_EQ(state->checkIns.front()->decision, CheckInDecision::initial);
    EXPECT_EQ(state->checkIns.front()->reasons, QStringList{QStringLiteral("Starting targets set during setup.")});

    EXPECT_EQ(shell()->index(), homeTab);
    ASSERT_NE(find<QWidget>(QStringLiteral("homeScreen")), nullptr);

    const QString today = state->today();
    const QString leftBefore = caloriesLeft();
    ASSERT_TRUE(leftBefore.endsWith(QStringLiteral("kcal remaining"))) << leftBefore.toStdString();

    // 200 g of the catalog's first food with energy, logged as breakfast.
    const Catalog::FoodPtr* food = nullptr;
    // The threshold serves the check on what was eaten: with a basis of 100 g, 200 g of a food at
    // 60 kcal comes to 120, above the 100 asked for.
    for (const Catalog::FoodPtr& f : catalog->foods())
        if (f->basis.kcal() > 50) {
            food = &f;
            break;
        }
    ASSERT_NE(food, nullptr);
    const QList<FoodUnit> units = unitsFor(**food);
    // The unit labelled g is picked so that the quantity of 200 means grams and not portions.
    const auto grams = std::find_if(units.begin(), units.end(), [](const FoodUnit& u) { return u.label == "g"; });
    ASSERT_NE(grams, units.end());
    state->addEntry(state->makeFoodEntry(**food, *grams, MealType::breakfast, today, 200));
    settle();

    // Read from the state, because the energy depends on which food the catalog lists first.
    const double eaten = state->dayNutrients(today).kcal();
    EXPECT_GT(eaten, 100);
    EXPECT_NE(caloriesLeft(), leftBefore) << "what is left follows the logged food";
    const QString ring = find<QWidget>(QStringLiteral("ring_Calories"))->accessibleName();
    EXPECT_TRUE(ring.startsWith(QStringLiteral("Calories: ") + Fmt::thousands(eaten) + QStringLiteral(" of ")))
        << ring.toStdString();
    EXPECT_TRUE(find<QLabel>(QStringLiteral("mealSubtitle"))->text().contains((*food)->name));

    QTest::mouseClick(find<QPushButton>(QStringLiteral("waterChip")), Qt::LeftButton);
    EXPECT_EQ(ToastHost::of(app.get())->currentMessage(), QStringLiteral("Water added."));
    settle();
    const QString waterShown = find<QLabel>(QStringLiteral("waterTileValue"))->text();
    // The number and its unit are joined by a no-break space, so an ordinary space would not
    // match. Only the start is compared, leaving the rest of the label free.
    EXPECT_TRUE(waterShown.startsWith(QStringLiteral("250\u00A0mL"))) << waterShown.toStdString();
    // Taken after both the food and the water, as the figure the next session has to show again.
    const QString leftShown = caloriesLeft();

    // Closing the window writes what the timer had not saved yet.
    closeWindow();
    openWithCatalog();
    ASSERT_NE(shell(), nullptr) << "an onboarded user starts on the shell";
    EXPECT_EQ(shell()->index(), homeTab);
    // The comparisons below are about one day, so both sessions must agree on which day it is.
    EXPECT_EQ(state->today(), today);
    EXPECT_EQ(find<QLabel>(QStringLiteral("waterTileValue"))->text(), waterShown);
    EXPECT_EQ(caloriesLeft(), leftShown);
    // The total is worked out again from the reloaded entries and must match the number kept from
    // the first session.
    EXPECT_DOUBLE_EQ(state->dayNutrients(today).kcal(), eaten);
}

} // namespace
