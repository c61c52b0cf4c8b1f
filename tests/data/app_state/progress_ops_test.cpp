/*
 * Checks the figures that the app state derives from its records: range statistics, day lists and
 * totals, logging streaks, achievement rows and weight trends. Each test fills the state through
 * fixture helpers or by setting its fields, reads a figure back and compares it with a number
 * worked out by hand or a sum made another way. Lists and totals of days are kept in entriesByDay
 * and nutrientsByDay, so many tests clear both maps or read chosen days first, to show that the
 * answer does not depend on what was kept. Where a test empties or edits the records directly, it
 * has to clear those maps itself. Changes made through addEntry are expected to drop the kept day
 * on their own.
 */
#include "data/app_state/achievement.h"
#include "data/app_state/range_stats.h"
#include "data/progress_ops_fixture.h"
#include "domain/calc/averages.h"
#include "domain/calc/trend_calculator.h"

#include <QSignalSpy>

namespace {

// Adds lookups by title, a plain sum to compare day totals with, and a setter for the weight part
// of the profile.
class ProgressOps : public ProgressStateTest {
protected:
    // Keeps the order of the rows, so comparing the result with a list checks order and number as
    // well as names.
    QStringList titles()
    {
        QStringList list;
        for (const Achievement& a : state->achievements())
            list.append(a.title);
        return list;
    }
    // Finds the first row with exactly this title. A missing title records a failure without
    // stopping the test, and the default row returned lets the remaining checks run.
    Achievement row(const QString& title)
    {
        for (const Achievement& a : state->achievements()) {
            if (a.title == title)
                return a;
        }
        ADD_FAILURE() << "no achievement " << title.toStdString();
        return {};
    }
    // What the day holds and sums to, read by hand in diary order.
    Nutrients dayTotalByHand(const QString& d) const
    {
        // The rounding of a floating-point sum depends on the order of its terms. Adding the
        // portions in another order could change the last bits and upset the comparisons made with
        // EXPECT_EQ.
        Nutrients total;
        for (const Shared<DiaryEntry>& e : state->entries) {
            if (e->date == d)
                total.addScaled(e->unitNutrients, e->quantity);
        }
        return total;
    }
    // Leaves goalWeightKg as it is, so a test whose numbers depend on the goal weight has to set
    // it as well.
    void weightsOf(Goal goal, double start, double current, UnitSystem units = UnitSystem::metric)
    {
        state->profile.goal = goal;
        state->profile.units = units;
        state->profile.startWeightKg = start;
        state->profile.currentWeightKg = current;
    }
};

} // namespace

TEST_F(ProgressOps, StatsCountOnlyTheDaysOfTheRange)
{
    const QString from = "2025-03-01", mid = "2025-03-02", to = "2025-03-03", after = "2025-03-04";
    logFood(from, {.kcal = 300, .protein = 20});
    logFood(from, {.kcal = 200, .protein = 10});
    logFood(to, {.kcal = 100, .protein = 30});
    // A value far above the others makes a range that runs one day too long show up in the sums at
    // once.
    logFood(after, {.kcal = 5000});
    drink(from, 250);
    drink(from, 250);
    drink(mid, 0); // a day whose water sums to 0 is not a day with water
    drink(to, 300);
    drink(after, 4000);
    train(from, "Walking", 20, 100);
    train(from, "Cycling", 40, 300);
    train(to, "Walking", 30, 150); // the last day counts
    train(after, "Running", 60, 600);
    state->steps.insert(mid, 8000);
    state->steps.insert(to, 4001);
    state->steps.insert(after, 99999);
    // Created after the setup, so that only signals sent while reading the statistics are counted.
    QSignalSpy spy(state.get(), &AppState::changed);

    const RangeStats s = state->stats(from, to);

    EXPECT_EQ(s.days, 3);
    EXPECT_EQ(s.loggedDays, 2);
    EXPECT_DOUBLE_EQ(s.total.kcal(), 600);
    EXPECT_DOUBLE_EQ(s.total.protein(), 60);
    // The average divides by the 2 logged days and not by the 3 days of the range: 600 / 2 = 300.
    EXPECT_DOUBLE_EQ(s.avg.kcal(), 300);
    EXPECT_DOUBLE_EQ(s.avg.protein(), 30);
    EXPECT_EQ(s.exerciseSessions, 3);
    // Two sessions on the first day and one on the last make 3 sessions but 2 days.
    EXPECT_EQ(s.exerciseDays, 2);
    EXPECT_DOUBLE_EQ(s.exerciseMinutes, 90);
    EXPECT_DOUBLE_EQ(s.exerciseKcal, 550);
    // (250 + 250 + 300) / 2 = 400. Counting the middle day, which sums to 0, would give 800 / 3,
    // about 267.
    EXPECT_DOUBLE_EQ(s.avgWater, 400);
    ASSERT_TRUE(s.avgSteps.has_value());
    // (8000 + 4001) / 2 = 6000.5. The first day has no step record and is left out of the divisor.
    EXPECT_DOUBLE_EQ(*s.avgSteps, 6000.5);
    // Reading changes nothing.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(state->dirtyDocuments().isEmpty());
}

