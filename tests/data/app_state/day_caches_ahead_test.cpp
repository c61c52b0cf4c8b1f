// The per-day caches grouped ahead on a thread after the data is installed: what they hold
// against what the event loop computes for itself, with the diary changed, restored or deleted
// while the grouping runs, and the state destroyed under it.
#include "data/app_state/achievement.h"
#include "data/app_state/day_cache_filler.h"
#include "data/app_state/document_names.h"
#include "data/app_state/range_stats.h"
#include "data/store/new_id.h"
#include "support/qt_printers.h"
#include "support/state_fixture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace {

const QString fixtureToday = QStringLiteral("2025-03-05");

QString dayBack(int days)
{
    return Day::addDays(fixtureToday, -days);
}

Shared<DiaryEntry> diaryEntry(const QString& day, MealType meal, double quantity, NutrientAmounts amounts)
{
    auto e = std::make_shared<DiaryEntry>();
    e->id = newId();
    e->date = day;
    e->meal = meal;
    e->name = QStringLiteral("Food");
    e->quantity = quantity;
    e->unit = QStringLiteral("g");
    e->unitNutrients = Nutrients(std::move(amounts));
    return e;
}

// `days` days back from today, every seventh skipped, three to five entries a day of amounts
// whose sums depend on their order (fractions, a sodium some entries lack), and then a second
// run of entries for a few old days, as when a past day is logged again later.
SharedList<DiaryEntry> diaryOf(int days)
{
    SharedList<DiaryEntry> list;
    for (int back = days - 1; back >= 0; --back) {
        if (back % 7 == 3)
            continue;
        const QString day = dayBack(back);
        for (int i = 0; i < 3 + back % 3; ++i) {
            NutrientAmounts a{
                .kcal = 1.1 + i, .protein = 0.07 * (back % 11 + i), .carbs = 0.05 * (back % 29 + 1), .fibre = 0.01};
            a.sugarAlcohols = 0.05 * i;
            a.erythritol = 0.02 * i;
            if ((back + i) % 4 != 0)
                a.sodium = 3.3;
            list.append(diaryEntry(day, MealType(i % 4), 10.0 / (1 + i), a));
        }
    }
    for (int back = 5; back < days; back += 37)
        list.append(diaryEntry(dayBack(back), MealType::snack, 0.3, {.kcal = 7.7, .protein = 0.9}));
    return list;
}

class DayCachesAheadTest : public ::testing::Test, protected StateFixture {
protected:
    void SetUp() override { clockTime = QDateTime(Day::parse(fixtureToday), QTime(9, 30)); }

    // Writes the diary to the data folder, as a session before this one saved it.
    void saveDiary(const SharedList<DiaryEntry>& entries)
    {
        const std::unique_ptr<AppState> writer = makeState();
        writer->load();
        writer->entries = entries;
        writer->markChanged(DocumentName::diary);
        writer->flush();
    }

    std::unique_ptr<AppState> loaded(bool ahead)
    {
        std::unique_ptr<AppState> state = makeState();
        state->fillsDayCachesAhead = ahead;
        state->load();
        return state;
    }

    // The grouping ends, and every result posted to the event loop is taken in.
    static void settleGrouping(AppState& state)
    {
        state.waitForDayCachesAhead();
        QCoreApplication::processEvents();
        EXPECT_FALSE(state.fillingDayCachesAhead());
    }
};

void expectSameStats(const RangeStats& a, const RangeStats& b)
{
    EXPECT_EQ(a.days, b.days);
    EXPECT_EQ(a.loggedDays, b.loggedDays);
    EXPECT_TRUE(a.avg == b.avg);
    EXPECT_TRUE(a.total == b.total);
}

