// The Progress tab over five years of daily use (or --years=N), on the offscreen platform at 1200 x 800,
// against a freshly onboarded user with one weigh-in: opening the tab until its first painted
// frame, and switching the chart's range 30 Days -> All Time -> 7 Days until it is repainted.
// Opening the achievements as the application does (the page built ahead and kept across
// opens), the build ahead itself, and a page built at the open with cold day caches, against
// one bare pass summing the diary per day. Water added on Home while the Progress tab is built
// but hidden, against Home alone. Prints the ratios at its end.
// The grouping of the diary ahead, and how long after the data is installed its caches are
// taken in.
#include "data/app_state/achievement.h"
#include "data/app_state/app_state.h"
#include "data/app_state/day_cache_filler.h"
#include "data/store/file_store.h"
#include "data/store/new_id.h"
#include "support/fastest_run_reporter.h"
#include "support/heavy_user.h"
#include "support/heavy_user_session.h"
#include "support/page_bench.h"
#include "support/water_step.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/page/kept_page.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/state_access.h"
#include "ui/home/home_screen.h"
#include "ui/progress/achievements_screen.h"
#include "ui/progress/progress_screen.h"
#include "ui/progress/weight_card.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const QDateTime now(QDate(2025, 3, 5), QTime(9, 30));
const QSize windowSize(1200, 800);

struct Fixture {
    AppState* heavy = nullptr;
    std::unique_ptr<AppState> fresh;
    Navigator* navigator = nullptr;
    QWidget* window = nullptr;
};
Fixture* fixture = nullptr;

// What onboarding leaves behind: the profile, its targets, one weigh-in and one check-in.
void onboard(AppState& state)
{
    Profile p;
    p.firstName = QStringLiteral("Ana");
    p.heightCm = 170;
    p.startWeightKg = 84;
    p.goalWeightKg = 72;
    p.activity = ActivityLevel::moderate;
    p.checkInDays = 14;
    const Targets targets{.kcal = 1700, .protein = 120, .fat = 110, .carbs = 50, .fibre = 24, .netCarbs = 26};
    state.completeOnboarding(p, targets);
}

void closeTop()
{
    fixture->navigator->popToRoot();
    settleAndPaint();
}

// Pushing a page over the state with cold day caches, until its first painted frame.
void openCold(benchmark::State& bench, AppState& app, const std::function<Page*()>& makePage)
{
    AppScope::install(&app);
    for (auto _ : bench) {
        bench.PauseTiming();
        app.dropDayCaches(); // as after loading
        bench.ResumeTiming();
        fixture->navigator->push(makePage());
        renderFrame(fixture->window);
        bench.PauseTiming();
        closeTop();
        bench.ResumeTiming();
    }
}

// The floor of the steps over a page: the window showing it repainted as it stands.
void repaintPage(benchmark::State& bench, AppState& app, const std::function<Page*()>& makePage)
{
    AppScope::install(&app);
    fixture->navigator->push(makePage());
    renderFrame(fixture->window);
    for (auto _ : bench)
        renderFrame(fixture->window);
    closeTop();
}

// The heavy or the fresh user.
using User = AppState* (*)();
AppState* heavyUser()
{
    return fixture->heavy;
}
AppState* freshUser()
{
    return fixture->fresh.get();
}

// Constructing the tab over the state, laying it out and painting one frame.
void OpenTab(benchmark::State& bench, User user)
{
    openCold(bench, *user(), [] { return new ProgressScreen; });
}
BENCHMARK_CAPTURE(OpenTab, HeavyUser, &heavyUser)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(OpenTab, FreshUser, &freshUser)->Unit(benchmark::kMillisecond)->Repetitions(5);

void RepaintTab(benchmark::State& bench, User user)
{
    repaintPage(bench, *user(), [] { return new ProgressScreen; });
}
BENCHMARK_CAPTURE(RepaintTab, HeavyUser, &heavyUser)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(RepaintTab, FreshUser, &freshUser)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Three chip clicks, each until the chart has been repainted.
void SwitchRanges(benchmark::State& bench, User user)
{
    AppScope::install(user());
    auto* screen = new ProgressScreen;
    fixture->navigator->push(screen);
    renderFrame(fixture->window);
    const QList<WeightCard::RangeChoice>& ranges = WeightCard::ranges();
    const auto chipOf = [&](std::optional<int> days) {
        int at = 0;
        while (ranges[at].days != days)
            ++at;
        return at;
    };
    const int order[] = {chipOf(30), chipOf(std::nullopt), chipOf(7)};
    for (auto _ : bench) {
        for (const int at : order) {
            // The card rebuilds its content at a change, so the chips are looked up each time.
            screen->weightCard()->findChild<ChipChoice*>(QStringLiteral("rangeChips"))->chip(at)->click();
            renderFrame(fixture->window);
        }
    }
    closeTop();
}

