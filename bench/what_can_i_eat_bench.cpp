// "What Can I Eat?" over a heavy user (the full catalog, five years of diary), offscreen:
// a filter chip toggled and an entry logged, each until the page is rebuilt and painted,
// side by side with the bare whatCanIEat call the page makes, hot, and as the page meets it:
// with cold caches after a frame, and after a log with today's total dropped. Also the floor under both: a
// refresh that changes nothing, and the frame alone (the window repainted as it stands, the floor of
// every step). Prints the ratios and the milliseconds at its end.
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "data/store/new_id.h"
#include "ui/common/control/filter_chips.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/state_access.h"
#include "ui/eat/what_can_i_eat_screen.h"

#include "support/fastest_run_reporter.h"
#include "support/heavy_user_session.h"
#include "support/page_bench.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Fixture {
    AppState* state = nullptr;
    QWidget* window = nullptr;
    WhatCanIEatScreen* screen = nullptr;
};
Fixture* fixture = nullptr;

void PageFilterToggled(benchmark::State& state)
{
    QPushButton* chip = fixture->screen->filterChips()->chip(int(EatFilter::moreProtein));
    for (auto _ : state) {
        chip->click(); // on, then off on the next round: each a full rebuild
        renderFrame(fixture->window);
    }
}
BENCHMARK(PageFilterToggled)->Unit(benchmark::kMillisecond)->Repetitions(5);

void PageEntryLogged(benchmark::State& state)
{
    AppState& app = *fixture->state;
    for (auto _ : state) {
        auto entry = std::make_shared<DiaryEntry>();
        entry->id = newId();
        entry->date = app.today();
        entry->meal = MealType::breakfast;
        entry->name = QStringLiteral("Coffee with cream");
        entry->quantity = 1;
        entry->unit = QStringLiteral("serving");
        entry->unitNutrients = Nutrients(NutrientAmounts{.kcal = 60, .protein = 1, .fat = 5, .carbs = 1});
        app.addEntry(entry);
        renderFrame(fixture->window); // the page refreshes on the next turn of the event loop
        state.PauseTiming();
        app.deleteEntry(entry);
        settleAndPaint();
        state.ResumeTiming();
    }
}
BENCHMARK(PageEntryLogged)->Unit(benchmark::kMillisecond)->Repetitions(5);

void PageNothingChanged(benchmark::State& state)
{
    for (auto _ : state) {
        fixture->screen->setFilters(fixture->screen->filters()); // the same refresh a chip makes
        renderFrame(fixture->window);
    }
}
BENCHMARK(PageNothingChanged)->Unit(benchmark::kMillisecond)->Repetitions(5);

void FrameOnly(benchmark::State& state)
{
    for (auto _ : state)
        renderFrame(fixture->window);
}
BENCHMARK(FrameOnly)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BareWhatCanIEat(benchmark::State& state)
{
    AppState& app = *fixture->state;
    const MealType meal = fixture->screen->mealInEffect();
    for (auto _ : state) {
        auto sections = app.whatCanIEat(fixture->screen->filters(), meal);
        benchmark::DoNotOptimize(sections);
    }
}
BENCHMARK(BareWhatCanIEat)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Reads and writes a block larger than the processor's caches: what a painted frame does to
// them between two calls the page makes.
void evictCaches()
{
    static std::vector<char> block(64 << 20);
    for (size_t i = 0; i < block.size(); i += 64)
        ++block[i];
    benchmark::ClobberMemory();
}

// The same call with cold caches, as the page makes it after painting a frame.
void BareWhatCanIEatCold(benchmark::State& state)
{
    AppState& app = *fixture->state;
    const MealType meal = fixture->screen->mealInEffect();
    for (auto _ : state) {
        state.PauseTiming();
        evictCaches();
        state.ResumeTiming();
        auto sections = app.whatCanIEat(fixture->screen->filters(), meal);
        benchmark::DoNotOptimize(sections);
    }
}
BENCHMARK(BareWhatCanIEatCold)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same call as the page makes it after a log: caches cold, and today's total dropped by
// the change (today's list of entries is kept, edited alike).
void BareWhatCanIEatAfterLog(benchmark::State& state)
{
    AppState& app = *fixture->state;
    const MealType meal = fixture->screen->mealInEffect();
    const QString today = app.today();
    for (auto _ : state) {
        state.PauseTiming();
        app.nutrientsByDay.remove(today);
        evictCaches();
        state.ResumeTiming();
        auto sections = app.whatCanIEat(fixture->screen->filters(), meal);
        benchmark::DoNotOptimize(sections);
    }
}
BENCHMARK(BareWhatCanIEatAfterLog)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    useAppFontsAndTheme(app);

    HeavyUserSession session(QSize(1200, 900), QDateTime(QDate(2025, 3, 5), QTime(12, 30)));
    Fixture fx{.state = session.state.get(), .window = session.window()};
    fixture = &fx;
    fx.screen = new WhatCanIEatScreen;
    session.navigator().push(fx.screen);
    settleAndPaint();

    FastestRunReporter reporter;
    runBenchmarks(argc, argv, reporter);
    std::printf("\n");
    printRatio(reporter, "PageFilterToggled", "BareWhatCanIEat", "A filter chip toggled / bare whatCanIEat");
    printRatio(reporter, "PageEntryLogged", "BareWhatCanIEat", "An entry logged / bare whatCanIEat");
    printRatio(reporter, "PageFilterToggled", "BareWhatCanIEatCold", "A filter chip toggled / bare whatCanIEat, cold");
    printRatio(reporter, "PageEntryLogged", "BareWhatCanIEatAfterLog",
               "An entry logged / bare whatCanIEat, cold and with today's total dropped, as after a log");
    printRatio(reporter, "PageNothingChanged", "BareWhatCanIEat", "A refresh that changes nothing / bare whatCanIEat");
    printRatio(reporter, "FrameOnly", "BareWhatCanIEat", "The frame alone / bare whatCanIEat");
    printFloorHeading();
    printAgainstFloor(reporter, "PageFilterToggled", "FrameOnly", "A filter chip toggled");
    printAgainstFloor(reporter, "PageEntryLogged", "FrameOnly", "An entry logged");
    printAgainstFloor(reporter, "PageNothingChanged", "FrameOnly", "A refresh that changes nothing");
    fixture = nullptr;
    return 0;
}
