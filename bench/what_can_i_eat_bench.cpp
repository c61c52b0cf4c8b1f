// "What Can I Eat?" over a heavy user (the full catalog, five years of diary), offscreen:
// a filter chip toggled and an entry logged, each until the page is rebuilt and painted,
// side by side with the bare whatCanIEat call the page makes. Also the floor under both: a
// refresh that changes nothing, and the frame alone. Prints the ratios and the milliseconds
// at its end.
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "data/store/new_id.h"
#include "ui/common/filter_chips.h"
#include "ui/common/navigator.h"
#include "ui/common/state_access.h"
#include "ui/eat/what_can_i_eat_screen.h"

#include "support/fastest_run_reporter.h"
#include "support/heavy_user.h"
#include "support/page_bench.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

struct Fixture {
    std::shared_ptr<const Catalog> catalog;
    std::unique_ptr<AppState> state;
    std::unique_ptr<PageBenchWindow> window;
    WhatCanIEatScreen* screen = nullptr;
};
Fixture* fixture = nullptr;

void PageFilterToggled(benchmark::State& state)
{
    QPushButton* chip = fixture->screen->filterChips()->chip(int(EatFilter::moreProtein));
    for (auto _ : state) {
        chip->click(); // on, then off on the next round: each a full rebuild
        renderFrame(fixture->window->window.get());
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
        renderFrame(fixture->window->window.get()); // the page refreshes on the next turn of the event loop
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
        renderFrame(fixture->window->window.get());
    }
}
BENCHMARK(PageNothingChanged)->Unit(benchmark::kMillisecond)->Repetitions(5);

void FrameOnly(benchmark::State& state)
{
    for (auto _ : state)
        renderFrame(fixture->window->window.get());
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

} // namespace

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    useAppFontsAndTheme(app);

    QTemporaryDir tmp;
    Fixture fx;
    fixture = &fx;
    fx.catalog = std::make_shared<const Catalog>(Catalog::load());
    const QString folder = tmp.path() + QStringLiteral("/heavy");
    writeHeavyUser(folder, fx.catalog, QDate(2025, 3, 5));
    fx.state = std::make_unique<AppState>(fx.catalog, *FileStore::openAt(folder));
    fx.state->clock = [] { return QDateTime(QDate(2025, 3, 5), QTime(12, 30)); };
    fx.state->load();
    AppScope::install(fx.state.get());

    fx.window = std::make_unique<PageBenchWindow>(QSize(1200, 900));
    fx.screen = new WhatCanIEatScreen;
    fx.window->navigator->push(fx.screen);
    settleAndPaint();

    benchmark::Initialize(&argc, argv);
    FastestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n");
    for (const char* page : {"PageFilterToggled", "PageEntryLogged", "PageNothingChanged", "FrameOnly"}) {
        if (reporter.fastest(page) > 0 && reporter.fastest("BareWhatCanIEat") > 0)
            std::printf("%s / bare whatCanIEat: %.2fx (%.2f ms vs %.2f ms)\n", page,
                        reporter.ratio(page, "BareWhatCanIEat"), reporter.fastest(page),
                        reporter.fastest("BareWhatCanIEat"));
    }
    fx.window.reset();
    fx.state->dispose();
    AppScope::install(nullptr);
    fixture = nullptr;
    return 0;
}