BENCHMARK_CAPTURE(SwitchRanges, HeavyUser, &heavyUser)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(SwitchRanges, FreshUser, &freshUser)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The caches as the application has them shortly after loading: grouped ahead, off the event
// loop (untimed where it is called; GroupDiaryAhead times it), and taken in.
void groupDayCachesAhead(AppState& state)
{
    state.dropDayCaches();
    state.fillDayCachesAhead();
    state.waitForDayCachesAhead();
}

// One entry logged today, and taken back by the next call: a change of the diary between two
// opens of the achievements, each time the same.
void logOrTakeBackOneEntry(AppState& app)
{
    static Shared<DiaryEntry> logged;
    if (logged) {
        app.deleteEntry(logged);
        logged.reset();
        return;
    }
    logged = std::make_shared<DiaryEntry>();
    logged->id = newId();
    logged->date = app.today();
    logged->meal = MealType::snack;
    logged->name = QStringLiteral("Almonds");
    logged->quantity = 1;
    logged->unit = QStringLiteral("serving");
    logged->unitNutrients = Nutrients(NutrientAmounts{.kcal = 160, .protein = 6, .fat = 14, .carbs = 6, .fibre = 3});
    app.addEntry(logged);
}

// The page the window keeps goes, so that the benchmarks after one find none.
void dropKeptAchievements()
{
    delete fixture->navigator->findChild<AchievementsScreen*>(QString(), Qt::FindDirectChildrenOnly);
    settleAndPaint();
}

// The achievements opened as the application opens them: the page was built ahead in idle
// time (as the shell does once its tabs are built) over the caches grouped ahead, and is kept
// across opens; it is pushed as the link pushes it, until its first painted frame. Between two
// opens (untimed), nothing changes or one entry is logged or taken back, which the page,
// closed, catches up with at the open.
void openKeptAchievements(benchmark::State& bench, bool entryBetween)
{
    AppState& app = *fixture->heavy;
    AppScope::install(&app);
    groupDayCachesAhead(app);
    buildKeptPageAhead<AchievementsScreen>(*fixture->navigator);
    settleAndPaint();
    for (auto _ : bench) {
        bench.PauseTiming();
        if (entryBetween) {
            logOrTakeBackOneEntry(app);
            settleAndPaint();
        }
        bench.ResumeTiming();
        fixture->navigator->push(keptPage<AchievementsScreen>(fixture->window));
        renderFrame(fixture->window);
        bench.PauseTiming();
        closeTop();
        bench.ResumeTiming();
    }
    if (entryBetween && bench.iterations() % 2 == 1)
        logOrTakeBackOneEntry(app); // the diary as it was
    dropKeptAchievements();
}

void OpenAchievementsBuiltAhead(benchmark::State& bench, bool entryBetween)
{
    openKeptAchievements(bench, entryBetween);
}
BENCHMARK_CAPTURE(OpenAchievementsBuiltAhead, NothingChanged, false)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(OpenAchievementsBuiltAhead, AnEntryBetween, true)->Unit(benchmark::kMillisecond)->Repetitions(5);

// `step` timed over the heavy user with the caches grouped ahead before each run, as the first
// read after a load; `undo` (untimed) leaves the window as it was.
template <typename Step, typename Undo>
void afterGroupingAhead(benchmark::State& bench, Step step, Undo undo)
{
    AppState& app = *fixture->heavy;
    AppScope::install(&app);
    for (auto _ : bench) {
        bench.PauseTiming();
        groupDayCachesAhead(app);
        bench.ResumeTiming();
        step();
        bench.PauseTiming();
        undo();
        bench.ResumeTiming();
    }
}

// The work moved to idle time: the page built ahead and laid out hidden at the window's size,
// with the layout requests it leaves, over the caches grouped ahead, as the first read after
// a load.
void BuildAchievementsAhead(benchmark::State& bench)
{
    afterGroupingAhead(
        bench,
        [] {
            buildKeptPageAhead<AchievementsScreen>(*fixture->navigator);
            QCoreApplication::sendPostedEvents();
        },
        dropKeptAchievements);
}
BENCHMARK(BuildAchievementsAhead)->Unit(benchmark::kMillisecond)->Repetitions(5);

// A page built at the open, as before the build ahead has run: with cold day caches, and with
// the caches grouped ahead.
void OpenAchievementsColdCaches(benchmark::State& bench)
{
    openCold(bench, *fixture->heavy, [] { return new AchievementsScreen; });
}
BENCHMARK(OpenAchievementsColdCaches)->Unit(benchmark::kMillisecond)->Repetitions(5);

