// The food search page over a heavy user (the full catalog and 200 own foods), offscreen:
// "chicken breast" typed into the real page one character at a time, each keystroke timed
// until the list is rebuilt and painted, side by side with the bare searchFoods of the same
// 14 prefixes; and "My Foods" listing all 200 own foods for a one-word query, typed and
// painted, against the bare lookup of that tab and against the same field typed alone (what
// a keystroke costs the line edit itself); and the floor under both: the page repainted whole
// as it stands after the typing. Prints the ratios and the milliseconds per keystroke at its end.
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/search_field.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/state_access.h"
#include "ui/foods/food_search_list.h"
#include "ui/foods/food_search_results.h"
#include "ui/foods/food_search_screen.h"

#include "support/fastest_run_reporter.h"
#include "support/heavy_user_session.h"
#include "support/page_bench.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const QString typed = QStringLiteral("chicken breast");
const QString ownWord = QStringLiteral("my"); // every own food of the heavy user is "My <kind> no. <n>"

struct Fixture {
    const AppState* state = nullptr;
    FoodSearchScreen* screen = nullptr;
};
Fixture* fixture = nullptr;

void clearField(QLineEdit* field)
{
    field->selectAll();
    sendKey(field, Qt::Key_Backspace);
    settleAndPaint();
}

void clearField()
{
    clearField(fixture->screen->searchField());
}

// One keystroke per character, each until the list is rebuilt and painted.
void typeAndPaint(benchmark::State& state, const QString& text, QLineEdit* field)
{
    for (const QChar c : text) {
        sendKey(field, c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key(c.toUpper().unicode()), QString(c));
        settleAndPaint();
    }
    if (field->text() != text)
        state.SkipWithError("the field did not take the keystrokes");
}

void typeAndPaint(benchmark::State& state, const QString& text)
{
    typeAndPaint(state, text, fixture->screen->searchField());
}

void showTab(FoodSearchTab tab)
{
    fixture->screen->tabChips()->chip(int(tab))->click();
    settleAndPaint();
}

void PageTypingChickenBreast(benchmark::State& state)
{
    showTab(FoodSearchTab::all);
    for (auto _ : state) {
        state.PauseTiming();
        clearField();
        state.ResumeTiming();
        typeAndPaint(state, typed);
    }
    state.counters["rows"] = fixture->screen->list()->count();
}
BENCHMARK(PageTypingChickenBreast)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BareSearchOfTheSamePrefixes(benchmark::State& state)
{
    const AppState& app = *fixture->state;
    for (auto _ : state) {
        for (int length = 1; length <= typed.size(); ++length) {
            auto found = app.searchFoods(typed.left(length));
            benchmark::DoNotOptimize(found);
        }
    }
}
BENCHMARK(BareSearchOfTheSamePrefixes)->Unit(benchmark::kMillisecond)->Repetitions(5);

void PageMyFoodsOneWord(benchmark::State& state)
{
    showTab(FoodSearchTab::myFoods);
    for (auto _ : state) {
        state.PauseTiming();
        clearField();
        state.ResumeTiming();
        typeAndPaint(state, ownWord);
    }
    state.counters["rows"] = fixture->screen->list()->count();
    showTab(FoodSearchTab::all);
}
BENCHMARK(PageMyFoodsOneWord)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The floor under a keystroke: the same field, as wide, alone in a window, typed and painted
// with nothing listening to it.
void FieldAloneOneWord(benchmark::State& state)
{
    QWidget window;
    window.resize(fixture->screen->window()->size());
    auto* field = new SearchField(fixture->screen->searchField()->placeholderText(), &window);
    field->setGeometry(fixture->screen->searchField()->geometry());
    window.show();
    field->setFocus();
    settleAndPaint();
    for (auto _ : state) {
        state.PauseTiming();
        clearField(field);
        state.ResumeTiming();
        typeAndPaint(state, ownWord, field);
    }
}
BENCHMARK(FieldAloneOneWord)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The floor: the window with the page as the typing leaves it, repainted whole as it stands.
void RepaintAfterTyping(benchmark::State& state, FoodSearchTab tab, const QString& text)
{
    showTab(tab);
    clearField();
    typeAndPaint(state, text);
    QWidget* window = fixture->screen->window();
    if (!repaintsWhole(window))
        state.SkipWithError("the repaint painted nothing");
    for (auto _ : state)
        repaintWhole(window);
    showTab(FoodSearchTab::all);
}
BENCHMARK_CAPTURE(RepaintAfterTyping, ChickenBreast, FoodSearchTab::all, typed)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);
BENCHMARK_CAPTURE(RepaintAfterTyping, MyFoodsOneWord, FoodSearchTab::myFoods, ownWord)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

void BareMyFoodsLookup(benchmark::State& state)
{
    const AppState& app = *fixture->state;
    for (auto _ : state) {
        for (int length = 1; length <= ownWord.size(); ++length) {
            auto found = foodSearchResults(app, FoodSearchTab::myFoods, ownWord.left(length));
            benchmark::DoNotOptimize(found);
        }
    }
}
BENCHMARK(BareMyFoodsLookup)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    useAppFontsAndTheme(app);

    HeavyUserSession session(QSize(1200, 820), QDateTime(QDate(2025, 3, 5), QTime(12, 30)));
    Fixture fx{.state = session.state.get()};
    fixture = &fx;
    std::printf("catalog foods: %lld, own foods: %lld\n", qlonglong(session.catalog->foods().size()),
                qlonglong(fx.state->customFoods.size()));
    fx.screen = new FoodSearchScreen(MealType::lunch, fx.state->today(), false);
    session.navigator().push(fx.screen);
    settleAndPaint();

    FastestRunReporter reporter;
    runBenchmarks(argc, argv, reporter);
    std::printf("\n");
    printRatio(reporter, "PageTypingChickenBreast", "BareSearchOfTheSamePrefixes",
               "\"chicken breast\" on All, page / bare", int(typed.size()));
    printRatio(reporter, "PageMyFoodsOneWord", "BareMyFoodsLookup", "\"my\" on My Foods (all own foods), page / bare",
               int(ownWord.size()));
    printRatio(reporter, "PageMyFoodsOneWord", "FieldAloneOneWord",
               "\"my\" on My Foods, page / the same field typed alone", int(ownWord.size()));
    printRatio(reporter, "FieldAloneOneWord", "BareMyFoodsLookup", "\"my\" into the field alone / bare",
               int(ownWord.size()));
    printFloorHeading();
    printAgainstFloor(reporter, "PageTypingChickenBreast", "RepaintAfterTyping/ChickenBreast",
                      "A keystroke of \"chicken breast\" on All", int(typed.size()));
    printAgainstFloor(reporter, "PageMyFoodsOneWord", "RepaintAfterTyping/MyFoodsOneWord",
                      "A keystroke of \"my\" on My Foods", int(ownWord.size()));
    fixture = nullptr;
    return 0;
}
