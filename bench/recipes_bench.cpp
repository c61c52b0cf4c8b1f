// The Recipes tab over a large library, offscreen at 1200 × 800: the 150 built-in recipes
// and 2,000 own ones (support/own_recipes), every one with a 1200 × 800 JPEG picture.
// Side by side with their baselines:
//  - RecipeFilter::apply for five typical filters against a bare substring scan of every
//    recipe's search text, once per filter;
//  - one keystroke in the search field until the grid is painted, against painting the
//    unchanged grid, with 150 and with 2,150 recipes;
//  - scrolling one screen down and painting, the pictures seen before, against the same
//    tiles as placeholders (recipes without pictures).
// At the end: the ratios with their milliseconds, and the peak resident memory after
// scrolling through all 2,150 tiles.
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "domain/models/recipe.h"
#include "ui/common/control/search_field.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/state_access.h"
#include "ui/recipes/recipe_filter.h"
#include "ui/recipes/recipe_grid.h"
#include "ui/recipes/recipes_screen.h"

#include "support/fastest_run_reporter.h"
#include "support/own_recipes.h"
#include "support/page_bench.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

const QStringList pictures{QStringLiteral("dish_1.jpg"), QStringLiteral("dish_2.jpg"), QStringLiteral("dish_3.jpg"),
                           QStringLiteral("dish_4.jpg"), QStringLiteral("dish_5.jpg")};

enum class LibraryKind { builtInOnly, full, fullWithoutPictures };

struct Library {
    LibraryKind kind;
    QTemporaryDir folder;
    std::unique_ptr<AppState> state;
    std::unique_ptr<PageBenchWindow> window;
    RecipesScreen* screen = nullptr;
};

std::shared_ptr<const Catalog> loaded;
std::unique_ptr<Library> current;

// The shipped catalog, its recipes given pictures or not.
std::shared_ptr<const Catalog> catalogWith(bool withPictures)
{
    QList<Catalog::RecipePtr> recipes;
    int i = 0;
    for (const Catalog::RecipePtr& shipped : loaded->recipes()) {
        auto recipe = std::make_shared<Recipe>(*shipped);
        recipe->imageName.reset();
        if (withPictures)
            recipe->imageName = pictures[i++ % pictures.size()];
        recipes.append(std::move(recipe));
    }
    return std::make_shared<const Catalog>(recipes, loaded->foods(), loaded->builderFoods(), loaded->pantry(),
                                           loaded->source(), loaded->accessed());
}

void dropLibrary()
{
    if (!current)
        return;
    current->window.reset();
    settleAndPaint();
    current->state->dispose();
    AppScope::install(nullptr);
    current.reset();
}

// The library of that kind in its window, built on first use (one at a time).
Library& use(LibraryKind kind)
{
    if (current && current->kind == kind)
        return *current;
    dropLibrary();
    current = std::make_unique<Library>();
    current->kind = kind;
    const bool withPictures = kind != LibraryKind::fullWithoutPictures;
    const auto catalog = catalogWith(withPictures);
    current->state = std::make_unique<AppState>(catalog, *FileStore::openAt(current->folder.path()));
    current->state->load();
    AppScope::install(current->state.get());
    if (kind != LibraryKind::builtInOnly) {
        QList<std::shared_ptr<const Recipe>> builtIn(catalog->recipes().begin(), catalog->recipes().end());
        for (auto& recipe : makeOwnRecipes(builtIn, 2000, withPictures ? pictures : QStringList()))
            current->state->saveCustomRecipe(std::move(recipe));
    }
    current->window = std::make_unique<PageBenchWindow>(QSize(1200, 800));
    current->screen = new RecipesScreen;
    current->window->navigator->push(current->screen);
    renderFrame(current->window->window.get());
    return *current;
}

