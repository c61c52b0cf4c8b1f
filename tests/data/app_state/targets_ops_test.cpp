/*
 * Checks how the state works out and keeps the daily targets, and what depends on them: remaining
 * energy, meal split, check-in countdown and meal suggestions. SetUp builds the state over a
 * catalogue of three recipes and loads it. The tests then feed it entries and workouts from the
 * small builders and compare its answers with the calculators called directly or with sums worked
 * by hand. The state takes the date and hour from the fixture's clockTime, so a test moves "today"
 * by changing that. Dirty marks pile up until settle() drops them, so it goes between the
 * preparation and the change being measured.
 */
#include "data/app_state/app_state.h"
#include "diary_ops_fixture.h"
#include "domain/calc/day_energy.h"
#include "domain/calc/energy_calculator.h"
#include "domain/calc/macro_calculator.h"
#include "domain/calc/remaining.h"
#include "domain/meal_engine/eat_sections.h"
#include "support/qt_printers.h"
#include "support/state_fixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QString today = QStringLiteral("2025-03-05"); // the fixture's clock

// With a quantity of 1 the unit nutrients are also the totals, so kcal is exactly what the entry
// adds to its day, along with 10 g of protein.
Shared<DiaryEntry> portion(const QString& day, MealType meal, double kcal)
{
    auto e = std::make_shared<DiaryEntry>();
    e->id = newId();
    e->date = day;
    e->meal = meal;
    e->name = QStringLiteral("Portion");
    e->quantity = 1;
    e->unit = QStringLiteral("serving");
    e->unitNutrients = Nutrients({.kcal = kcal, .protein = 10, .fat = 5, .carbs = 20, .fibre = 3});
    e->kind = QStringLiteral("food");
    return e;
}

Shared<ExerciseEntry> workout(const QString& day, double kcal)
{
    auto e = std::make_shared<ExerciseEntry>();
    e->id = newId();
    e->date = day;
    e->type = QStringLiteral("Cycling");
    e->minutes = 45;
    e->kcal = kcal;
    return e;
}

// Only the energy varies. The fixed 120 g of protein is what the exercise test counts down from.
Targets fixedTargets(double kcal)
{
    return Targets{.kcal = kcal, .protein = 120, .fat = 70, .carbs = 150, .fibre = 30, .netCarbs = 120, .custom = {}};
}

// The kcal and tags matter as much as the category: the snack suggestions below are picked by
// them.
Catalog::RecipePtr builtIn(const QString& id, const QString& category, double kcal, QStringList tags = {})
{
    auto r = diary_test::recipe(id, 1, false);
    r->category = category;
    r->nutrients = Nutrients({.kcal = kcal, .protein = 25, .fat = 10, .carbs = 20, .fibre = 5});
    r->tags = std::move(tags);
    return r;
}

// Ids come back sorted, so the tests check which recipes are offered and not how they rank. A
// missing section gives an empty list, the same as a section without suggestions.
QStringList bestMatchIds(const EatSections& sections)
{
    QStringList ids;
    if (const EatSection* best = sections.section(EatSectionTitle::bestMatches)) {
        for (const Suggestion& s : best->suggestions)
            ids.append(s.recipe->id);
    }
    ids.sort();
    return ids;
}

class TargetsOpsTest : public ::testing::Test, protected StateFixture {
protected:
    std::unique_ptr<AppState> state;

    void SetUp() override
    {
        // One recipe per kind of meal, so the id that comes back tells which meal the state chose.
        // The 300 kcal of "oats" sit exactly on the snack limit and the 500 of "stew" lie above
        // it.
        state = makeState(diary_test::catalogOf({}, {builtIn("oats", "Breakfast", 300), builtIn("stew", "Dinner", 500),
                                                     builtIn("bar", "Snack", 150, {"Snacks"})}));
        state->load();
    }
    // Drops the marks left by the preparation, so a later check of dirtyDocuments() speaks for one
    // operation alone.
    void settle() { state->discardPendingSaves(); }
};

} // namespace

TEST_F(TargetsOpsTest, MissingTargetsAreComputedOnceAndKeptWithoutANotice)
{
    // The spy has to be in place before the first targets() call, since that call is the one that
    // computes and stores them.
    QSignalSpy spy(state.get(), &AppState::changed);
    const Targets first = state->targets();
    EXPECT_EQ(first, state->recommendedTargets());
    EXPECT_GT(first.kcal, 0);
    EXPECT_TRUE(first.custom.isEmpty());
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(state->dirtyDocuments().isEmpty());
    // The getter fills storedTargets although it marks nothing dirty, so reading targets does not
    // by itself schedule a save.
    ASSERT_TRUE(state->storedTargets.has_value());
    EXPECT_EQ(state->documentJson("profile")["targets"], first.toJson()); // written with the next profile save

    // Later profile edits do not recompute them.
    state->updateProfile([](Profile& p) { p.currentWeightKg = 120; });
    // The recommendation has to move with the new weight, otherwise the next check could not tell
    // kept targets from recomputed ones.
    EXPECT_NE(state->recommendedTargets(), first);
    EXPECT_EQ(state->targets(), first);
}

