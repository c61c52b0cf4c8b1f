// The streak, the logged days and the achievements read again after every kind of change,
// the state keeping what it counted from read to read: each time the same as a state loaded
// afresh from what was saved counts from nothing.
#include "data/app_state/achievement.h"
#include "data/app_state/document_names.h"
#include "data/app_state/range_stats.h"
#include "data/progress_ops_fixture.h"
#include "data/store/new_id.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class AchievementChanges : public ProgressStateTest {
protected:
    void SetUp() override
    {
        ProgressStateTest::SetUp();
        state->setTargets(Targets{.kcal = 1800, .protein = 100, .fat = 120, .carbs = 40, .fibre = 20, .netCarbs = 20});
        state->updateProfile([](Profile& p) {
            p.goal = Goal::lose;
            p.startWeightKg = 84;
            p.currentWeightKg = 82;
            p.goalWeightKg = 74;
            p.waterGoalMl = 1500;
        });
        // Three weeks, most days logged, some in two entries, a few of them apart in the diary.
        for (int k = 20; k >= 0; --k) {
            if (k % 6 == 5)
                continue; // a day missed now and then
            logged.append(log(day(-k), 45 + 3 * k, 8 + k % 5));
            if (k % 3 == 0)
                log(day(-k), 50, 4);
            state->addWater(day(-k), k % 4 == 0 ? 1500 : 900);
        }
        log(day(-14), 30, 2); // the day's third, logged long after
    }

    // An entry holding the amounts, stored through the diary's operation.
    Shared<DiaryEntry> log(const QString& on, double protein, double carbs)
    {
        Shared<DiaryEntry> e = food(on, {.kcal = 300, .protein = protein, .carbs = carbs, .fibre = 2});
        state->addEntry(e);
        return e;
    }

    // Everything the achievements page shows, in words.
    static std::string counted(AppState& s)
    {
        QString text = QStringLiteral("streak %1, days %2").arg(s.loggingStreak()).arg(s.totalLoggedDays());
        for (const Achievement& a : s.achievements())
            text += QStringLiteral("; %1 %2%3")
                        .arg(a.title)
                        .arg(a.progress, 0, 'g', 17)
                        .arg(a.earned ? QStringLiteral(" earned") : QString());
        return text.toStdString();
    }

    // What a state loaded from the saved documents counts, from nothing kept.
    std::string countedAfresh()
    {
        state->flush();
        const std::unique_ptr<AppState> fresh = makeState();
        fresh->load();
        return counted(*fresh);
    }

    SharedList<DiaryEntry> logged; // one entry of each logged day, oldest first
};

} // namespace

