// Two screens of the More tab over a heavy user (the full catalog, five years of diary),
// offscreen, each until the page is rebuilt and painted, side by side with the bare work
// underneath:
// - the nutrition details opened on a custom range of the whole five years, with the day
//   caches cold as after a load, against one bare pass grouping the diary by day; beside it
//   its split: from "OK" to the painted page, and the same step for a range of one day;
// - a keystroke on the search page (five result lists rebuilt), against the bare food
//   search and recipe filter it runs.
// Prints the ratios and the milliseconds at its end.
#include "core/units.h"
#include "data/app_state/app_state.h"
#include "domain/models/diary_entry.h"
#include "ui/common/chip_choice.h"
#include "ui/common/navigator.h"
#include "ui/common/search_field.h"
#include "ui/more/nutrition_details_screen.h"
#include "ui/more/search_screen.h"
#include "ui/recipes/recipe_filter.h"

#include "support/fastest_run_reporter.h"
#include "support/heavy_user_session.h"
#include "support/page_bench.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const QDateTime benchNow(QDate(2025, 3, 5), QTime(12, 30));
const QString searchStem = QStringLiteral("chicke"); // a keystroke adds or removes the "n"

struct Fixture {
    HeavyUserSession* session = nullptr;
    AppState* state = nullptr;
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

// Answers the open range dialog with the five years that end today.
void pickFiveYears(QWidget* window)
{
    const QDate last = benchNow.date();
    chooseRange(window, last.addYears(-5).addDays(1), last);
    pressOk(window);
}

// The page shown on one day, with every day's cache gone as after a fresh load.
void backOnOneDayAfterALoad(ChipChoice* chips)
{
    chips->chip(int(NutritionDetailsScreen::Period::today))->click();
    fixture->state->reload();
    settleAndPaint();
}

// The nutrition details pushed and painted for the life of a benchmark.
struct DetailsPage {
    DetailsPage()
    {
        fixture->session->navigator().push(screen);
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

void PageCustomFiveYears(benchmark::State& state)
{
    QWidget* window = fixture->session->window();
    const DetailsPage page;
    ChipChoice* chips = page.chips;
    for (auto _ : state) {
        state.PauseTiming();
        backOnOneDayAfterALoad(chips);
        state.ResumeTiming();

        clickCustom(chips);
        pickFiveYears(window);
        renderFrame(window);
    }
}
BENCHMARK(PageCustomFiveYears)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

// The split of the step above: the part that grows with the range (from "OK" to the painted
// page), and the part that does not (the same step for a range of one day: the dialog, the
// statistics of one day and a frame of the page).
void PageCustomFiveYearsFromOk(benchmark::State& state)
{
    QWidget* window = fixture->session->window();
    const DetailsPage page;
    ChipChoice* chips = page.chips;
    const QDate last = benchNow.date();
    for (auto _ : state) {
        state.PauseTiming();
        backOnOneDayAfterALoad(chips);
        clickCustom(chips);
        chooseRange(window, last.addYears(-5).addDays(1), last);
        state.ResumeTiming();

        pressOk(window);
        renderFrame(window);
    }
}
BENCHMARK(PageCustomFiveYearsFromOk)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

void PageCustomOneDay(benchmark::State& state)
{
    QWidget* window = fixture->session->window();
    const DetailsPage page;
    ChipChoice* chips = page.chips;
    const QDate day = benchNow.date().addDays(-1); // not today, so the cards change as for the five years
    for (auto _ : state) {
        state.PauseTiming();
        backOnOneDayAfterALoad(chips);
        state.ResumeTiming();

        clickCustom(chips);
        chooseRange(window, day, day);
        pressOk(window);
        renderFrame(window);
    }
}
BENCHMARK(PageCustomOneDay)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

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

void PageSearchKeystroke(benchmark::State& state)
{
    auto* screen = new SearchScreen;
    fixture->session->navigator().push(screen);
    SearchField* field = screen->searchField();
    field->setText(searchStem);
    settleAndPaint();
    for (auto _ : state) {
        if (field->text() == searchStem)
            field->insert(QStringLiteral("n"));
        else
            field->backspace();
        renderFrame(fixture->session->window());
    }
    screen->back();
    settleAndPaint();
}
BENCHMARK(PageSearchKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BareFoodsAndRecipes(benchmark::State& state)
{
    AppState& app = *fixture->state;
    RecipeFilter filter;
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        filter.query = longer ? searchStem + QLatin1Char('n') : searchStem;
        auto foods = app.searchFoods(filter.query, SearchScreen::foodLimit);
        auto recipes = filter.apply(app);
        benchmark::DoNotOptimize(foods);
        benchmark::DoNotOptimize(recipes);
    }
}
BENCHMARK(BareFoodsAndRecipes)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    useAppFontsAndTheme(app);

    HeavyUserSession session(QSize(1200, 900), benchNow);
    Fixture fx{.session = &session, .state = session.state.get()};
    fixture = &fx;

    FastestRunReporter reporter;
    runBenchmarks(argc, argv, reporter);
    std::printf("\n");
    printRatio(reporter, "PageCustomFiveYears", "BareGroupByDay",
               "Nutrition details, custom five years / bare grouping by day");
    printRatio(reporter, "PageCustomFiveYearsFromOk", "BareGroupByDay",
               "  of which from OK to the painted page / bare grouping by day");
    printRatio(reporter, "PageCustomOneDay", "BareGroupByDay",
               "  the same step for one day (dialog, one day, a frame) / bare grouping by day");
    printRatio(reporter, "PageSearchKeystroke", "BareFoodsAndRecipes",
               "A search keystroke / bare searchFoods + RecipeFilter::apply");
    fixture = nullptr;
    return 0;
}