TEST_F(TargetsOpsTest, SetTargetsStoresThemAndMarksTheProfile)
{
    const Targets mine = fixedTargets(1750).copyWith({"kcal"});
    QSignalSpy spy(state.get(), &AppState::changed);
    state->setTargets(mine);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(state->dirtyDocuments(), QStringList({"profile"}));
    EXPECT_EQ(state->targets(), mine);
}

TEST_F(TargetsOpsTest, EnergyEstimateUsesTheAgeOnTheCurrentDate)
{
    // The start weight of 100 differs from the goal of 80 and the current 90, so a mix-up of the
    // three would show in the estimate.
    state->updateProfile([](Profile& p) {
        p.birthDate = "1990-03-06"; // 35 tomorrow
        p.sex = Sex::male;
        p.heightCm = 180;
        p.currentWeightKg = 90;
        p.startWeightKg = 100;
        p.goalWeightKg = 80;
        p.activity = ActivityLevel::moderate;
    });
    const EnergyCalculator calculator;
    // The trailing numbers are the goal weight 80, the height 180 and the current weight 90 set
    // above; only the age is left open.
    const auto expected = [&](int age) {
        return calculator.estimate(ActivityLevel::moderate, age, Goal::lose, Sex::male, 80, 180, 90);
    };
    EXPECT_EQ(state->energyEstimate(), expected(34));
    // The clock goes from 2025-03-05 to 2025-03-06, the birthday itself, and the same state must
    // answer 35 instead of 34. An age remembered from the first call would fail here.
    clockTime = clockTime.addDays(1);
    EXPECT_EQ(state->energyEstimate(), expected(35));
}

TEST_F(TargetsOpsTest, RecommendedTargetsFollowTheGivenProfileAndEnergy)
{
    // A copy, so the state's own profile stays as it was and serves as the contrast below.
    Profile other = state->profile;
    other.goal = Goal::gain;
    other.currentWeightKg = 95;
    other.dietPrefs = {DietPref::higherProtein};
    const double kcal = state->energyEstimate(other).target;
    // If both profiles gave the same energy, the checks after this would pass even with the
    // argument ignored.
    EXPECT_NE(kcal, state->energyEstimate().target);
    EXPECT_EQ(state->recommendedTargets(other), MacroCalculator::calculate(Goal::gain, other.lowCarb, other.dietPrefs,
                                                                           other.customNet, other.heightCm, kcal, 95));
    // An energy passed in replaces the one estimated from the profile.
    const Targets fixed = state->recommendedTargets(other, 1800);
    EXPECT_EQ(fixed.kcal, 1800);
    EXPECT_EQ(fixed.protein, state->recommendedTargets(other).protein); // protein rides on weight, not energy
}

TEST_F(TargetsOpsTest, HalfTheExerciseIsCreditedToTheDay)
{
    state->setTargets(fixedTargets(2000));
    state->addEntry(portion(today, MealType::lunch, 600));
    state->saveExercise(workout(today, 400));
    state->saveExercise(workout("2025-03-04", 900)); // another day's exercise counts nowhere here

    // Starting from 0 % gives the baseline: 2000 − 600 = 1400, with the workout logged but not
    // credited.
    state->updateProfile([](Profile& p) { p.exerciseAdjustPct = 0; });
    const Remaining withoutCredit = state->remaining(today);
    state->updateProfile([](Profile& p) { p.exerciseAdjustPct = 50; });
    const Remaining withCredit = state->remaining(today);

    // The day keeps the full 400 kcal burnt and the percentage apart; budget() joins them as 2000
    // + 400 × 50 % = 2200, which leaves 1600 after the 600 eaten.
    EXPECT_EQ(state->dayEnergy(today), (DayEnergy{2000, 600, 400, 50}));
    EXPECT_EQ(state->dayEnergy(today).budget(), 2200);
    EXPECT_EQ(withoutCredit.kcal, 1400);
    EXPECT_EQ(withCredit.kcal, 1600);
    EXPECT_EQ(withCredit.protein, withoutCredit.protein); // only energy is credited
    // 120 g of target less the 10 g in the one portion.
    EXPECT_EQ(withCredit.protein, 110);
}

TEST_F(TargetsOpsTest, LoggedMealsAndMealSplitOfTheProfile)
{
    state->addEntry(portion(today, MealType::snack, 100));
    state->addEntry(portion(today, MealType::breakfast, 300));
    state->addEntry(portion("2025-03-04", MealType::dinner, 500));
    // Snack was logged before breakfast, but a set compares by content, so the order of logging
    // has no part in this.
    EXPECT_EQ(state->loggedMeals(today), (std::set<MealType>{MealType::breakfast, MealType::snack}));
    EXPECT_TRUE(state->loggedMeals("2025-03-06").empty());

    EXPECT_EQ(state->mealSplit(), MacroCalculator::defaultSplit(3, false));
    MealSplit own;
    own.set(MealType::dinner, 70);
    own.set(MealType::lunch, 30);
    // Written straight into the field: updateProfile would put the default split back, because
    // mealSplitCustom is not set.
    state->profile.mealSplit = own;
    EXPECT_EQ(state->mealSplit(), own);
}

