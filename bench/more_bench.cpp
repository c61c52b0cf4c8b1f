// Two screens of the More tab over a heavy user (the full catalog, five years of diary, or
// --years=N), offscreen, each until the page is rebuilt and painted, side by side with the bare work
// underneath:
// - the nutrition details' "30 Days" chip tapped on the page shown on one day, with the day
//   caches cold as after a load, what it made dirty painted;
// - the nutrition details opened on a custom range of the whole history, with the day
//   caches cold as after a load, against one bare pass grouping the diary by day: once
//   rendering the whole window after it, once painting what it made dirty; beside it its
//   split: the dialog alone, from "OK" to the painted page for the whole history (also with the
//   caches grouped ahead) and for one day,
//   the whole step for one day, and the statistics and calories bars of the whole history bare;
//   and two floors no such step can go under: the platform's calendar in a plain dialog, and
//   the page in sight repainted as it stands; and the floor of the dialog: the page dimmed
//   under the open dialog and the dialog, repainted as they stand; and the steps over the
//   whole history and over one day again with the caches grouped ahead, as a little after a load;
// - a keystroke on the search page (five result lists rebuilt), against the bare food
//   search and recipe filter it runs: once painting what the keystroke made dirty, as the
//   application does, once rendering the whole window after it, and once with keystrokes
//   that replace the rows in sight (whose floor is the mean of the two windows they leave by
//   turns).
// Beside every step, its floor: the window as the step leaves it, repainted whole as it stands
// (rendered, or made dirty and painted, as the step presents itself). Prints the ratios and
// the milliseconds at its end.
#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/app_state/range_stats.h"
#include "domain/models/diary_entry.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/search_field.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/page/navigator.h"
#include "ui/history/calorie_bars.h"
#include "ui/history/nutrition_details_screen.h"
#include "ui/recipes/recipe_filter.h"
#include "ui/search/search_screen.h"
#include "ui/search/search_section.h"

#include "support/fastest_run_reporter.h"
#include "support/heavy_user.h"
#include "support/heavy_user_session.h"
#include "support/page_bench.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const QDateTime benchNow(QDate(2025, 3, 5), QTime(12, 30));
// A keystroke adds or removes the "n". "chicke" and "chicken" show the same rows in sight;
// "be" and "ben" show other recipes and articles, so most rows are made or deleted.
const QString searchStem = QStringLiteral("chicke");
const QString newRowsStem = QStringLiteral("be");

struct Fixture {
    HeavyUserSession* session = nullptr;
    AppState* state = nullptr;
    int years = 5; // of the heavy user's history
};
Fixture* fixture = nullptr;

QDialog* rangeDialog(QWidget* window)
{
    return window->findChild<QDialog*>(QStringLiteral("rangePickerDialog"));
}

// Chooses first..last in the open range dialog, as two clicks on its calendar.
void chooseRange(QWidget* window, const QDate& first, const QDate& last)
{
    QDialog* dialog = rangeDialog(window);
    if (!dialog)
        return;
    auto* calendar = dialog->findChild<QCalendarWidget*>(QStringLiteral("rangePickerCalendar"));
    Q_EMIT calendar->clicked(first);
    Q_EMIT calendar->clicked(last);
}

void pressOk(QWidget* window)
{
    if (QDialog* dialog = rangeDialog(window))
        dialog->findChild<QPushButton*>(QStringLiteral("rangePickerOk"))->click();
}

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The page shown on one day, with every day's cache gone as after a fresh load (the steps
// reloading the state do not group the diary ahead unless they say so: see main).
void backOnOneDayAfterALoad(ChipChoice* chips)
{
    chips->chip(int(NutritionDetailsScreen::Period::today))->click();
    fixture->state->reload();
    settleAndPaint();
}

// A reload after which the caches are grouped ahead and taken in, as the application has them a
// little after loading (DayCachesFilledAfterInstall in progress_bench: how little).
void reloadGroupedAhead()
{
    AppState& state = *fixture->state;
    state.fillsDayCachesAhead = true;
    state.reload();
    state.waitForDayCachesAhead();
    state.fillsDayCachesAhead = false;
}