void OpenAchievementsGroupedAhead(benchmark::State& bench)
{
    afterGroupingAhead(
        bench,
        [] {
            fixture->navigator->push(new AchievementsScreen);
            renderFrame(fixture->window);
        },
        closeTop);
}
BENCHMARK(OpenAchievementsGroupedAhead)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The split of the steps above: what the page reads of the state, bare, with the caches grouped
// ahead (the first read after a load), and after one entry logged or taken back; and the page
// opened over the fresh user,
// whose diary is empty (its build, layout and first frame with next to nothing read).
void readAchievements(AppState& app)
{
    benchmark::DoNotOptimize(app.loggingStreak());
    benchmark::DoNotOptimize(app.totalLoggedDays());
    benchmark::DoNotOptimize(app.achievements());
}

void AchievementsReadsGroupedAhead(benchmark::State& bench)
{
    AppState& app = *fixture->heavy;
    for (auto _ : bench) {
        bench.PauseTiming();
        groupDayCachesAhead(app);
        bench.ResumeTiming();
        readAchievements(app);
    }
}
BENCHMARK(AchievementsReadsGroupedAhead)->Unit(benchmark::kMillisecond)->Repetitions(5);

void AchievementsReadsAfterAnEntry(benchmark::State& bench)
{
    AppState& app = *fixture->heavy;
    groupDayCachesAhead(app);
    readAchievements(app);
    for (auto _ : bench) {
        bench.PauseTiming();
        logOrTakeBackOneEntry(app);
        bench.ResumeTiming();
        readAchievements(app);
    }
    if (bench.iterations() % 2 == 1)
        logOrTakeBackOneEntry(app);
}
// A set count: the untimed change costs far more than the timed read, and an open-ended run
// would repeat it for as long as the reads take to add up.
BENCHMARK(AchievementsReadsAfterAnEntry)->Unit(benchmark::kMillisecond)->Iterations(400)->Repetitions(5);

void OpenAchievementsFreshUser(benchmark::State& bench)
{
    openCold(bench, *fixture->fresh, [] { return new AchievementsScreen; });
}
BENCHMARK(OpenAchievementsFreshUser)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The work moved off the event loop: the grouping of the whole diary by day, with each day's
// total, as its thread does it (here on the benchmark's thread).
void GroupDiaryAhead(benchmark::State& bench)
{
    const AppState& app = *fixture->heavy;
    const std::atomic_bool never{false};
    for (auto _ : bench)
        benchmark::DoNotOptimize(DayCacheFiller::group(app.entries, never));
}
BENCHMARK(GroupDiaryAhead)->Unit(benchmark::kMillisecond)->Repetitions(5);