TEST_F(TargetsOpsTest, ProfileEditsResetTheMealSplitUnlessCustomised)
{
    state->setTargets(fixedTargets(1900));
    // setTargets marks the profile as well, so without this the dirty check below would pass even
    // if the edit marked nothing.
    settle();
    QSignalSpy spy(state.get(), &AppState::changed);
    state->updateProfile([](Profile& p) {
        p.mealsPerDay = 2;
        p.snacks = true;
    });
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(state->dirtyDocuments(), QStringList({"profile"}));
    EXPECT_EQ(state->profile.mealSplit, MacroCalculator::defaultSplit(2, true));
    EXPECT_EQ(state->targets(), fixedTargets(1900));

    MealSplit own;
    own.set(MealType::lunch, 20);
    own.set(MealType::dinner, 80);
    // The meal count changes in the same edit, which would reset the split to a default if the
    // custom flag did not hold it.
    state->updateProfile([&](Profile& p) {
        p.mealSplit = own;
        p.mealSplitCustom = true;
        p.mealsPerDay = 3;
    });
    EXPECT_EQ(state->profile.mealSplit, own);
}

TEST_F(TargetsOpsTest, CheckInDayCounts)
{
    // A check-in is due once the count of days reaches zero or less; without a usable date there
    // is no count and nothing is due. From 2024-12-31 to 2025-03-05 is 31 + 28 + 5 = 64 days,
    // hence −64 across the year's end.
    struct Case {
        std::optional<QString> next;
        std::optional<int> days;
        bool due;
    };
    const Case cases[] = {
        {"2025-03-05", 0, true},
        {"2025-03-06", 1, false},
        {"2025-03-12", 7, false},
        {"2025-03-04", -1, true},
        {"2024-12-31", -64, true},
        {std::nullopt, std::nullopt, false},
        // Not day keys: no schedule rather than a failure.
        {"", std::nullopt, false},
        {"next week", std::nullopt, false},
        {"2025-02-30", std::nullopt, false},
        {"2025-3-6", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next.value_or("<none>").toStdString());
        state->profile.nextCheckIn = c.next;
        EXPECT_EQ(state->daysToCheckIn(), c.days);
        EXPECT_EQ(state->checkInDue(), c.due);
    }
}

TEST_F(TargetsOpsTest, SuggestionsWithoutAMealTakeTheMealOfTheHour)
{
    state->setTargets(fixedTargets(2000));
    struct Case {
        int hour;
        QStringList ids;
    };
    const Case cases[] = {
        {9, {"oats"}},         // breakfast
        {10, {"stew"}},        // lunch
        {14, {"stew"}},        // lunch
        {20, {"stew"}},        // dinner
        {21, {"bar", "oats"}}, // snack: tagged, or 300 kcal at most
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        // Half past the hour, so 9:30 still counts as breakfast and 10:30 already as lunch; dinner
        // holds at 20:30 and has given way to snacks by 21:30.
        clockTime.setTime(QTime(c.hour, 30));
        EXPECT_EQ(bestMatchIds(state->whatCanIEat({})), c.ids);
    }
    clockTime.setTime(QTime(9, 0));
    // At nine the hour alone would give breakfast and "oats", so "stew" shows that a meal passed
    // in wins over the clock.
    EXPECT_EQ(bestMatchIds(state->whatCanIEat({}, MealType::dinner)), QStringList({"stew"}));
}

TEST_F(TargetsOpsTest, SuggestionsMeasureTodayWithTheExerciseCredit)
{
    state->setTargets(fixedTargets(1000));
    state->updateProfile([](Profile& p) { p.exerciseAdjustPct = 50; });
    state->addEntry(portion(today, MealType::breakfast, 700));
    state->addEntry(portion("2025-03-04", MealType::dinner, 900)); // yesterday counts nowhere
    state->saveExercise(workout(today, 400));
    state->favRecipes = {"stew"};

    // Half of the 400 kcal workout is what lifts the remaining energy from 300 to 500, just the
    // size of one "stew".
    const EatSections sections = state->whatCanIEat({}, MealType::dinner);
    EXPECT_EQ(sections.remaining, state->remaining(today));
    EXPECT_EQ(sections.remaining.kcal, 500); // 1000 + 200 − 700
    ASSERT_EQ(bestMatchIds(sections), QStringList({"stew"}));
    // The pointer can be used unchecked because the assertion above already found "stew" in this
    // section.
    const EatSection* best = sections.section(EatSectionTitle::bestMatches);
    EXPECT_EQ(best->suggestions.first().fit.portion, 1.0); // the credit makes the whole serving fit
    ASSERT_NE(sections.section(EatSectionTitle::favourites), nullptr);
}