void reloadCold()
{
    fixture->state->reload();
}

void backOnOneDayGroupedAhead(ChipChoice* chips)
{
    chips->chip(int(NutritionDetailsScreen::Period::today))->click();
    reloadGroupedAhead();
    settleAndPaint();
}

// The nutrition details pushed and painted for the life of a benchmark, and settled: the turn
// after its first paint, on which it makes the range dialog ahead (afterFirstPaint), has run.
struct DetailsPage {
    DetailsPage()
    {
        fixture->session->navigator().push(screen);
        settleAndPaint();
        settleAndPaint();
    }
    ~DetailsPage()
    {
        screen->back();
        settleAndPaint();
    }
    NutritionDetailsScreen* screen = new NutritionDetailsScreen;
    ChipChoice* chips = screen->chips();
};

void clickCustom(ChipChoice* chips)
{
    chips->chip(int(NutritionDetailsScreen::Period::custom))->click();
}

void clickThirtyDays(ChipChoice* chips)
{
    chips->chip(int(NutritionDetailsScreen::Period::days30))->click();
}

QDate historyStart()
{
    return benchNow.date().addYears(-fixture->years).addDays(1);
}

const QDate oneDay = benchNow.date().addDays(-1); // not today, so the cards change as for the whole history

// Counts the paints of the cards a custom range changes, to show that a step which paints
// only what it made dirty paints them: every card, and apart the two that stay in sight at
// the top of the page (the average and the total).
struct CardPaints {
    explicit CardPaints(NutritionDetailsScreen* screen) : screen(screen)
    {
        screen->findChild<QWidget*>(QStringLiteral("nutritionAverageCard"))->installEventFilter(&average);
        screen->findChild<QWidget*>(QStringLiteral("nutritionTotalCard"))->installEventFilter(&total);
    }
    // The calories card is made anew by each step from one day, so it is watched once made.
    void watch()
    {
        for (SectionCard* card : screen->findChildren<SectionCard*>()) {
            if (!watched.contains(card)) {
                card->installEventFilter(&all);
                watched.append(card);
            }
        }
    }
    NutritionDetailsScreen* screen;
    PaintCounter all;
    PaintCounter average;
    PaintCounter total;
    QList<QPointer<SectionCard>> watched;
};

// From the "Custom" chip to the page shown with first..last, presented by `present`, each
// time from the page shown on one day by `reset` (untimed).
void customStep(benchmark::State& state, const QDate& first, const QDate& last, void (*present)(QWidget* window),
                void (*reset)(ChipChoice* chips) = backOnOneDayAfterALoad)
{
    QWidget* window = fixture->session->window();
    const DetailsPage page;
    ChipChoice* chips = page.chips;
    CardPaints paints(page.screen);
    int stepPaints = 0; // of every card, by the timed steps only
    for (auto _ : state) {
        state.PauseTiming();
        reset(chips);
        paints.watch();
        const int allBefore = paints.all.paints;
        const int averageBefore = paints.average.paints;
        const int totalBefore = paints.total.paints;
        state.ResumeTiming();

        clickCustom(chips);
        chooseRange(window, first, last);
        pressOk(window);
        present(window);

        state.PauseTiming();
        stepPaints += paints.all.paints - allBefore;
        paints.watch();
        // A range of one day shows no period total.
        const bool totalShown = first != last;
        if (paints.average.paints == averageBefore || (totalShown && paints.total.paints == totalBefore))
            state.SkipWithError("the step left a changed card unpainted");
        state.ResumeTiming();
    }
    state.counters["cardPaints"] = benchmark::Counter(stepPaints, benchmark::Counter::kAvgIterations);
}

// The whole window rendered after the step.
void PageCustomWholeHistory(benchmark::State& state)
{
    customStep(state, historyStart(), benchNow.date(), renderFrame);
}
BENCHMARK(PageCustomWholeHistory)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