// Every day the caches keep holds what the event loop finds for that day when it walks the
// diary itself, in the same order and to the same sums, and the days with entries are the
// days the event loop finds; the caches are then rebuilt by the event loop.
void expectCachesAsTheEventLoopFindsThem(AppState& state)
{
    const QHash<QString, SharedList<DiaryEntry>> lists = state.entriesByDay;
    const QHash<QString, Nutrients> totals = state.nutrientsByDay;
    state.entriesByDay.clear();
    state.nutrientsByDay.clear();
    QStringList keptLogged;
    for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
        EXPECT_EQ(it.value(), state.entriesFor(it.key())) << it.key().toStdString();
        if (!it->isEmpty())
            keptLogged.append(it.key());
    }
    for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
        EXPECT_TRUE(lists.contains(it.key())) << "a total without its list: " << it.key().toStdString();
        EXPECT_TRUE(it.value() == state.dayNutrients(it.key())) << it.key().toStdString();
    }
    keptLogged.sort();
    state.entriesByDay.clear();
    state.nutrientsByDay.clear();
    EXPECT_EQ(keptLogged, state.loggedDays());
}

TEST_F(DayCachesAheadTest, TheGroupingKeepsEveryLoggedDayAsTheEventLoopFindsIt)
{
    saveDiary(diaryOf(120));
    const std::unique_ptr<AppState> state = loaded(true);
    EXPECT_TRUE(state->fillingDayCachesAhead());
    settleGrouping(*state);

    EXPECT_TRUE(state->everyLoggedDayKept());
    EXPECT_EQ(state->nutrientsByDay.size(), state->entriesByDay.size()); // a total for each day grouped
    EXPECT_FALSE(state->entriesByDay.contains(dayBack(3)));              // a skipped day
    expectCachesAsTheEventLoopFindsThem(*state);
}

TEST_F(DayCachesAheadTest, AStoppedGroupingGivesNothingAndTheNextOneGivesAll)
{
    const SharedList<DiaryEntry> diary = diaryOf(60);
    std::atomic_bool stopped{true};
    EXPECT_TRUE(DayCacheFiller::group(diary, stopped).lists.isEmpty());

    int ended = 0;
    DayCacheFiller filler([&ended] { ++ended; }); // read once the thread has been joined
    filler.start(diary, 7);
    filler.stop();
    EXPECT_FALSE(filler.pending());
    EXPECT_FALSE(filler.take());
    filler.start(diary, 8);
    filler.wait();
    EXPECT_EQ(ended, 2);
    const std::optional<DayCacheFiller::Result> result = filler.take();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->revision, 8u);
    EXPECT_FALSE(filler.take()); // taken once
    qsizetype grouped = 0;
    for (const SharedList<DiaryEntry>& list : result->caches.lists)
        grouped += list.size();
    EXPECT_EQ(grouped, diary.size());
}

// What a page reads before the grouping ends is kept, and shared with the page after it.
TEST_F(DayCachesAheadTest, WhatTheEventLoopKeptMeanwhileStays)
{
    saveDiary(diaryOf(400));
    const std::unique_ptr<AppState> state = loaded(true);
    const SharedList<DiaryEntry> shown = state->entriesFor(dayBack(1));
    const Nutrients shownTotal = state->dayNutrients(dayBack(2));
    const RangeStats month = state->stats(dayBack(30), fixtureToday);
    state->fillDayCaches(dayBack(30), fixtureToday); // keeps empty lists and totals of the skipped days
    settleGrouping(*state);

    EXPECT_EQ(state->entriesFor(dayBack(1)).constData(), shown.constData());
    EXPECT_TRUE(state->dayNutrients(dayBack(2)) == shownTotal);
    EXPECT_TRUE(state->entriesByDay.contains(dayBack(10))); // skipped: an empty list kept by the range
    EXPECT_TRUE(state->everyLoggedDayKept());
    expectSameStats(state->stats(dayBack(30), fixtureToday), month);
    expectCachesAsTheEventLoopFindsThem(*state);
}