// How long after the state is installed the caches are filled: from the start of the grouping
// on its thread, through the event loop, until they are taken in (the event loop idle meanwhile).
void DayCachesFilledAfterInstall(benchmark::State& bench)
{
    AppState& app = *fixture->heavy;
    for (auto _ : bench) {
        bench.PauseTiming();
        app.dropDayCaches(); // as after loading
        bench.ResumeTiming();
        app.fillDayCachesAhead();
        while (app.fillingDayCachesAhead())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
BENCHMARK(DayCachesFilledAfterInstall)->Unit(benchmark::kMillisecond)->Repetitions(5);

void RepaintAchievements(benchmark::State& bench)
{
    repaintPage(bench, *fixture->heavy, [] { return new AchievementsScreen; });
}
BENCHMARK(RepaintAchievements)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The least any summary of every logged day costs: one walk of the diary, summing each
// entry into its day.
void BaselineSumPerDay(benchmark::State& bench)
{
    const AppState& app = *fixture->heavy;
    for (auto _ : bench) {
        QHash<QString, Nutrients> perDay;
        for (const Shared<DiaryEntry>& e : app.entries) {
            Nutrients& day = perDay[e->date];
            day = day + e->nutrients();
        }
        benchmark::DoNotOptimize(perDay);
    }
    bench.counters["entries"] = double(app.entries.size());
}
BENCHMARK(BaselineSumPerDay)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Home shown in a stack of tabs marked as the shell marks its own, with or without a Progress
// tab built and hidden beside it; water is added and the next frame painted.
struct TabWindow {
    explicit TabWindow(bool withProgress) : window(std::make_unique<QWidget>())
    {
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto* tabs = new QStackedWidget;
        layout->addWidget(tabs);
        QList<QWidget*> views{new HomeScreen};
        if (withProgress)
            views.append(new ProgressScreen);
        for (QWidget* view : views) {
            StateAccess::refreshWhenShown(view);
            tabs->addWidget(view);
        }
        window->resize(windowSize);
        window->show();
        if (withProgress) {
            // The user has been on the Progress tab before coming back to Home.
            tabs->setCurrentIndex(1);
            renderFrame(window.get());
            tabs->setCurrentIndex(0);
        }
        renderFrame(window.get());
    }
    std::unique_ptr<QWidget> window;
};

void WaterOnHome(benchmark::State& bench, bool withProgress)
{
    AppState& app = *fixture->heavy;
    AppScope::install(&app);
    TabWindow tabs(withProgress);
    timeWaterLogged(bench, app, tabs.window.get());
}

BENCHMARK_CAPTURE(WaterOnHome, Alone, false)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(WaterOnHome, ProgressHidden, true)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Home in sight, with or without the Progress tab hidden beside it, repainted as it stands.
void RepaintHome(benchmark::State& bench)
{
    AppScope::install(fixture->heavy);
    TabWindow tabs(false);
    for (auto _ : bench)
        renderFrame(tabs.window.get());
}
BENCHMARK(RepaintHome)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    useAppFontsAndTheme(app);
    HeavyUserSession session(windowSize, now, yearsAsked(app.arguments()));
    QTemporaryDir freshFolder;
    Fixture fx{.heavy = session.state.get(), .navigator = &session.navigator(), .window = session.window()};
    fixture = &fx;
    fx.fresh = std::make_unique<AppState>(session.catalog, *FileStore::openAt(freshFolder.path()));
    fx.fresh->clock = [] { return now; };
    fx.fresh->load();
    onboard(*fx.fresh);
    std::printf("heavy user: %lld diary entries, %lld weights; fresh user: %lld weigh-in\n",
                qlonglong(fx.heavy->entries.size()), qlonglong(fx.heavy->weights.size()),
                qlonglong(fx.fresh->weights.size()));

    FastestRunReporter reporter;
    runBenchmarks(argc, argv, reporter);
    AppScope::install(fx.heavy);
    std::printf("\n");
    printRatio(reporter, "OpenTab/HeavyUser", "OpenTab/FreshUser", "Opening the tab, heavy / fresh user");
    printRatio(reporter, "SwitchRanges/HeavyUser", "SwitchRanges/FreshUser",
               "30 Days -> All Time -> 7 Days, heavy / fresh user", 3);
    printRatio(reporter, "OpenAchievementsColdCaches", "BaselineSumPerDay",
               "Achievements with cold caches / one pass summing the diary per day");
    printRatio(reporter, "GroupDiaryAhead", "BaselineSumPerDay",
               "The grouping ahead, off the event loop / one pass summing the diary per day");
    printRatio(reporter, "DayCachesFilledAfterInstall", "GroupDiaryAhead",
               "From the install to the caches taken in / the grouping alone");
    printRatio(reporter, "WaterOnHome/ProgressHidden", "WaterOnHome/Alone",
               "Water on Home, Progress tab hidden / Home alone");
    printFloorHeading();
    printAgainstFloor(reporter, "OpenTab/HeavyUser", "RepaintTab/HeavyUser", "Opening the tab, heavy user");
    printAgainstFloor(reporter, "OpenTab/FreshUser", "RepaintTab/FreshUser", "Opening the tab, fresh user");
    printAgainstFloor(reporter, "SwitchRanges/HeavyUser", "RepaintTab/HeavyUser", "A range chip, heavy user", 3);
    printAgainstFloor(reporter, "SwitchRanges/FreshUser", "RepaintTab/FreshUser", "A range chip, fresh user", 3);
    printAgainstFloor(reporter, "OpenAchievementsBuiltAhead/AnEntryBetween", "RepaintAchievements",
                      "Opening the achievements, an entry logged since the last open");
    printAgainstFloor(reporter, "OpenAchievementsBuiltAhead/NothingChanged", "RepaintAchievements",
                      "Opening the achievements, nothing changed since the last open");
    printAgainstFloor(reporter, "AchievementsReadsAfterAnEntry", "RepaintAchievements",
                      "  of which the state's reads after an entry, bare");
    printAgainstFloor(reporter, "BuildAchievementsAhead", "RepaintAchievements",
                      "The page built ahead, in idle time (moved off the open)");
    printAgainstFloor(reporter, "OpenAchievementsColdCaches", "RepaintAchievements",
                      "The page built at the open, cold caches (before the build ahead)");
    printAgainstFloor(reporter, "OpenAchievementsGroupedAhead", "RepaintAchievements",
                      "The page built at the open, caches grouped ahead");
    printAgainstFloor(reporter, "AchievementsReadsGroupedAhead", "RepaintAchievements",
                      "  of which the state's reads, bare");
    printAgainstFloor(reporter, "OpenAchievementsFreshUser", "RepaintAchievements",
                      "  the page over an empty diary (its build alone)");
    printAgainstFloor(reporter, "WaterOnHome/Alone", "RepaintHome", "Water logged on Home");
    printAgainstFloor(reporter, "WaterOnHome/ProgressHidden", "RepaintHome",
                      "Water logged on Home, Progress tab hidden");
    fx.fresh->dispose();
    fixture = nullptr;
    return 0;
}