// As the application shows it: what the step made dirty is painted.
void PageCustomWholeHistoryDirty(benchmark::State& state)
{
    customStep(state, historyStart(), benchNow.date(), [](QWidget*) { paintDirty(); });
}
BENCHMARK(PageCustomWholeHistoryDirty)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

// The two above with the caches grouped ahead, as the application has them shortly after loading.
void PageCustomWholeHistoryGroupedAhead(benchmark::State& state)
{
    customStep(state, historyStart(), benchNow.date(), renderFrame, backOnOneDayGroupedAhead);
}
BENCHMARK(PageCustomWholeHistoryGroupedAhead)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

void PageCustomWholeHistoryDirtyGroupedAhead(benchmark::State& state)
{
    customStep(
        state, historyStart(), benchNow.date(), [](QWidget*) { paintDirty(); }, backOnOneDayGroupedAhead);
}
BENCHMARK(PageCustomWholeHistoryDirtyGroupedAhead)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

// From "OK" on a range first..last to the painted page.
void customFromOk(benchmark::State& state, const QDate& first, const QDate& last,
                  void (*reset)(ChipChoice* chips) = backOnOneDayAfterALoad)
{
    QWidget* window = fixture->session->window();
    const DetailsPage page;
    ChipChoice* chips = page.chips;
    for (auto _ : state) {
        state.PauseTiming();
        reset(chips);
        clickCustom(chips);
        chooseRange(window, first, last);
        state.ResumeTiming();

        pressOk(window);
        renderFrame(window);
    }
}

// The split of the step above: the part that grows with the range (from "OK" to the painted
// page, for the whole history and for one day), and the part that does not (the same step for a
// range of one day: the dialog, the statistics of one day and a frame of the page).
void PageCustomWholeHistoryFromOk(benchmark::State& state)
{
    customFromOk(state, historyStart(), benchNow.date());
}
BENCHMARK(PageCustomWholeHistoryFromOk)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

// The same with the caches grouped ahead: what the page costs beyond the statistics.
void PageCustomWholeHistoryFromOkGroupedAhead(benchmark::State& state)
{
    customFromOk(state, historyStart(), benchNow.date(), backOnOneDayGroupedAhead);
}
BENCHMARK(PageCustomWholeHistoryFromOkGroupedAhead)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

void PageCustomOneDayFromOk(benchmark::State& state)
{
    customFromOk(state, oneDay, oneDay);
}
BENCHMARK(PageCustomOneDayFromOk)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

void PageCustomOneDay(benchmark::State& state)
{
    customStep(state, oneDay, oneDay, renderFrame);
}
BENCHMARK(PageCustomOneDay)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

void PageCustomOneDayGroupedAhead(benchmark::State& state)
{
    customStep(state, oneDay, oneDay, renderFrame, backOnOneDayGroupedAhead);
}
BENCHMARK(PageCustomOneDayGroupedAhead)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

// The dialog alone: from the "Custom" chip to the dialog painted (it is cancelled untimed).
void PageCustomDialog(benchmark::State& state)
{
    QWidget* window = fixture->session->window();
    const DetailsPage page;
    ChipChoice* chips = page.chips;
    for (auto _ : state) {
        clickCustom(chips);
        paintDirty();

        state.PauseTiming();
        if (QDialog* dialog = rangeDialog(window))
            dialog->reject();
        settleAndPaint();
        state.ResumeTiming();
    }
}
BENCHMARK(PageCustomDialog)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

// A range chip as the application shows it: "30 Days" tapped on the page shown on one day,
// the day caches cold as after a load; what the tap made dirty is painted.
void PageRangeChip(benchmark::State& state)
{
    const DetailsPage page;
    ChipChoice* chips = page.chips;
    CardPaints paints(page.screen);
    for (auto _ : state) {
        state.PauseTiming();
        backOnOneDayAfterALoad(chips);
        const int averageBefore = paints.average.paints;
        const int totalBefore = paints.total.paints;
        state.ResumeTiming();

        clickThirtyDays(chips);
        paintDirty();

        state.PauseTiming();
        if (paints.average.paints == averageBefore || paints.total.paints == totalBefore)
            state.SkipWithError("the step left a changed card unpainted");
        state.ResumeTiming();
    }
}
BENCHMARK(PageRangeChip)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