// Changes made right after the load, while the grouping of the diary as loaded runs (or has
// ended without being taken in): none is lost from the caches, none is counted twice.
TEST_F(DayCachesAheadTest, ChangesWhileGroupingShowInTheCaches)
{
    struct Change {
        const char* name;
        std::function<void(AppState&)> apply;
    };
    const auto firstOf = [](AppState& s, const QString& day) {
        for (const Shared<DiaryEntry>& e : s.entries)
            if (e->date == day)
                return e;
        ADD_FAILURE() << "no entry on " << day.toStdString();
        return Shared<DiaryEntry>();
    };
    const std::vector<Change> changes{
        {"an entry on a new day",
         [](AppState& s) { s.addEntry(diaryEntry(dayBack(3), MealType::lunch, 2, {.kcal = 50})); }},
        {"an entry on a logged day",
         [](AppState& s) { s.addEntry(diaryEntry(dayBack(40), MealType::lunch, 2, {.kcal = 50})); }},
        {"an entry deleted", [&](AppState& s) { s.deleteEntry(firstOf(s, dayBack(200))); }},
        {"an entry moved to another day",
         [&](AppState& s) { s.updateEntry(firstOf(s, dayBack(300)), dayBack(1), MealType::dinner, 9); }},
        {"an entry deleted and put back",
         [&](AppState& s) {
             const Shared<DiaryEntry> e = firstOf(s, dayBack(9));
             s.deleteEntry(e);
             s.restoreEntry(e);
         }},
        {"a meal copied",
         [](AppState& s) { s.copyMeal(dayBack(12), MealType::breakfast, fixtureToday, MealType::lunch); }},
        {"the history cleared", [](AppState& s) { s.clearHistory(); }},
    };
    saveDiary(diaryOf(1000));
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const std::unique_ptr<AppState> state = loaded(true);
        change.apply(*state);
        settleGrouping(*state);
        EXPECT_TRUE(state->everyLoggedDayKept()) << "no grouping of the changed diary came in";
        expectCachesAsTheEventLoopFindsThem(*state);
    }
}

// The n-th largest of the values (the last one when there are fewer).
double nthLargest(std::vector<double> values, std::size_t n)
{
    std::sort(values.begin(), values.end(), std::greater<>());
    return values.at(std::min(n, values.size()) - 1);
}

// The summaries read the same from caches grouped ahead as from caches the event loop filled,
// before and after a change. The targets are the event loop's own sums of some days, so a day
// summed otherwise, by a rounding, would move the counts of the diet achievements.
TEST_F(DayCachesAheadTest, SummariesAreTheSameWarmOrCold)
{
    saveDiary(diaryOf(150));
    const std::unique_ptr<AppState> warm = loaded(true);
    const std::unique_ptr<AppState> cold = loaded(false);
    EXPECT_FALSE(cold->fillingDayCachesAhead());
    const SugarAlcoholPolicy policy = SugarAlcoholPolicy::erythritolPlusHalf;
    std::vector<double> protein, negatedNetCarbs;
    for (const QString& day : cold->loggedDays()) {
        protein.push_back(cold->dayNutrients(day).protein());
        negatedNetCarbs.push_back(-cold->dayNutrients(day).netCarbs(policy));
    }
    for (AppState* s : {warm.get(), cold.get()}) {
        Targets t = s->targets();
        t.protein = nthLargest(protein, 6) / 0.9;
        t.netCarbs = -nthLargest(negatedNetCarbs, 6);
        s->setTargets(t);
        s->profile.sugarAlcohol = policy;
    }
    cold->entriesByDay.clear();
    cold->nutrientsByDay.clear();
    settleGrouping(*warm);
    ASSERT_TRUE(warm->everyLoggedDayKept());

    const std::vector<std::pair<QString, QString>> ranges{{dayBack(149), fixtureToday},
                                                          {dayBack(3), dayBack(3)},
                                                          {dayBack(20), dayBack(2)},
                                                          {dayBack(400), Day::addDays(fixtureToday, 30)},
                                                          {dayBack(5), dayBack(5)}};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const QList<Achievement> achievements = warm->achievements();
        EXPECT_EQ(achievements, cold->achievements());
        EXPECT_FALSE(achievements[2].earned); // the protein days, under 10
        EXPECT_FALSE(achievements[3].earned); // the net carb days
        EXPECT_EQ(warm->loggedDays(), cold->loggedDays());
        EXPECT_EQ(warm->totalLoggedDays(), cold->totalLoggedDays());
        EXPECT_EQ(warm->loggingStreak(), cold->loggingStreak());
        for (const auto& [from, to] : ranges) {
            SCOPED_TRACE(from.toStdString() + " " + to.toStdString());
            const RangeStats a = warm->stats(from, to), b = cold->stats(from, to);
            EXPECT_EQ(a.days, b.days);
            EXPECT_EQ(a.loggedDays, b.loggedDays);
            EXPECT_TRUE(a.avg == b.avg);
            EXPECT_TRUE(a.total == b.total);
        }
        // Then the same change on both, and the caches dropped on the cold one.
        for (AppState* s : {warm.get(), cold.get()})
            s->deleteEntry(s->entries[s->entries.size() / 2]);
        cold->entriesByDay.clear();
        cold->nutrientsByDay.clear();
    }
}