// Calls nutritionStats directly, without a state. It takes one pointer per day, and a null pointer
// stands for a day with nothing logged, which counts in days but not in loggedDays.
TEST(NutritionStats, CountEveryDayAndAddUpTheLoggedOnesInDayOrder)
{
    // The second day has nothing logged; the first lacks the sodium the third has.
    const NutrientAmounts all{.kcal = 100,
                              .protein = 40,
                              .sugar = 1,
                              .sodium = 200,
                              .potassium = 300,
                              .satFat = 2,
                              .monoFat = 3,
                              .polyFat = 4};
    NutrientAmounts noSodium = all;
    noSodium.kcal = 300;
    noSodium.protein = 20;
    // An amount that was not reported differs from an amount of 0. The total must therefore name
    // sodium as incomplete, although the other logged day has 200 of it.
    noSodium.sodium.reset();
    const Nutrients first(noSodium), third(all);
    const RangeStats s = nutritionStats({&first, nullptr, &third});

    EXPECT_EQ(s.days, 3);
    EXPECT_EQ(s.loggedDays, 2);
    EXPECT_EQ(s.total, Nutrients::sum(QList<Nutrients>{first, third}));
    EXPECT_EQ(s.avg, Averages::dailyAverage({first, third}));
    // (300 + 100) / 2 = 200; the null day does not enter the divisor.
    EXPECT_DOUBLE_EQ(s.avg.kcal(), 200);
    EXPECT_EQ(s.total.incomplete(), QStringList{QStringLiteral("sodium")});

    // With no logged day there is nothing to divide by, and the average has to come out as zero.
    const RangeStats none = nutritionStats({nullptr, nullptr});
    EXPECT_EQ(none.days, 2);
    EXPECT_EQ(none.loggedDays, 0);
    EXPECT_EQ(none.avg, Nutrients::zero());
}

// Water records of one day need not stand next to each other. A count that took each run of equal
// dates for a day would find 4 days in the range and give 800 / 4 = 200.
TEST_F(ProgressOps, WaterOfADayLoggedBetweenOtherDaysAddsUp)
{
    // The first day's water comes in three runs, between the last day's and days outside.
    const QString from = "2025-03-01", to = "2025-03-03";
    drink(from, 250);
    drink(to, 300);
    drink(from, 150);
    drink("2025-02-28", 7000);
    drink("2025-03-04", 9000);
    drink(from, 100);
    EXPECT_DOUBLE_EQ(state->stats(from, to).avgWater, 400); // (500 + 300) / 2
    EXPECT_DOUBLE_EQ(state->stats(from, from).avgWater, 500);
    EXPECT_DOUBLE_EQ(state->stats(to, to).avgWater, 300);
}

// The first day has two sessions with other days between them. Comparing each session only with
// the one before it would count 3 days instead of 2.
TEST_F(ProgressOps, ExerciseOfADayLoggedBetweenOtherDaysCountsOneDay)
{
    const QString from = "2025-03-01", to = "2025-03-03";
    train(from, "Walking", 20, 100);
    train(to, "Cycling", 40, 300);
    train("2025-02-28", "Running", 60, 600);
    train(from, "Rowing", 10, 50);
    const RangeStats s = state->stats(from, to);
    EXPECT_EQ(s.exerciseSessions, 3);
    EXPECT_EQ(s.exerciseDays, 2);
    EXPECT_DOUBLE_EQ(s.exerciseMinutes, 70);
    EXPECT_DOUBLE_EQ(s.exerciseKcal, 450);
    EXPECT_EQ(state->stats(from, from).exerciseDays, 1);
}

TEST_F(ProgressOps, StatsOfOneDayAndOfEmptyOrReversedRanges)
{
    logFood(today, {.kcal = 120, .protein = 4, .fat = 3});
    logFood(today, {.kcal = 80, .protein = 6, .fat = 1});
    state->steps.insert(day(-10), 5000);

    const RangeStats one = state->stats(today, today);
    EXPECT_EQ(one.days, 1);
    EXPECT_EQ(one.loggedDays, 1);
    // With a single logged day the divisor is 1, so average and total must be equal.
    EXPECT_EQ(one.avg, one.total);
    EXPECT_DOUBLE_EQ(one.total.kcal(), 200);
    EXPECT_FALSE(one.avgSteps.has_value()); // steps outside the range do not count

    const RangeStats empty = state->stats(day(-3), day(-1));
    EXPECT_EQ(empty.loggedDays, 0);
    EXPECT_EQ(empty.avg, Nutrients::zero());
    // Average water is a plain number and reads 0 when nothing was drunk, while average steps is
    // an optional that stays empty without step records.
    EXPECT_DOUBLE_EQ(empty.avgWater, 0);

    const RangeStats reversed = state->stats(today, day(-2));
    // The number of days is the distance between the dates plus one, without a floor: from today
    // back to day(-2) is -2 + 1 = -1. Code that divides by days has to allow for this.
    EXPECT_EQ(reversed.days, -1);
    EXPECT_EQ(reversed.loggedDays, 0);
    EXPECT_EQ(reversed.total, Nutrients::zero());
    EXPECT_EQ(reversed.exerciseSessions, 0);
    EXPECT_FALSE(reversed.avgSteps.has_value());
}