// The floor of the dialog: the platform's own calendar in a plain window-modal dialog over
// the page, opened and painted (it is closed untimed). No dialog holding a calendar of the
// platform can open for less.
void BareCalendarDialog(benchmark::State& state)
{
    QWidget* window = fixture->session->window();
    const DetailsPage page;
    for (auto _ : state) {
        auto* dialog = new QDialog(window);
        dialog->setWindowModality(Qt::WindowModal);
        auto* column = new QVBoxLayout(dialog);
        column->addWidget(new QCalendarWidget(dialog));
        dialog->show();
        paintDirty();

        state.PauseTiming();
        delete dialog;
        settleAndPaint();
        state.ResumeTiming();
    }
}
BENCHMARK(BareCalendarDialog)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

// The floor of the step that opens the dialog: the page dimmed under the open range dialog,
// and the dialog, repainted whole as they stand.
void DialogAsItStands(benchmark::State& state)
{
    QWidget* window = fixture->session->window();
    const DetailsPage page;
    clickCustom(page.chips);
    settleAndPaint();
    QDialog* dialog = rangeDialog(window);
    if (!dialog || !dialog->isVisible() || !repaintsWhole(dialog))
        state.SkipWithError("the dialog did not open or paint");
    for (auto _ : state)
        repaintWhole(window); // the dialog is the window's child: it is made dirty too
    if (dialog)
        dialog->reject();
    settleAndPaint();
}
BENCHMARK(DialogAsItStands)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The floor of the page: the cards in sight of the whole history repainted as they stand, with
// nothing recomputed, laid out or shaped anew; what the step paints at the least.
void BarePageRepaint(benchmark::State& state)
{
    QWidget* window = fixture->session->window();
    const DetailsPage page;
    clickCustom(page.chips);
    chooseRange(window, historyStart(), benchNow.date());
    pressOk(window);
    settleAndPaint();
    PaintCounter averagePaints;
    page.screen->findChild<QWidget*>(QStringLiteral("nutritionAverageCard"))->installEventFilter(&averagePaints);
    const QList<SectionCard*> cards = page.screen->findChildren<SectionCard*>();
    for (auto _ : state) {
        for (SectionCard* card : cards)
            card->update();
        paintDirty();
    }
    if (averagePaints.paints < state.iterations())
        state.SkipWithError("the repaint left the cards unpainted");
}
BENCHMARK(BarePageRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5);

void showWholeHistory(QWidget* window, ChipChoice* chips)
{
    clickCustom(chips);
    chooseRange(window, historyStart(), benchNow.date());
    pressOk(window);
}

void showThirtyDays(QWidget*, ChipChoice* chips)
{
    clickThirtyDays(chips);
}

// The window with a range shown by `show`, repainted whole as it stands: rendered, or painted
// into its backing store.
void DetailsAsItStands(benchmark::State& state, void (*show)(QWidget* window, ChipChoice* chips),
                       void (*present)(QWidget* window))
{
    QWidget* window = fixture->session->window();
    const DetailsPage page;
    show(window, page.chips);
    settleAndPaint();
    if (present == repaintWhole && !repaintsWhole(window))
        state.SkipWithError("the repaint painted nothing");
    for (auto _ : state)
        present(window);
}
BENCHMARK_CAPTURE(DetailsAsItStands, Rendered, showWholeHistory, renderFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);
BENCHMARK_CAPTURE(DetailsAsItStands, Repainted, showWholeHistory, repaintWhole)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);
BENCHMARK_CAPTURE(DetailsAsItStands, ThirtyDaysRepainted, showThirtyDays, repaintWhole)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

