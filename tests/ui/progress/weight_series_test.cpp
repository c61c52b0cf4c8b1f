// The weight chart's kept series: after each change of the log they are those made afresh
// from it, whether the change kept the points before it (a log in day order changed from one
// weighing on) or made them all again.
#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/store/new_id.h"
#include "support/qt_printers.h"
#include "support/state_fixture.h"
#include "ui/progress/weight_series.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The tests count all days from this one, so day(-8) is 2025-02-25 and day(1) is tomorrow.
const QString today = QStringLiteral("2025-03-05");

QString day(int offset)
{
    return Day::addDays(today, offset);
}

class WeightSeriesTest : public ::testing::Test, protected StateFixture {
protected:
    // The StateFixture base is built before this member and destroyed after it, so makeState() can
    // be called here.
    std::unique_ptr<AppState> state = makeState();

    void SetUp() override { state->load(); }

    Shared<WeightEntry> weighing(const QString& on, double kg) const
    {
        auto w = std::make_shared<WeightEntry>();
        w->id = newId();
        w->date = on;
        w->kg = kg;
        return w;
    }

    // The kept series read as the chart reads them, and the same made afresh from the log.
    static void expectAsMadeAfresh(WeightSeries& kept, const AppState& state)
    {
        // A series with no earlier update has nothing to keep, so it is the measure for the one
        // that went through the changes.
        WeightSeries fresh;
        fresh.update(state);
        EXPECT_EQ(kept.daily(), fresh.daily());
        // The starts run from before the oldest weighing used here (day -300) to after the newest
        // (day 1), so whole, partial and empty ranges are compared.
        for (const QString& start : {day(-400), day(-89), day(-29), day(-6), day(0), day(3)}) {
            SCOPED_TRACE(start.toStdString());
            const WeightSeries::Range got = kept.from(start), expected = fresh.from(start);
            EXPECT_EQ(got.daily, expected.daily);
            EXPECT_EQ(got.average, expected.average);
            EXPECT_EQ(got.days, expected.days);
        }
    }
};

TEST_F(WeightSeriesTest, AfterEachChangeOfTheLogTheKeptSeriesAreThoseMadeAfresh)
{
    // One hundred weighings, oldest first and three days apart, from day -300 to day -3. The first
    // weighs 90 - 6 + 0.6 = 84.6 kg. Days -150 and -9 are among them, while day -8 and today are
    // not.
    for (int i = 300; i > 0; i -= 3)
        state->weights.append(weighing(day(-i), 90 - i * 0.02 + (i % 7) * 0.1));
    // Gives the first weighing of that day as the log's own object, so writing through it changes
    // the log in place. It is null when the day has none, and the changes below use it unchecked,
    // so they may only ask for days already weighed.
    const auto at = [this](const QString& on) {
        for (const Shared<WeightEntry>& w : state->weights) {
            if (w->date == on)
                return w;
        }
        return Shared<WeightEntry>();
    };
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    // The order matters, as each change works on the log the ones before it left. The late entry,
    // for example, goes in ahead of the last two weighings, today's and tomorrow's, and so lands
    // after day -3.
    const Change changes[] = {
        {"a weighing today", [&] { state->weights.append(weighing(today, 84)); }},
        {"today's weighing saved again, a little off",
         [&] {
             // The copy keeps the id, so it is the same weighing saved under a new object.
             auto again = std::make_shared<WeightEntry>(*at(today));
             again->kg = 83.9;
             state->saveWeight(again);
         }},
        {"today's weight changed in place", [&] { at(today)->kg = 83.7; }},
        {"a second weighing today", [&] { state->weights.append(weighing(today, 83.5)); }},
        {"the later of today's two deleted", [&] { state->weights.removeLast(); }},
        {"a weighing tomorrow", [&] { state->weights.append(weighing(day(1), 83)); }},
        {"a weight in the middle edited", [&] { at(day(-150))->kg = 95; }},
        {"the first weighing deleted", [&] { state->weights.removeFirst(); }},
        {"a late entry for last week, out of day order",
         [&] { state->weights.insert(state->weights.size() - 2, weighing(day(-8), 86)); }},
        {"a weighing today after it", [&] { state->weights.append(weighing(today, 83.2)); }},
        {"put in day order again", [&] { state->sortLogs(); }},
        {"a weighing on a day already weighed, last in the list",
         [&] { state->weights.append(weighing(day(-9), 85.5)); }},
        {"every weighing deleted", [&] { state->weights.clear(); }},
        {"one again", [&] { state->weights.append(weighing(day(-2), 80)); }},
    };

    // One series lives through all the changes, so anything stale left by one of them would show
    // in a later comparison.
    WeightSeries kept;
    EXPECT_TRUE(kept.update(*state));
    expectAsMadeAfresh(kept, *state);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make();
        EXPECT_TRUE(kept.update(*state));
        expectAsMadeAfresh(kept, *state);
        EXPECT_FALSE(kept.update(*state)); // nothing changed since
    }
}

TEST_F(WeightSeriesTest, AChangeReadBeforeAnyRangeIsAskedForIsMadeLikeTheOthers)
{
    // No range read between the changes: the numbering and the average start only afterwards.
    for (int i = 40; i >= 0; --i)
        state->weights.append(weighing(day(-i), 80 + (i % 5) * 0.3));
    WeightSeries kept;
    // Only update() is called on the kept series until the final comparison, which is its first
    // read.
    kept.update(*state);
    state->weights.last()->kg = 79;
    EXPECT_TRUE(kept.update(*state));
    state->weights.append(weighing(day(1), 78));
    EXPECT_TRUE(kept.update(*state));
    expectAsMadeAfresh(kept, *state);
}

} // namespace
