/*
 * Fills one page with either the favourites or the recent items, in four sections: recipes, foods,
 * meals and exercises. The constructor notes the kind and calls rebuild(), and build() then reads
 * the lists from the app state, turns each item into a row and gives the rows to addSection(),
 * which shows a hint in place of an empty list. Rows act through the navigator, the quantity sheet
 * or the app state. Whatever depends on the time of day is worked out again at the tap, because
 * the page may have been open for hours.
 */
#include "ui/favourites/favourites_list.h"

#include "data/app_state/app_state.h"
#include "ui/common/list_card/library_rows.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/resolved_items.h"
#include "ui/common/list_card/section_header.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/exercise/exercise_form.h"
#include "ui/favourites/default_meal.h"
#include "ui/foods/food_quantity_sheet.h"
#include "ui/recipes/recipe_detail_screen.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Adds the section's header, then its rows or, with none, the hint.
void addSection(QVBoxLayout* column, const QString& title, const QList<QWidget*>& rows, const QString& hint)
{
    column->addWidget(new SectionHeader(title));
    if (rows.isEmpty()) {
        QLabel* label =
            textLabel(hint, TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("favouritesHint")});
        TdTheme::setTextTone(label, TdTextTone::muted);
        column->addWidget(label);
        return;
    }
    for (QWidget* row : rows)
        column->addWidget(row);
}

// Makes one row for each item, in the order of the list. An empty list gives no rows, which is
// what makes addSection() show its hint.
template <class T, class Tile>
QList<QWidget*> tiles(const QList<T>& items, Tile tile)
{
    QList<QWidget*> out;
    for (const T& item : items)
        out.append(tile(item));
    return out;
}

} // namespace

FavouritesList::FavouritesList(Kind kind, QWidget* parent) : StateView({}, parent), kind_(kind)
{
    setObjectName(kind == Kind::favourites ? QStringLiteral("favouritesPage") : QStringLiteral("recentPage"));
    // Called here and not left to the base class, since build() needs kind_, which is set only
    // after the base is constructed.
    rebuild();
}

QWidget* FavouritesList::build(AppState& state)
{
    const SugarAlcoholPolicy policy = state.profile.sugarAlcohol;
    // Serves only for the wording of the buttons; what a tap does is decided when it happens.
    const MealType meal = defaultMealAt(state.now().time());
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // These capture by reference, which is fine as they are used up before build() returns. The
    // handlers connected to rows live longer and so hold their items by value.
    auto recipe = [&](const std::shared_ptr<const Recipe>& r) { return recipeTile(r, policy); };
    auto food = [&](const std::shared_ptr<const Food>& f) { return foodTile(f); };
    auto exercise = [&](const QString& name) { return exerciseTile(name); };

    if (kind_ == Kind::favourites) {
        SharedList<SavedMeal> favouriteMeals;
        // Saved meals have no list of favourites of their own; each carries a flag, so they are
        // filtered here and keep their stored order.
        std::copy_if(state.meals.cbegin(), state.meals.cend(), std::back_inserter(favouriteMeals),
                     [](const Shared<SavedMeal>& m) { return m->favourite; });
        const QString addLabel = tr("Add to %1").arg(label(meal));
        auto favouriteMeal = [&](const Shared<SavedMeal>& saved) -> QWidget* {
            ListRow* row = savedMealRow(*saved, policy);
            auto* add = new QPushButton(addLabel);
            add->setObjectName(QStringLiteral("addMeal:") + saved->id);
            add->setAccessibleName(tr("Add to %1: %2").arg(label(meal), saved->name)); // one for each meal
            TdTheme::setComponent(add, TdComponent::textButton);
            connect(add, &QPushButton::clicked, this, [this, saved] {
                AppState& app = StateAccess::appRead();
                // Asked again at the tap: a button built at 9:50 says breakfast, but tapped at
                // 10:05 it logs to lunch, and the message names the meal really used.
                const MealType target = defaultMealAt(app.now().time());
                app.logMeal(*saved, target, app.today());
                toast(window(), tr("Added to %1.").arg(label(target)));
            });
            row->setTrailing(add);
            return row;
        };
        addSection(column, tr("Recipes"), tiles(resolvedRecipes(state, state.favRecipes), recipe),
                   tr("Tap the heart on a recipe to add it here."));
        addSection(column, tr("Foods"), tiles(resolvedFoods(state, state.favFoods), food),
                   tr("Tap the heart next to a food in search."));
        addSection(column, tr("Meals"), tiles(favouriteMeals, favouriteMeal),
                   tr("Save a meal with Create Meal and mark it as a favourite."));
        addSection(column, tr("Exercises"), tiles(state.favExercises, exercise),
                   tr("Tap the heart when adding an exercise."));
    } else {
        // Walks the meals from the back, so the last one saved comes first: A, B, C gives C, B, A.
        // The min() keeps the end iterator within the list when there are fewer meals than the
        // limit.
        SharedList<SavedMeal> lastSaved(
            state.meals.crbegin(), state.meals.crbegin() + std::min<qsizetype>(recentOtherLimit, state.meals.size()));
        auto recentMeal = [&](const Shared<SavedMeal>& saved) -> QWidget* { return savedMealRow(*saved, policy); };
        addSection(column, tr("Recent Recipes"),
                   tiles(resolvedRecipes(state, state.recentRecipes.mid(0, recentItemLimit)), recipe),
                   tr("Recipes you log appear here."));
        addSection(column, tr("Recent Foods"),
                   tiles(resolvedFoods(state, state.recentFoods.mid(0, recentItemLimit)), food),
                   tr("Foods you log appear here."));
        addSection(column, tr("Recent Meals"), tiles(lastSaved, recentMeal), tr("Meals you create appear here."));
        addSection(column, tr("Recent Exercises"), tiles(state.recentExercises.mid(0, recentOtherLimit), exercise),
                   tr("Exercises you log appear here."));
    }
    return body;
}

QWidget* FavouritesList::recipeTile(const std::shared_ptr<const Recipe>& recipe, SugarAlcoholPolicy policy)
{
    ListRow* row = recipeRow(*recipe, policy);
    // The handler holds the shared pointer, so the recipe stays alive for as long as its row can
    // be tapped.
    connect(row, &ListRow::tapped, this, [this, recipe] { Navigator::of(this)->push(new RecipeDetailScreen(recipe)); });
    return row;
}

QWidget* FavouritesList::foodTile(const std::shared_ptr<const Food>& food)
{
    ListRow* row = foodRow(*food, foodBasisLine(*food));
    connect(row, &ListRow::tapped, this, [this, food] {
        // The day and the meal are read at the tap, so a page left open past midnight adds the
        // food to the new day.
        AppState& app = StateAccess::appRead();
        showFoodQuantitySheet(this, *food, app.today(), defaultMealAt(app.now().time()));
    });
    return row;
}

QWidget* FavouritesList::exerciseTile(const QString& name)
{
    ListRow* row = exerciseRow(name);
    connect(row, &ListRow::tapped, this,
            [this] { Navigator::of(this)->push(new ExerciseForm(StateAccess::appRead().today())); });
    return row;
}