// What the cards read of the state for the whole history, bare, after `reload` (untimed): each
// day's total, once, for the statistics and the calories bars.
void bareStatsWholeHistory(benchmark::State& state, void (*reload)())
{
    AppState& app = *fixture->state;
    const QString from = Day::key(historyStart());
    const QString to = Day::key(benchNow.date());
    for (auto _ : state) {
        state.PauseTiming();
        reload();
        settleAndPaint();
        state.ResumeTiming();

        const std::vector<const Nutrients*> days = app.loggedDayTotals(from, to);
        benchmark::DoNotOptimize(nutritionStats(days));
        benchmark::DoNotOptimize(calorieBars(days, from, to));
    }
}

// With the day caches cold as after a load, and grouped ahead as a little after it.
void BareStatsWholeHistory(benchmark::State& state)
{
    bareStatsWholeHistory(state, reloadCold);
}
BENCHMARK(BareStatsWholeHistory)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

void BareStatsWholeHistoryGroupedAhead(benchmark::State& state)
{
    bareStatsWholeHistory(state, reloadGroupedAhead);
}
BENCHMARK(BareStatsWholeHistoryGroupedAhead)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

void BareGroupByDay(benchmark::State& state)
{
    const AppState& app = *fixture->state;
    for (auto _ : state) {
        QHash<QString, SharedList<DiaryEntry>> byDay;
        for (const Shared<DiaryEntry>& e : app.entries)
            byDay[e->date].append(e);
        benchmark::DoNotOptimize(byDay);
    }
}
BENCHMARK(BareGroupByDay)->Unit(benchmark::kMillisecond)->Repetitions(5);

// One keystroke on the search page per iteration; `present` shows what it changed. The field
// shows every keystroke, so a step that did not paint the field painted nothing and would
// measure nothing; the result sections repaint only when the rows in sight change.
void searchKeystrokes(benchmark::State& state, const QString& stem, void (*present)(QWidget* window))
{
    auto* screen = new SearchScreen;
    fixture->session->navigator().push(screen);
    SearchField* field = screen->searchField();
    field->setText(stem);
    settleAndPaint();
    PaintCounter fieldPaints;
    PaintCounter sectionPaints;
    field->installEventFilter(&fieldPaints);
    for (int i = 0; i < 5; ++i)
        screen->section(SearchScreen::Section(i))->installEventFilter(&sectionPaints);
    for (auto _ : state) {
        if (field->text() == stem)
            field->insert(QStringLiteral("n"));
        else
            field->backspace();
        present(fixture->session->window());
    }
    state.counters["fieldPaints"] = benchmark::Counter(fieldPaints.paints, benchmark::Counter::kAvgIterations);
    state.counters["sectionPaints"] = benchmark::Counter(sectionPaints.paints, benchmark::Counter::kAvgIterations);
    if (fieldPaints.paints < state.iterations())
        state.SkipWithError("a keystroke left the field unpainted");
    screen->back();
    settleAndPaint();
}

// As the application shows it: what the keystroke made dirty is painted.
void PageSearchKeystroke(benchmark::State& state)
{
    searchKeystrokes(state, searchStem, [](QWidget*) { paintDirty(); });
}
BENCHMARK(PageSearchKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same with rows in sight replaced on every keystroke.
void PageSearchKeystrokeNewRows(benchmark::State& state)
{
    searchKeystrokes(state, newRowsStem, [](QWidget*) { paintDirty(); });
}
BENCHMARK(PageSearchKeystrokeNewRows)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The whole window rendered after each keystroke.
void PageSearchKeystrokeWholeWindow(benchmark::State& state)
{
    searchKeystrokes(state, searchStem, renderFrame);
}
BENCHMARK(PageSearchKeystrokeWholeWindow)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The search page with `stem` typed, repainted whole as it stands.
void SearchAsItStands(benchmark::State& state, const QString& stem, void (*present)(QWidget* window))
{
    auto* screen = new SearchScreen;
    fixture->session->navigator().push(screen);
    screen->searchField()->setText(stem);
    settleAndPaint();
    if (present == repaintWhole && !repaintsWhole(fixture->session->window()))
        state.SkipWithError("the repaint painted nothing");
    for (auto _ : state)
        present(fixture->session->window());
    screen->back();
    settleAndPaint();
}
BENCHMARK_CAPTURE(SearchAsItStands, Repainted, searchStem, repaintWhole)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(SearchAsItStands, NewRowsRepainted, newRowsStem, repaintWhole)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);
// The other window those keystrokes leave by turns: other rows, with longer texts.
BENCHMARK_CAPTURE(SearchAsItStands, NewRowsLongerRepainted, newRowsStem + QLatin1Char('n'), repaintWhole)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);
BENCHMARK_CAPTURE(SearchAsItStands, Rendered, searchStem, renderFrame)->Unit(benchmark::kMillisecond)->Repetitions(5);