// A restore, a deletion of all data or a reload replaces the diary while the grouping of the
// one loaded runs: none of the old diary's days reaches the caches.
TEST_F(DayCachesAheadTest, ReplacingTheDataWhileGroupingLeavesNoOldDays)
{
    const SharedList<DiaryEntry> other{diaryEntry(Day::addDays(fixtureToday, 1), MealType::lunch, 1, {.kcal = 10}),
                                       diaryEntry(Day::addDays(fixtureToday, 2), MealType::lunch, 1, {.kcal = 20})};
    Json backup;
    {
        QTemporaryDir otherFolder;
        AppState source(nullptr, *FileStore::openAt(otherFolder.path()));
        source.load();
        source.entries = other;
        backup = source.exportAll();
    }
    struct Replacement {
        const char* name;
        std::function<void(AppState&)> apply;
        qsizetype days; // logged days after it
    };
    const std::vector<Replacement> replacements{
        {"restore", [&](AppState& s) { EXPECT_TRUE(s.importAll(backup).ok); }, 2},
        {"delete all", [](AppState& s) { EXPECT_TRUE(s.deleteAllData().ok); }, 0},
        {"reload with the diary emptied",
         [](AppState& s) {
             s.entries.clear();
             s.markChanged(DocumentName::diary);
             s.flush();
             s.reload();
         },
         0},
    };
    for (const Replacement& r : replacements) {
        SCOPED_TRACE(r.name);
        saveDiary(diaryOf(1000));
        const std::unique_ptr<AppState> state = loaded(true);
        r.apply(*state);
        settleGrouping(*state);
        for (auto it = state->entriesByDay.cbegin(); it != state->entriesByDay.cend(); ++it)
            EXPECT_GT(it.key(), fixtureToday) << "a day of the old diary: " << it.key().toStdString();
        EXPECT_EQ(state->loggedDays().size(), r.days);
        expectCachesAsTheEventLoopFindsThem(*state);
    }
}

// Destroyed while the grouping runs, or once it has ended with its result still to be taken in
// by the event loop: nothing is left running, nothing leaks (the sanitizer build checks).
TEST_F(DayCachesAheadTest, TheStateCanGoWhileGrouping)
{
    saveDiary(diaryOf(1500));
    for (int round = 0; round < 3; ++round) {
        std::unique_ptr<AppState> state = loaded(true);
        state.reset();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<AppState> state = loaded(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // ends meanwhile, posting its result
    EXPECT_TRUE(state->fillingDayCachesAhead());                 // not taken: the loop has not turned
    state.reset();
    QCoreApplication::processEvents();
}

} // namespace