TEST_F(ProgressOps, StatsFollowAChangedDay)
{
    logFood(today, {.kcal = 100});
    // This first read gives the state a chance to keep the day's total, so the second read shows
    // whether addEntry left an outdated one behind.
    EXPECT_DOUBLE_EQ(state->stats(today, today).total.kcal(), 100);
    auto added = std::make_shared<DiaryEntry>(*state->entries.first());
    // The copy needs an id of its own, or two entries of the diary would share one.
    added->id = newId();
    state->addEntry(added);
    EXPECT_DOUBLE_EQ(state->stats(today, today).total.kcal(), 200);
}

// fillDayCaches prepares a whole range at once and must leave the same lists and totals as reading
// each day alone. The range crosses the end of February, with 2025-02-28 as an empty day in the
// middle.
TEST_F(ProgressOps, FillingARangeGivesTheListsOfOneDayAtATime)
{
    const QString first = "2025-02-27", second = "2025-03-01", outside = "2025-03-02";
    const Shared<DiaryEntry> a = logFood(second);
    logFood(first);
    const Shared<DiaryEntry> b = logFood(second);
    logFood(outside);
    const SharedList<DiaryEntry> keptBefore = state->entriesFor(first); // already kept: left as it is

    state->fillDayCaches(first, second);
    EXPECT_EQ(state->entriesFor(second), (SharedList<DiaryEntry>{a, b})); // diary order
    // isSharedWith asks whether both lists use the same storage. A list that was rebuilt with
    // equal entries would fail here, so this proves that filling skipped the day.
    EXPECT_TRUE(state->entriesFor(first).isSharedWith(keptBefore));
    EXPECT_TRUE(state->entriesFor("2025-02-28").isEmpty());
    EXPECT_EQ(state->entriesFor(outside).size(), 1);
    // The totals kept with the lists are the days' own sums.
    const double eachKcal = a->nutrients().kcal();
    // If an entry had no energy, the checks on 2 and 3 times its value would compare 0 with 0 and
    // prove nothing.
    ASSERT_GT(eachKcal, 0);
    EXPECT_DOUBLE_EQ(state->dayNutrients(second).kcal(), 2 * eachKcal);
    EXPECT_DOUBLE_EQ(state->dayNutrients("2025-02-28").kcal(), 0);

    // A change of a day still drops its list and its total.
    auto c = std::make_shared<DiaryEntry>(*a);
    c->id = newId();
    state->addEntry(c);
    EXPECT_EQ(state->entriesFor(second), (SharedList<DiaryEntry>{a, b, c}));
    EXPECT_DOUBLE_EQ(state->dayNutrients(second).kcal(), 3 * eachKcal);
    // Reversed or broken ranges keep nothing.
    state->fillDayCaches(second, first);
    state->fillDayCaches("not a day", second);
    // Still the two days logged in the range. The second holds three entries by now but counts
    // once, and the two refused calls have not disturbed what was kept.
    EXPECT_EQ(state->stats(first, second).loggedDays, 2);
}