void bareSearches(benchmark::State& state, const QString& stem)
{
    AppState& app = *fixture->state;
    RecipeFilter filter;
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        filter.query = longer ? stem + QLatin1Char('n') : stem;
        auto foods = app.searchFoods(filter.query, SearchScreen::foodLimit);
        auto recipes = filter.apply(app);
        benchmark::DoNotOptimize(foods);
        benchmark::DoNotOptimize(recipes);
    }
}

void BareFoodsAndRecipes(benchmark::State& state)
{
    bareSearches(state, searchStem);
}
BENCHMARK(BareFoodsAndRecipes)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BareNewRows(benchmark::State& state)
{
    bareSearches(state, newRowsStem);
}
BENCHMARK(BareNewRows)->Unit(benchmark::kMillisecond)->Repetitions(5);

// A step that leaves its window in one of two states by turns, against the mean of the two
// windows repainted as they stand. Prints nothing when any did not run.
void printAgainstFloors(const FastestRunReporter& reporter, const char* measured, const char* floor,
                        const char* otherFloor, const char* what)
{
    const double step = reporter.fastest(measured);
    const double one = reporter.fastest(floor);
    const double other = reporter.fastest(otherFloor);
    if (step <= 0 || one <= 0 || other <= 0)
        return;
    const double base = (one + other) / 2;
    std::printf("%s: %.2fx (%.2f ms vs %.2f ms)\n", what, step / base, step, base);
}

} // namespace

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    useAppFontsAndTheme(app);

    const int years = yearsAsked(app.arguments());
    HeavyUserSession session(QSize(1200, 900), benchNow, years);
    Fixture fx{.session = &session, .state = session.state.get(), .years = years};
    fixture = &fx;
    // The steps reload the state to time the page with the caches cold, as when it is opened
    // before the grouping ahead has ended; the steps after that grouping turn it on for their reload.
    fx.state->fillsDayCachesAhead = false;

    FastestRunReporter reporter;
    runBenchmarks(argc, argv, reporter);
    std::printf("\n");
    printRatio(reporter, "PageCustomWholeHistory", "BareGroupByDay",
               "Nutrition details, custom whole history / bare grouping by day");
    printRatio(reporter, "PageCustomWholeHistoryDirty", "BareGroupByDay",
               "  the same, dirty regions painted / bare grouping by day");
    printRatio(reporter, "PageCustomWholeHistoryFromOk", "BareGroupByDay",
               "  of which from OK to the painted page / bare grouping by day");
    printRatio(reporter, "PageCustomOneDayFromOk", "BareGroupByDay",
               "  from OK to the painted page for one day / bare grouping by day");
    printRatio(reporter, "PageCustomOneDay", "BareGroupByDay",
               "  the same step for one day (dialog, one day, a frame) / bare grouping by day");
    printRatio(reporter, "PageCustomDialog", "BareGroupByDay", "  the dialog built and painted / bare grouping by day");
    printRatio(reporter, "BareStatsWholeHistory", "BareGroupByDay",
               "  the statistics and calories bars of the whole history, bare / bare grouping by day");
    printRatio(reporter, "BareStatsWholeHistoryGroupedAhead", "BareGroupByDay",
               "  the same with the caches grouped ahead / bare grouping by day");
    printRatio(reporter, "BareCalendarDialog", "BareGroupByDay",
               "  floor: the platform's calendar in a plain dialog, opened and painted / bare grouping by day");
    printRatio(reporter, "BarePageRepaint", "BareGroupByDay",
               "  floor: the page in sight repainted as it stands / bare grouping by day");
    printRatio(reporter, "PageSearchKeystroke", "BareFoodsAndRecipes",
               "A search keystroke, dirty regions painted / bare searchFoods + RecipeFilter::apply");
    printRatio(reporter, "PageSearchKeystrokeWholeWindow", "BareFoodsAndRecipes",
               "A search keystroke, whole window rendered / bare searchFoods + RecipeFilter::apply");
    printRatio(reporter, "PageSearchKeystrokeNewRows", "BareNewRows",
               "A search keystroke replacing the rows in sight / bare searchFoods + RecipeFilter::apply");
    printFloorHeading();
    printAgainstFloor(reporter, "PageRangeChip", "DetailsAsItStands/ThirtyDaysRepainted",
                      "Nutrition details, \"30 Days\" from one day, dirty regions painted");
    printAgainstFloor(reporter, "PageCustomWholeHistory", "DetailsAsItStands/Rendered",
                      "Nutrition details, \"Custom\" over the whole history, window rendered");
    printAgainstFloor(reporter, "PageCustomWholeHistoryDirty", "DetailsAsItStands/Repainted",
                      "Nutrition details, \"Custom\" over the whole history, dirty regions painted");
    printAgainstFloor(reporter, "PageCustomWholeHistoryGroupedAhead", "DetailsAsItStands/Rendered",
                      "  the same, window rendered, caches grouped ahead");
    printAgainstFloor(reporter, "PageCustomWholeHistoryDirtyGroupedAhead", "DetailsAsItStands/Repainted",
                      "  the same, dirty regions painted, caches grouped ahead");
    printAgainstFloor(reporter, "PageCustomWholeHistoryFromOk", "DetailsAsItStands/Rendered",
                      "  of which from OK to the painted page");
    printAgainstFloor(reporter, "PageCustomWholeHistoryFromOkGroupedAhead", "DetailsAsItStands/Rendered",
                      "  the same, caches grouped ahead");
    printAgainstFloor(reporter, "PageCustomOneDayFromOk", "DetailsAsItStands/Rendered",
                      "  from OK to the painted page for one day");
    printAgainstFloor(reporter, "PageCustomOneDay", "DetailsAsItStands/Rendered",
                      "Nutrition details, \"Custom\" over one day, window rendered");
    printAgainstFloor(reporter, "PageCustomOneDayGroupedAhead", "DetailsAsItStands/Rendered",
                      "  the same, caches grouped ahead");
    printAgainstFloor(reporter, "PageCustomDialog", "DialogAsItStands",
                      "The range dialog opened and painted (floor: the page dimmed under it and the dialog)");
    printAgainstFloor(reporter, "BareCalendarDialog", "DialogAsItStands",
                      "  the platform's calendar in a plain dialog");
    printAgainstFloor(reporter, "PageCustomDialog", "DetailsAsItStands/Repainted",
                      "  the range dialog against the page alone repainted");
    printAgainstFloor(reporter, "PageSearchKeystroke", "SearchAsItStands/Repainted",
                      "A search keystroke, dirty regions painted");
    printAgainstFloors(reporter, "PageSearchKeystrokeNewRows", "SearchAsItStands/NewRowsRepainted",
                       "SearchAsItStands/NewRowsLongerRepainted",
                       "A search keystroke replacing the rows in sight (floor: both windows it leaves)");
    printAgainstFloor(reporter, "PageSearchKeystrokeNewRows", "SearchAsItStands/NewRowsRepainted",
                      "  the same against the shorter of the two windows alone");
    printAgainstFloor(reporter, "PageSearchKeystrokeWholeWindow", "SearchAsItStands/Rendered",
                      "A search keystroke, whole window rendered");
    fixture = nullptr;
    return 0;
}