TEST_F(AchievementChanges, WhatIsCountedAfterEachChangeIsWhatAFreshStateCounts)
{
    const Json backup = state->exportAll();
    const std::string before = counted(*state); // counted once, and kept from here on
    ASSERT_EQ(before, countedAfresh());
    Shared<DiaryEntry> deleted;
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"an entry logged on a day not logged", [&] { log(day(-5), 120, 1); }},
        {"an entry logged on a day logged", [&] { log(day(-2), 70, 30); }},
        {"the only entry of a day deleted",
         [&] {
             deleted = logged[logged.size() - 2]; // yesterday's
             state->deleteEntry(deleted);
         }},
        {"a deleted entry put back", [&] { state->restoreEntry(deleted); }},
        {"one of a day's entries deleted", [&] { state->deleteEntry(logged.last()); }},
        {"an entry duplicated", [&] { state->duplicateEntry(*logged[3]); }},
        {"an entry moved to a day not logged", [&] { state->updateEntry(logged[4], day(-11), MealType::dinner, 1); }},
        {"an entry's quantity raised on its day",
         [&] { state->updateEntry(logged[6], logged[6]->date, MealType::lunch, 3); }},
        {"a meal copied to a day not logged",
         [&] { state->copyMeal(logged[7]->date, MealType::lunch, day(-23), MealType::dinner); }},
        {"a saved meal logged",
         [&] {
             const Shared<SavedMeal> meal = state->saveMeal(QStringLiteral("Lunch"), {logged[8]}, false);
             state->logMeal(*meal, MealType::breakfast, day(-17));
         }},
        {"the protein target raised",
         [&] {
             Targets targets = state->targets();
             targets.protein = 110;
             state->setTargets(targets);
         }},
        {"the sugar alcohol policy changed",
         [&] { state->updateProfile([](Profile& p) { p.sugarAlcohol = SugarAlcoholPolicy::erythritolPlusHalf; }); }},
        {"water logged", [&] { state->addWater(day(-3), 700); }},
        {"water taken back", [&] { state->removeWater(*state->water.first()); }},
        {"a walk logged",
         [&] {
             auto walk = std::make_shared<ExerciseEntry>();
             walk->id = newId();
             walk->date = day(-1);
             walk->type = QStringLiteral("Walking");
             walk->minutes = 30;
             state->saveExercise(walk);
         }},
        {"the walk changed into a run, in place",
         [&] {
             auto run = std::make_shared<ExerciseEntry>(*state->exercise.last());
             run->type = QStringLiteral("Running");
             state->saveExercise(run);
         }},
        {"the water goal lowered", [&] { state->updateProfile([](Profile& p) { p.waterGoalMl = 900; }); }},
        {"a weighing",
         [&] {
             auto w = std::make_shared<WeightEntry>();
             w->id = newId();
             w->date = today;
             w->kg = 79;
             state->saveWeight(w);
         }},
        {"a backup restored", [&] { ASSERT_TRUE(state->importAll(backup).ok); }},
        {"an entry logged after the restore", [&] { log(today, 110, 3); }},
        {"the history cleared", [&] { state->clearHistory(); }},
        {"an entry logged after clearing", [&] { log(day(-1), 110, 3); }},
        {"everything deleted", [&] { ASSERT_TRUE(state->deleteAllData().ok); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        const std::string now = counted(*state);
        EXPECT_EQ(now, countedAfresh());
    }
    EXPECT_NE(before, counted(*state));
}

TEST_F(AchievementChanges, ListsChangedAroundTheOperationsAreCountedAsTheyStand)
{
    // As the record makers of the tests put records straight into the lists: the kept counts
    // must not hide a day they did not hear of, nor one emptied with the caches.
    counted(*state);
    logFood(day(-23), {.protein = 150});
    drink(day(-23), 2000);
    train(day(-23), QStringLiteral("Walking"));
    const std::string appended = counted(*state);
    state->markChanged(DocumentName::diary);
    state->markChanged(DocumentName::logs);
    EXPECT_EQ(appended, countedAfresh());

    counted(*state);
    const qsizetype entries = state->entries.size();
    state->entries.clear();
    state->entriesByDay.clear();
    state->nutrientsByDay.clear();
    for (qsizetype k = 0; k < entries; ++k) // as many entries as before, on other days
        logFood(day(-40 - int(k)));
    const std::string replaced = counted(*state);
    state->markChanged(DocumentName::diary);
    EXPECT_EQ(replaced, countedAfresh());
}

TEST_F(AchievementChanges, HydrationJudgesADayByTheTotalItsWaterShows)
{
    // A day's water in two runs apart in the log: 250.1 + 0.7 + 0.3 + 0.4 in turn is 251.5,
    // where adding the runs' sums (251.5 + 0.7) falls an ulp short.
    state->water.clear();
    drink(day(-2), 250.1);
    drink(day(-2), 0.7);
    drink(day(-1), 100);
    drink(day(-2), 0.3);
    drink(day(-2), 0.4);
    const double shown = state->waterFor(day(-2));
    state->profile.waterGoalMl = shown;
    const Achievement hydration = state->achievements()[6];
    ASSERT_EQ(hydration.title, QStringLiteral("Hydration Goal"));
    EXPECT_DOUBLE_EQ(hydration.progress, 1.0 / 7);
    EXPECT_EQ(state->stats(day(-2), day(-2)).avgWater, shown);
}