// By energy the three logged days come to 112.9, 284 and 420. The fractional amounts and the mixed
// order make a sum taken in another order, or one that takes in a neighbouring day, likely to
// show.
TEST_F(ProgressOps, RangeStatsEqualTheSumsOfItsDaysReadOneByOne)
{
    // The range is day(-5) to day(0). Its days' entries are interleaved with each other and
    // with days outside it, one day has none, and the amounts reported differ by entry.
    const QString first = day(-5), last = day(0);
    logFood(day(-6), {.kcal = 900});
    logFood(first, {.kcal = 100.1, .protein = 3, .sugar = 2});
    logFood(day(-3), {.kcal = 250.7, .fat = 4});
    logFood(first, {.kcal = 0.3, .fibre = 1.1});
    logFood(last, {.kcal = 420, .sodium = 80});
    logFood(day(1), {.kcal = 700});
    logFood(day(-3), {.kcal = 33.3, .carbs = 7, .sugar = 1});
    logFood(first, {.kcal = 12.5, .sodium = 5});

    // Built in day order, the same order in which the statistics are expected to add the days.
    QList<Nutrients> logged;
    for (const QString& d : {first, day(-3), last})
        logged.append(dayTotalByHand(d));

    struct Case {
        const char* name;
        QStringList keptBefore; // days read one by one before the range
    };
    const Case cases[] = {
        {"nothing kept", {}},
        {"the first day kept", {first}},
        {"a day without entries and the last kept", {day(-4), last}},
        {"every day kept", {first, day(-4), day(-3), day(-2), day(-1), last}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The entries stay while both maps are emptied. Otherwise the reads of one case would
        // leave days kept for the next, and its name would no longer describe it.
        state->entriesByDay.clear();
        state->nutrientsByDay.clear();
        for (const QString& d : c.keptBefore)
            state->entriesFor(d);
        const RangeStats s = state->stats(first, last);
        EXPECT_EQ(s.days, 6);
        EXPECT_EQ(s.loggedDays, 3);
        EXPECT_EQ(s.total, Nutrients::sum(logged));
        EXPECT_EQ(s.avg, Averages::dailyAverage(logged));
        EXPECT_EQ(state->dayNutrients(day(-3)), dayTotalByHand(day(-3)));
        EXPECT_EQ(state->entriesFor(first).size(), 3);
        EXPECT_TRUE(state->entriesFor(day(-2)).isEmpty());
        // The days around the range are not read.
        EXPECT_FALSE(state->entriesByDay.contains(day(-6)));
        EXPECT_FALSE(state->entriesByDay.contains(day(1)));
    }
}

// A streak may start yesterday while today has no entry yet. Offsets 0, -1, -2, -4, -5 give 3,
// because day -3 is missing; -1, -2, -4 give 2; -2, -3 give 0, because both possible starting days
// are empty.
TEST_F(ProgressOps, LoggingStreakCountsBackFromTodayOrYesterday)
{
    struct Case {
        const char* name;
        QList<int> loggedDays; // offsets from today
        QTime time;
        int streak;
    };
    const QList<Case> cases{
        {"three days, then a gap", {0, -1, -2, -4, -5}, QTime(20, 0), 3},
        {"this morning, before logging", {-1, -2, -4}, QTime(7, 0), 2},
        {"only today", {0}, QTime(12, 0), 1},
        {"neither today nor yesterday", {-2, -3}, QTime(12, 0), 0},
        {"nothing logged", {}, QTime(12, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The diary is emptied directly here, so the lists and totals kept from the case before
        // have to go with it.
        state->entries.clear();
        state->entriesByDay.clear();
        state->nutrientsByDay.clear();
        clockTime = QDateTime(QDate(2025, 3, 5), c.time);
        for (int offset : c.loggedDays) {
            logFood(day(offset));
            logFood(day(offset)); // two entries are still one day
        }
        EXPECT_EQ(state->loggingStreak(), c.streak);
        // The total ignores gaps: the first case has a streak of 3 but 5 logged days.
        EXPECT_EQ(state->totalLoggedDays(), c.loggedDays.size());
    }
}

// Finding the logged days has to combine days that are already kept, including an empty one, with
// days not read so far, and must not lose or repeat a day.
TEST_F(ProgressOps, LoggedDaysFollowTheDiaryThroughPartlyKeptDays)
{
    clockTime = QDateTime(QDate(2025, 3, 5), QTime(12, 0));
    logFood(day(-1));
    logFood(day(-3));
    // Some days kept (one of them empty) before the rest of the diary is read.
    state->entriesFor(day(-1));
    state->entriesFor(day(-2));
    EXPECT_EQ(state->loggedDays(), QStringList({day(-3), day(-1)}));
    // Today has no entry, so the count starts at yesterday and stops at the empty day before it.
    EXPECT_EQ(state->loggingStreak(), 1);

    // A day kept as empty, then logged: the streak joins across it.
    for (const QString& on : {day(-2), day(0)}) {
        Shared<DiaryEntry> e = logFood(on);
        // Takes the entry out again and hands it to addEntry, so that it arrives as a change to
        // the diary. Day -2 was kept as an empty list, and the change must drop that list.
        state->entries.removeLast();
        state->addEntry(e);
    }
    settle();
    // The days come in date order, although the diary now holds them as -1, -3, -2, 0.
    EXPECT_EQ(state->loggedDays(), QStringList({day(-3), day(-2), day(-1), day(0)}));
    EXPECT_EQ(state->loggingStreak(), 4);
    EXPECT_EQ(state->totalLoggedDays(), 4);
}

// Stepping back from 1 January has to reach 31 December of the year before, so the days must be
// counted by calendar.
TEST_F(ProgressOps, StreakRunsAcrossMonthAndYearEnds)
{
    clockTime = QDateTime(QDate(2025, 1, 1), QTime(10, 0));
    logFood("2025-01-01");
    logFood("2024-12-31");
    logFood("2024-12-30");
    EXPECT_EQ(state->loggingStreak(), 3);
}

// Progress is the part of the way from start to goal, held between 0 and 1. Losing from 90 to 80,
// 85 gives 5 / 10 = 0.5; gaining from 60 to 70, 65 gives the same because both differences change
// sign. 92 would give -0.2 and reads 0, and 78 would give 1.2 and reads 1. When start and goal
// practically coincide the answer is 1 whatever the current weight, which also avoids dividing by
// almost nothing.
TEST_F(ProgressOps, GoalProgressServesLossAndGain)
{
    struct Case {
        double start, goal, current, progress;
    };
    const QList<Case> cases{
        {90, 80, 85, 0.5}, {90, 80, 92, 0}, {90, 80, 78, 1}, {90, 80, 90, 0},    {60, 70, 65, 0.5},
        {60, 70, 58, 0},   {60, 70, 71, 1}, {80, 80, 95, 1}, {80, 80.04, 70, 1}, // start and goal closer than 0.05 kg
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.goal << " at " << c.current);
        state->profile.startWeightKg = c.start;
        state->profile.goalWeightKg = c.goal;
        state->profile.currentWeightKg = c.current;
        EXPECT_NEAR(state->goalProgress(), c.progress, 1e-12);
    }
}

// Seven rows are present for every goal tested, and losing or gaining adds five weight rows after
// them. The weight rows therefore sit at indices 7 to 11, which the checks by index here and in
// the next tests rely on.
TEST_F(ProgressOps, AchievementRowsForEachGoal)
{
    const QStringList fixed{"7 Days Logged",        "30 Days Logged", "Protein Target Consistency",
                            "Net Carb Consistency", "Exercise Goal",  "Walking Goal",
                            "Hydration Goal"};
    weightsOf(Goal::maintain, 80, 80);
    EXPECT_EQ(titles(), fixed);

    weightsOf(Goal::lose, 80, 79);
    const QStringList weightRows{"First 2 kg Progress", "5 kg Progress", "10 kg Progress", "Halfway to Goal",
                                 "Goal Reached"};
    EXPECT_EQ(titles(), fixed + weightRows);
    const QList<Achievement> lose = state->achievements();
    EXPECT_EQ(lose[0].description, "Log food on 7 different days.");
    EXPECT_EQ(lose[2].description, "Reach 90% of your protein target on 10 days.");
    EXPECT_EQ(lose[3].description, "Stay within your net carb target on 10 logged days.");
    EXPECT_EQ(lose[7].description, "2 kg lost since you started.");
    EXPECT_EQ(lose[9].description, "10 kg lost since you started.");
    EXPECT_EQ(lose[10].description, "Half of the way to your goal weight.");
    EXPECT_EQ(lose[11].description, "You reached your goal weight.");
    // 1 kg lost is 1 / 2 of the first milestone and, in the next row, 1 / 5 of the second.
    EXPECT_DOUBLE_EQ(lose[7].progress, 0.5);
    EXPECT_FALSE(lose[7].earned);
    EXPECT_DOUBLE_EQ(lose[8].progress, 0.2);

    weightsOf(Goal::gain, 60, 65);
    // With a goal of 70, the 5 kg gained are half of the way. That completes the halfway row with
    // progress 1, while the row for the goal itself stands at 0.5.
    state->profile.goalWeightKg = 70;
    const QList<Achievement> gain = state->achievements();
    // Stops the test before an index could run past the end of a shorter list.
    ASSERT_EQ(gain.size(), 12);
    EXPECT_EQ(gain[8].description, "5 kg gained since you started.");
    EXPECT_TRUE(gain[7].earned);
    EXPECT_TRUE(gain[8].earned);
    EXPECT_FALSE(gain[9].earned);
    EXPECT_DOUBLE_EQ(gain[9].progress, 0.5);
    EXPECT_TRUE(gain[10].earned); // halfway
    EXPECT_DOUBLE_EQ(gain[10].progress, 1);
    EXPECT_FALSE(gain[11].earned);
    EXPECT_DOUBLE_EQ(gain[11].progress, 0.5);
}

// Going from 80 to 83 with the goal to lose is a change of -3 kg. Progress must stop at 0 and not
// turn negative, in all five weight rows.
TEST_F(ProgressOps, WeightRowsShowNoProgressAwayFromTheGoal)
{
    weightsOf(Goal::lose, 80, 83);
    const QList<Achievement> rows = state->achievements();
    for (int i = 7; i < 12; ++i) {
        SCOPED_TRACE(rows[i].title.toStdString());
        EXPECT_DOUBLE_EQ(rows[i].progress, 0);
        EXPECT_FALSE(rows[i].earned);
    }
}

// Imperial units change the milestones themselves and not just their wording: 5, 10 and 20 lb
// replace 2, 5 and 10 kg, while the profile still holds kilograms.
TEST_F(ProgressOps, ImperialMilestonesArePounds)
{
    weightsOf(Goal::lose, 90, 87.5, UnitSystem::imperial);
    const QList<Achievement> rows = state->achievements();
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows[7].title, "First 5 lb Progress");
    EXPECT_EQ(rows[8].title, "10 lb Progress");
    EXPECT_EQ(rows[9].title, "20 lb Progress");
    EXPECT_EQ(rows[8].description, "10 lb lost since you started.");
    EXPECT_TRUE(rows[7].earned); // 2.5 kg is more than 5 lb (2.27 kg)
    EXPECT_DOUBLE_EQ(rows[7].progress, 1);
    EXPECT_FALSE(rows[8].earned);
    // 10 lb is about 4.54 kg, so 2.5 kg is about 0.55 of it.
    EXPECT_NEAR(rows[8].progress, 2.5 / (10 / UnitConstants::lbPerKg), 1e-12);
}

// A user who enters 64.1 and then 62.1 has lost 2 kg, so the comparison with a milestone needs a
// small tolerance; a bare >= would refuse the row.
TEST_F(ProgressOps, AMilestoneMetExactlyIsEarnedDespiteRounding)
{
    // Both pairs differ by the milestone exactly as entered, yet their kg difference in
    // binary falls a hair short of it.
    struct Case {
        UnitSystem units;
        double start, current;
        const char* title;
    };
    const double lb = UnitConstants::lbPerKg;
    const QList<Case> cases{
        {UnitSystem::metric, 64.1, 62.1, "First 2 kg Progress"},
        {UnitSystem::imperial, 150 / lb, 145 / lb, "First 5 lb Progress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const double milestone = c.units == UnitSystem::metric ? 2 : 5 / lb;
        // If the difference were not below the milestone in binary, the case would pass without
        // any tolerance and test nothing.
        ASSERT_LT(c.start - c.current, milestone); // the premise of the case
        weightsOf(Goal::lose, c.start, c.current, c.units);
        EXPECT_TRUE(row(c.title).earned);
    }
}

TEST_F(ProgressOps, ConsistencyRowsCountQualifyingDays)
{
    state->setTargets(Targets{.kcal = 1800, .protein = 100, .fat = 120, .carbs = 40, .fibre = 20, .netCarbs = 20});
    state->profile.sugarAlcohol = SugarAlcoholPolicy::erythritolOnly;
    state->profile.waterGoalMl = 2000;
    // 90 is exactly 0.9 * 100 and 20 is exactly the net carb target, so both limits are inclusive.
    logFood(day(-4), {.protein = 90, .carbs = 20});   // 90 % of protein; net carbs exactly at target
    logFood(day(-3), {.protein = 89.9, .carbs = 21}); // neither
    // Net carbs are 30 - 5 fibre - 5 erythritol = 20. The other 5 of sugar alcohols stay in, and
    // without taking off the erythritol the day would be at 25 and miss.
    logFood(day(-2), {.protein = 50, .carbs = 30, .fibre = 5, .sugarAlcohols = 10, .erythritol = 5}); // net 20
    logFood(day(-1), {.protein = 60});
    logFood(day(-1), {.protein = 40}); // a day's total counts, not an entry
    train(day(-2), "Walking");
    train(day(-2), "Walking");
    train(day(-1), "Hiking");
    train(day(-1), "walking");
    drink(day(-2), 1500);
    drink(day(-2), 500);
    // One below the goal of 2000, so this day fails, while the day before reaches it only as the
    // sum of two drinks, 1500 + 500.
    drink(day(-1), 1999);

    EXPECT_DOUBLE_EQ(row("7 Days Logged").progress, 4.0 / 7);
    // Days -4 and -1 qualify, 2 of 10.
    EXPECT_DOUBLE_EQ(row("Protein Target Consistency").progress, 0.2);
    // Days -4, -2 and -1 qualify, 3 of 10. The last of them logs no carbs and so stays within the
    // target.
    EXPECT_DOUBLE_EQ(row("Net Carb Consistency").progress, 0.3);
    EXPECT_DOUBLE_EQ(row("Exercise Goal").progress, 0.2);
    EXPECT_DOUBLE_EQ(row("Walking Goal").progress, 0.2); // "Hiking" and "walking" are not walks
    EXPECT_DOUBLE_EQ(row("Hydration Goal").progress, 1.0 / 7);
}

// The rows must judge each day by the same rounded total that dayNutrients returns. Adding the
// portions in another order could move a day across the limit and change the count.
TEST_F(ProgressOps, ConsistencyRowsJudgeADayByTheTotalsItsDiaryShows)
{
    // Nine days at the edge of both targets, each of three fractional portions logged in
    // turn with the other days', so that only the exact sums tell the days apart.
    state->setTargets(Targets{.kcal = 1800, .protein = 30, .fat = 120, .carbs = 40, .fibre = 20, .netCarbs = 3});
    state->profile.sugarAlcohol = SugarAlcoholPolicy::erythritolPlusHalf;
    const int days = 9;
    for (const double quantity : {0.1, 0.2, 0.3}) {
        for (int k = 0; k < days; ++k) {
            // days / 2 is an integer division and gives 4, so the nudges run from -4e-13 to 4e-13
            // around the exact edge.
            const double nudge = (k - days / 2) * 1e-13;
            const Shared<DiaryEntry> e =
                logFood(day(-k),
                        {.protein = 45 + nudge, .carbs = 9.5 + nudge, .fibre = 3, .sugarAlcohols = 2, .erythritol = 1});
            // The entry is shared with the diary, so this sets the portion there too. No total has
            // been read yet that could be outdated by it.
            e->quantity = quantity;
        }
    }
    int proteinDays = 0, netCarbDays = 0;
    for (int k = 0; k < days; ++k) {
        const Nutrients total = state->dayNutrients(day(-k));
        proteinDays += total.protein() >= 0.9 * 30;
        netCarbDays += total.netCarbs(SugarAlcoholPolicy::erythritolPlusHalf) <= 3;
    }
    // Some days have to pass and some fail on each target; if all fell on one side, a wrong sum
    // could go unnoticed.
    ASSERT_GT(proteinDays, 0);
    ASSERT_LT(proteinDays, days);
    ASSERT_GT(netCarbDays, 0);
    ASSERT_LT(netCarbDays, days);
    // Forgets the totals just read, so that the rows have to work them out again instead of
    // reusing them.
    state->entriesByDay.clear();
    state->nutrientsByDay.clear();
    EXPECT_DOUBLE_EQ(row("Protein Target Consistency").progress, proteinDays / 10.0);
    EXPECT_DOUBLE_EQ(row("Net Carb Consistency").progress, netCarbDays / 10.0);
    EXPECT_EQ(state->totalLoggedDays(), days);
}

// 31 days exceed every mark, the longest being 30 days. Progress has to stop at 1 instead of
// reaching 31 / 7, and 500 of water meets the goal of 500 exactly.
TEST_F(ProgressOps, CountsReachingTheirMarkAreEarnedAndCapped)
{
    state->profile.waterGoalMl = 500;
    for (int i = 0; i < 31; ++i) {
        logFood(day(-i));
        drink(day(-i), 500);
        train(day(-i), "Walking");
    }
    for (const QString title : {"7 Days Logged", "30 Days Logged", "Exercise Goal", "Walking Goal", "Hydration Goal"}) {
        SCOPED_TRACE(title.toStdString());
        const Achievement a = row(title);
        EXPECT_TRUE(a.earned);
        EXPECT_DOUBLE_EQ(a.progress, 1);
    }
}

TEST_F(ProgressOps, TrendAndPlateauReadTheWeightsAsOfToday)
{
    weigh(day(-40), 95);
    weigh(day(-2), 81);
    weigh(today, 79);
    const WeightTrend t = state->trend();
    ASSERT_TRUE(t.avg7.has_value());
    // (81 + 79) / 2 = 80. The weight of 40 days ago falls in neither of the two weeks compared, so
    // the earlier average stays empty.
    EXPECT_DOUBLE_EQ(*t.avg7, 80);
    EXPECT_FALSE(t.avgPrev7.has_value());
    EXPECT_FALSE(state->plateau());
}

TEST_F(ProgressOps, TrendPlateauAndDailyWeightsReadTheSharedWeighingsAsACopyOfThem)
{
    // The state reads its records in place; the figures are those of the same log copied, in
    // day order and out of it, with two weighings on one day, one tomorrow and a long history.
    state->profile.goal = Goal::lose;
    for (int i = 400; i >= 0; i -= 2)
        weigh(day(-i), 80 + (i > 20 ? i * 0.01 : 0.02 * (i % 3)));
    // Copies the records at the moment of the call, so the second comparison includes the
    // weighings added in between.
    const auto copied = [this] {
        QList<WeightEntry> log;
        for (const Shared<WeightEntry>& w : state->weights)
            log.append(*w);
        return log;
    };
    const auto expectTheCopysFigures = [&] {
        const QList<WeightEntry> log = copied();
        EXPECT_EQ(state->dailyWeights(), TrendCalculator::daily(log));
        EXPECT_EQ(state->trend(), TrendCalculator::analyse(log, today));
        EXPECT_EQ(state->plateau(), TrendCalculator::isPlateau(log, today, Goal::lose));
    };
    {
        SCOPED_TRACE("in day order, level for three weeks");
        // Checked by itself as well, because the comparison would also hold if both sides were
        // wrongly false.
        EXPECT_TRUE(state->plateau());
        expectTheCopysFigures();
    }
    auto late = std::make_shared<WeightEntry>();
    late->id = newId();
    late->date = day(-1);
    late->kg = 78;
    auto again = std::make_shared<WeightEntry>(*late);
    again->id = newId();
    again->kg = 77.5;
    auto tomorrow = std::make_shared<WeightEntry>(*late);
    tomorrow->id = newId();
    tomorrow->date = day(1);
    state->weights.prepend(tomorrow);
    // Puts yesterday's weighing among those of about 200 days ago, so code that takes the list to
    // be sorted by date would go wrong.
    state->weights.insert(100, late);
    state->weights.append(again);
    {
        SCOPED_TRACE("out of order, moving");
        EXPECT_FALSE(state->plateau());
        // Without a slope on both sides the comparison of the trends would say little.
        ASSERT_TRUE(state->trend().slope14.has_value());
        expectTheCopysFigures();
    }
}

// loggedDayTotals gives one pointer per day of the range in date order, null where nothing is
// logged. A day whose entries sum to 0 still has a total, so callers must test the pointer and not
// the amount.
TEST_F(ProgressOps, DayTotalsOfARangeAreEachDaysLoggedTotalHoweverMuchIsKept)
{
    // day(-4) to day(-1): one day in two runs around another, a day without entries, a day
    // whose entries sum to nothing (logged all the same), and days outside the range.
    const QString first = day(-4), last = day(-1);
    logFood(day(-5), {.kcal = 900});
    logFood(first, {.kcal = 100.1, .sugar = 2});
    logFood(day(-3), {.kcal = 0});
    logFood(first, {.kcal = 12.5, .sodium = 5});
    logFood(today, {.kcal = 700});
    logFood(last, {.kcal = 420, .protein = 9});
    logFood(first, {.kcal = 0.3, .fibre = 1.1});
    const QStringList days{first, day(-3), day(-2), last};
    const bool logged[] = {true, true, false, true};

    struct Case {
        const char* name;
        QStringList listsKept;  // read with entriesFor before
        QStringList totalsKept; // read with dayNutrients before
    };
    const Case cases[] = {
        {"nothing kept", {}, {}},
        {"lists kept without their totals", {first, day(-2)}, {}},
        {"some totals kept", {}, {day(-3), last}},
        {"everything kept", {}, days},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->entriesByDay.clear();
        state->nutrientsByDay.clear();
        for (const QString& d : c.listsKept)
            state->entriesFor(d);
        for (const QString& d : c.totalsKept)
            state->dayNutrients(d);
        for (int read = 0; read < 2; ++read) { // the second read finds every day kept
            const std::vector<const Nutrients*> totals = state->loggedDayTotals(first, last);
            ASSERT_EQ(totals.size(), std::size_t(days.size()));
            for (qsizetype i = 0; i < days.size(); ++i) {
                SCOPED_TRACE(days[i].toStdString());
                // Has to stop the test on a mismatch, because the next check follows the pointer.
                ASSERT_EQ(totals[std::size_t(i)] != nullptr, logged[i]);
                if (logged[i]) {
                    EXPECT_EQ(*totals[std::size_t(i)], dayTotalByHand(days[i]));
                }
            }
        }
        EXPECT_EQ(state->entriesFor(first).size(), 3);
        EXPECT_FALSE(state->entriesByDay.contains(day(-5)));
        EXPECT_FALSE(state->entriesByDay.contains(today));
    }
    EXPECT_TRUE(state->loggedDayTotals(last, first).empty());
    // 30 February is not a date, and such a range gives an empty result just like a reversed one.
    EXPECT_TRUE(state->loggedDayTotals(first, QStringLiteral("2025-02-30")).empty());
    // A valid range without entries differs from a refused one: it gives one null pointer for its
    // one day, not an empty result.
    EXPECT_EQ(state->loggedDayTotals(day(-2), day(-2)), std::vector<const Nutrients*>{nullptr});
}

TEST_F(ProgressOps, DayListsHoldEachDaysEntriesInDiaryOrderWhenDaysInterleave)
{
    clockTime = QDateTime(QDate(2025, 3, 5), QTime(12, 0));
    // One day's entries in two runs, another day between them.
    for (const int offset : {-2, -2, -1, -2, -1, -3})
        logFood(day(offset));
    // Builds the expected list by walking the whole diary, without using the lists the state
    // keeps.
    const auto walked = [&](const QString& d) {
        SharedList<DiaryEntry> list;
        for (const Shared<DiaryEntry>& e : state->entries)
            if (e->date == d)
                list.append(e);
        return list;
    };
    for (const bool partlyKept : {false, true}) {
        SCOPED_TRACE(partlyKept ? "one day kept before" : "nothing kept");
        state->entriesByDay.clear();
        state->nutrientsByDay.clear();
        if (partlyKept)
            state->entriesFor(day(-1));
        EXPECT_EQ(state->loggedDays(), QStringList({day(-3), day(-2), day(-1)}));
        // Looks into the map directly, because entriesFor would supply a missing list by itself
        // and hide that loggedDays had not built it. For a missing day, value returns an empty
        // list, which cannot equal the walked one.
        for (const int offset : {-3, -2, -1})
            EXPECT_EQ(state->entriesByDay.value(day(offset)), walked(day(offset))) << offset;
        EXPECT_EQ(state->totalLoggedDays(), 3);
    }
}