void sendKey(QWidget* to, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

// The five typical filters: one word, two words, a category, a limit, "Match my diet".
QList<RecipeFilter> typicalFilters()
{
    QList<RecipeFilter> filters(5);
    filters[0].query = QStringLiteral("chicken");
    filters[1].query = QStringLiteral("chicken garlic");
    filters[2].category = QStringLiteral("Dinner");
    filters[3].maxNetCarbs = 10;
    filters[4].matchDiet = true;
    return filters;
}

void FilterApplyTypical(benchmark::State& state)
{
    AppState& app = *use(LibraryKind::full).state;
    const QList<RecipeFilter> filters = typicalFilters();
    qsizetype shown = 0;
    for (auto _ : state) {
        shown = 0;
        for (const RecipeFilter& filter : filters)
            shown += filter.apply(app).size();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown"] = double(shown);
}
BENCHMARK(FilterApplyTypical)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BareScanOfEverySearchText(benchmark::State& state)
{
    AppState& app = *use(LibraryKind::full).state;
    const QString word = QStringLiteral("chicken");
    const int filters = int(typicalFilters().size());
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < filters; ++i)
            for (const auto& recipe : app.recipes())
                found += recipe->searchText().contains(word) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["recipes"] = double(app.recipes().size());
}
BENCHMARK(BareScanOfEverySearchText)->Unit(benchmark::kMillisecond)->Repetitions(5);

// "c" typed into the empty field, until the grid is painted.
void keystroke(benchmark::State& state, LibraryKind kind)
{
    Library& library = use(kind);
    QWidget* window = library.window->window.get();
    SearchField* field = library.screen->searchField();
    for (auto _ : state) {
        state.PauseTiming();
        field->clear();
        renderFrame(window);
        state.ResumeTiming();
        sendKey(field, Qt::Key_C, QStringLiteral("c"));
        renderFrame(window);
    }
    if (field->text() != QLatin1String("c"))
        state.SkipWithError("the field did not take the keystroke");
    state.counters["shown"] = double(library.screen->grid()->recipes().size());
}

void repaintUnchanged(benchmark::State& state, LibraryKind kind)
{
    Library& library = use(kind);
    QWidget* window = library.window->window.get();
    library.screen->searchField()->clear();
    renderFrame(window);
    for (auto _ : state)
        renderFrame(window);
}

void KeystrokeWith150(benchmark::State& state)
{
    keystroke(state, LibraryKind::builtInOnly);
}
void RepaintUnchangedWith150(benchmark::State& state)
{
    repaintUnchanged(state, LibraryKind::builtInOnly);
}
void KeystrokeWith2150(benchmark::State& state)
{
    keystroke(state, LibraryKind::full);
}
void RepaintUnchangedWith2150(benchmark::State& state)
{
    repaintUnchanged(state, LibraryKind::full);
}

// One screen down from the top and painted; the tiles below were seen once before.
void scrollOneScreen(benchmark::State& state, LibraryKind kind)
{
    Library& library = use(kind);
    QWidget* window = library.window->window.get();
    library.screen->searchField()->clear();
    QScrollBar* bar = library.screen->grid()->verticalScrollBar();
    const int screen = library.screen->grid()->viewport()->height();
    bar->setValue(screen);
    renderFrame(window);
    for (auto _ : state) {
        state.PauseTiming();
        bar->setValue(0);
        renderFrame(window);
        state.ResumeTiming();
        bar->setValue(screen);
        renderFrame(window);
    }
}

void ScrollWithPicturesSeen(benchmark::State& state)
{
    scrollOneScreen(state, LibraryKind::full);
}
void ScrollWithPlaceholders(benchmark::State& state)
{
    scrollOneScreen(state, LibraryKind::fullWithoutPictures);
}

// Grouped by library, so that each is built once.
BENCHMARK(KeystrokeWith2150)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(RepaintUnchangedWith2150)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(ScrollWithPicturesSeen)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(ScrollWithPlaceholders)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(KeystrokeWith150)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(RepaintUnchangedWith150)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Every tile of the full library scrolled into view and painted; the peak resident set in MiB.
double peakMiBAfterScrollingThroughAll()
{
    Library& library = use(LibraryKind::full);
    QWidget* window = library.window->window.get();
    library.screen->searchField()->clear();
    renderFrame(window);
    QScrollBar* bar = library.screen->grid()->verticalScrollBar();
    for (int top = 0; top <= bar->maximum(); top += library.screen->grid()->viewport()->height()) {
        bar->setValue(top);
        renderFrame(window);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    useAppFontsAndTheme(app);
    loaded = std::make_shared<const Catalog>(Catalog::load());
    std::printf("built-in recipes: %lld, own recipes: 2000\n", qlonglong(loaded->recipes().size()));

    FastestRunReporter reporter;
    runBenchmarks(argc, argv, reporter);

    std::printf("\n");
    printRatio(reporter, "FilterApplyTypical", "BareScanOfEverySearchText",
               "filter apply, five typical filters / bare scan (aim 3x)");
    printRatio(reporter, "KeystrokeWith150", "RepaintUnchangedWith150",
               "keystroke to painted grid / repaint, 150 recipes (aim 2x)");
    printRatio(reporter, "KeystrokeWith2150", "RepaintUnchangedWith2150",
               "keystroke to painted grid / repaint, 2,150 recipes (aim 2x)");
    printRatio(reporter, "ScrollWithPicturesSeen", "ScrollWithPlaceholders",
               "one screen down, pictures seen / placeholders (aim 1.5x)");
    printFloorHeading();
    printAgainstFloor(reporter, "KeystrokeWith150", "RepaintUnchangedWith150", "A keystroke, 150 recipes");
    printAgainstFloor(reporter, "KeystrokeWith2150", "RepaintUnchangedWith2150", "A keystroke, 2,150 recipes");
    printAgainstFloor(reporter, "ScrollWithPicturesSeen", "RepaintUnchangedWith2150",
                      "One screen down, pictures seen, 2,150 recipes");
    std::printf("peak resident memory after scrolling through all 2,150 tiles: %.0f MiB\n",
                peakMiBAfterScrollingThroughAll());

    dropLibrary();
    loaded.reset();
    return 0;
}
