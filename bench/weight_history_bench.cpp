// The weight history over five years of daily weighings, on the offscreen platform: pushing
// the screen until its first painted frame, and the rebuild after a deletion until the next
// frame, each against a bare loop that makes the texts of every row of the history (title,
// subtitle and change), and against the floor: the screen repainted as it stands (rendered
// whole, or every widget made dirty and painted, as the step presents itself). Prints the
// ratios at its end.
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "support/fastest_run_reporter.h"
#include "support/page_bench.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/state_access.h"
#include "ui/theme/theme.h"
#include "ui/trackers/weight_history_screen.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const QDate lastDay(2025, 3, 5);
constexpr int kYears = 5;

struct Fixture {
    std::unique_ptr<AppState> state;
    std::unique_ptr<PageBenchWindow> window;
    Navigator* navigator = nullptr;
};
Fixture* fixture = nullptr;

// One weighing a day for five years, drifting down with a little noise; a waist now and then.
void addWeighings(AppState& state)
{
    const QDate first = lastDay.addYears(-kYears);
    double kg = 92;
    int n = 0;
    for (QDate d = first; d <= lastDay; d = d.addDays(1), ++n) {
        auto w = std::make_shared<WeightEntry>();
        w->id = QStringLiteral("w%1").arg(n);
        w->date = Day::key(d);
        kg += (n % 7 == 3 ? 0.35 : -0.06);
        w->kg = kg;
        if (n % 14 == 0)
            w->waist = 90 - n * 0.005;
        state.weights.append(w);
    }
    state.sortLogs();
}

void BaselineRowTexts(benchmark::State& state)
{
    const SharedList<WeightEntry>& weights = fixture->state->weights;
    for (auto _ : state) {
        qsizetype chars = 0;
        for (qsizetype at = weights.size() - 1; at >= 0; --at) {
            const WeightRowTexts texts =
                weightRowTexts(*weights[at], at > 0 ? weights[at - 1].get() : nullptr, UnitSystem::metric);
            chars += texts.title.size() + texts.subtitle.size() + texts.change.size();
        }
        benchmark::DoNotOptimize(chars);
    }
    state.counters["rows"] = double(weights.size());
}
BENCHMARK(BaselineRowTexts)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Pushes the screen and presents its first frame, each time from the page under it.
void pushAndPresent(benchmark::State& state, void (*present)(QWidget* window))
{
    for (auto _ : state) {
        auto* screen = new WeightHistoryScreen;
        fixture->navigator->push(screen);
        present(fixture->window->window.get());
        state.PauseTiming();
        screen->back();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void PushToFirstFrame(benchmark::State& state)
{
    pushAndPresent(state, renderFrame);
}
BENCHMARK(PushToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5);

// As the application shows a push: the new page makes the whole window dirty and that is
// painted once (the line above also grabs the window after it, painting it a second time).
void PushToFirstFrameDirty(benchmark::State& state)
{
    pushAndPresent(state, [](QWidget*) { paintDirty(); });
}
BENCHMARK(PushToFirstFrameDirty)->Unit(benchmark::kMillisecond)->Repetitions(5);

void RebuildAfterDelete(benchmark::State& state)
{
    AppState& app = *fixture->state;
    auto* screen = new WeightHistoryScreen;
    fixture->navigator->push(screen);
    renderFrame(fixture->window->window.get());
    for (auto _ : state) {
        const Shared<WeightEntry> newest = app.weights.last();
        app.deleteWeight(*newest);
        renderFrame(fixture->window->window.get());
        state.PauseTiming();
        app.saveWeight(newest);
        renderFrame(fixture->window->window.get());
        state.ResumeTiming();
    }
    screen->back();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(RebuildAfterDelete)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The screen shown, presented again as it stands.
void repaintAsItStands(benchmark::State& state, void (*present)(QWidget* window))
{
    auto* screen = new WeightHistoryScreen;
    fixture->navigator->push(screen);
    renderFrame(fixture->window->window.get());
    for (auto _ : state)
        present(fixture->window->window.get());
    screen->back();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void RepaintAsItStands(benchmark::State& state)
{
    repaintAsItStands(state, renderFrame);
}
BENCHMARK(RepaintAsItStands)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The floor of the line painting what the push made dirty: every widget of the window made
// dirty and painted.
void RepaintWholeAsItStands(benchmark::State& state)
{
    repaintAsItStands(state, repaintWhole);
}
BENCHMARK(RepaintWholeAsItStands)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    useAppFontsAndTheme(app);
    QTemporaryDir tmp;
    Fixture fx;
    fixture = &fx;
    fx.state = std::make_unique<AppState>(std::make_shared<const Catalog>(),
                                          *FileStore::openAt(tmp.path() + QStringLiteral("/data")));
    fx.state->clock = [] { return QDateTime(lastDay, QTime(9, 30)); };
    addWeighings(*fx.state);
    AppScope::install(fx.state.get());
    fx.window = std::make_unique<PageBenchWindow>(QSize(600, 900));
    fx.navigator = fx.window->navigator;
    std::printf("weight history: %lld records\n", qlonglong(fx.state->weights.size()));

    FastestRunReporter reporter;
    runBenchmarks(argc, argv, reporter);
    std::printf("\n");
    printRatio(reporter, "PushToFirstFrame", "BaselineRowTexts", "Push to the first frame / the texts of every row");
    printRatio(reporter, "RebuildAfterDelete", "BaselineRowTexts", "Rebuild after a deletion / the texts of every row");
    printFloorHeading();
    printAgainstFloor(reporter, "PushToFirstFrame", "RepaintAsItStands", "The screen pushed");
    printAgainstFloor(reporter, "PushToFirstFrameDirty", "RepaintWholeAsItStands",
                      "The screen pushed, what it made dirty painted (as the application paints)");
    printAgainstFloor(reporter, "RebuildAfterDelete", "RepaintAsItStands", "A weighing deleted");
    fx.window.reset();
    fx.state->dispose();
    AppScope::install(nullptr);
    fixture = nullptr;
    return 0;
}
