// The tabs as the application opens them: a real shell in a window of 1200 x 800 over five
// years of daily use, once the tabs not shown have been built in idle time after the first
// frame. Opening the Progress tab after today's weighing was changed on Home (so that the
// tab's refresh on being shown is counted), against the same window repainted as it stands;
// the work moved off the click, each tab's build ahead in idle time; and water added on Home
// with every other tab built and hidden beside it. Prints the ratios at its end.
#include "data/app_state/app_state.h"
#include "support/fastest_run_reporter.h"
#include "support/heavy_user_session.h"
#include "support/page_bench.h"
#include "support/water_step.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/shell_nav.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/shell/nav_destination.h"
#include "ui/shell/shell.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const QDateTime now(QDate(2025, 3, 5), QTime(9, 30));
const QSize windowSize(1200, 800);
AppState* heavy = nullptr;

// The application's window without its root's lifecycle: the page stack over the shell,
// with the message host, shown on Home.
struct ShellWindow {
    ShellWindow() : window(std::make_unique<Navigator>())
    {
        shell = new Shell;
        window->setRoot(shell);
        new ToastHost(window.get());
        window->resize(windowSize);
        window->show();
    }

    // Turns the event loop, painting what changed, until the idle building has built every tab.
    void letTheTabsBuildAhead() const
    {
        for (int turn = 0; turn < 100 && !allBuilt(); ++turn)
            paintDirty();
        paintDirty();
    }

    bool allBuilt() const
    {
        for (int i = 0; i < Shell::tabCount; ++i) {
            if (!shell->isTabBuilt(i))
                return false;
        }
        return true;
    }

    std::unique_ptr<Navigator> window;
    Shell* shell = nullptr;
};

// The user's click on a destination of the rail.
void clickTab(const ShellWindow& w, const char* label)
{
    w.window->findChild<NavDestination*>(QStringLiteral("rail_") + QLatin1String(label))->click();
}

// A weighing of today saved again, a little off the last value: the weight card, its chart
// and the trend on the Progress tab all follow it.
void reweighToday(AppState& app)
{
    const Shared<WeightEntry> last = app.weightOn(app.today());
    auto entry = last ? std::make_shared<WeightEntry>(*last) : std::make_shared<WeightEntry>();
    if (!last) {
        entry->id = QStringLiteral("bench-today");
        entry->date = app.today();
        entry->kg = app.weights.last()->kg;
    }
    entry->kg += entry->kg > 80 ? -0.1 : 0.1;
    app.saveWeight(entry);
}

// From Home, where today's weighing was changed, to Progress, built and laid out ahead and
// refreshed on being shown, until its first painted frame.
void OpenProgressThroughTheShell(benchmark::State& bench)
{
    ShellWindow w;
    w.letTheTabsBuildAhead();
    for (auto _ : bench) {
        bench.PauseTiming();
        clickTab(w, "Home");
        renderFrame(w.window.get());
        reweighToday(*heavy);
        renderFrame(w.window.get());
        bench.ResumeTiming();
        clickTab(w, "Progress");
        renderFrame(w.window.get());
    }
    bench.counters["built"] = w.allBuilt();
}
BENCHMARK(OpenProgressThroughTheShell)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The floor: the same window on Progress, repainted as it stands.
void RepaintShellOnProgress(benchmark::State& bench)
{
    ShellWindow w;
    w.letTheTabsBuildAhead();
    clickTab(w, "Progress");
    renderFrame(w.window.get());
    for (auto _ : bench)
        renderFrame(w.window.get());
}
BENCHMARK(RepaintShellOnProgress)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The work moved off the click: building one tab ahead as an idle turn does it, with the
// layout requests it leaves, in a shown window whose shell is laid out but not yet painted
// (so that its own idle building has not started).
void BuildTabAhead(benchmark::State& bench, int tab)
{
    for (auto _ : bench) {
        bench.PauseTiming();
        auto w = std::make_unique<ShellWindow>();
        QCoreApplication::sendPostedEvents();
        bench.ResumeTiming();
        w->shell->buildAhead(tab);
        QCoreApplication::sendPostedEvents();
        bench.PauseTiming();
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bench.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BuildTabAhead, Meals, int(mealsTab))->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(BuildTabAhead, Recipes, int(recipesTab))->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(BuildTabAhead, Exercise, int(exerciseTab))->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(BuildTabAhead, Progress, int(progressTab))->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(BuildTabAhead, More, int(moreTab))->Unit(benchmark::kMillisecond)->Repetitions(5);

// Water added on Home with every other tab built ahead and hidden, until the next frame.
void WaterOnHomeWithEveryTabBuilt(benchmark::State& bench)
{
    ShellWindow w;
    w.letTheTabsBuildAhead();
    timeWaterLogged(bench, *heavy, w.window.get());
}
BENCHMARK(WaterOnHomeWithEveryTabBuilt)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Its floor: the window on Home, every tab built, repainted as it stands.
void RepaintShellOnHome(benchmark::State& bench)
{
    ShellWindow w;
    w.letTheTabsBuildAhead();
    for (auto _ : bench)
        renderFrame(w.window.get());
}
BENCHMARK(RepaintShellOnHome)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    useAppFontsAndTheme(app);
    HeavyUserSession session(windowSize, now);
    heavy = session.state.get();
    std::printf("heavy user: %lld diary entries, %lld weights\n", qlonglong(heavy->entries.size()),
                qlonglong(heavy->weights.size()));

    FastestRunReporter reporter;
    runBenchmarks(argc, argv, reporter);
    std::printf("\nEach tab built ahead in idle time (one event-loop turn each), against the repaint of "
                "the window on Progress:\n");
    for (const char* tab : {"Meals", "Recipes", "Exercise", "Progress", "More"}) {
        const std::string name = std::string("BuildTabAhead/") + tab;
        printAgainstFloor(reporter, name.c_str(), "RepaintShellOnProgress", tab);
    }
    printFloorHeading();
    printAgainstFloor(reporter, "OpenProgressThroughTheShell", "RepaintShellOnProgress",
                      "Opening the Progress tab built ahead, after a weighing on Home");
    printAgainstFloor(reporter, "WaterOnHomeWithEveryTabBuilt", "RepaintShellOnHome",
                      "Water logged on Home, every other tab built and hidden");
    return 0;
}
