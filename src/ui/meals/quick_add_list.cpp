/*
 * Offers saved meals, recipes and foods as tiles that log to one meal of one day. quickAddLists()
 * picks the items out of the state, and build() turns each list that has any into a titled section
 * of tiles. A tap on a meal or recipe logs it at once and then calls close(); a tap on a food
 * opens the quantity sheet first, and this sheet goes only when that one reports an entry. The
 * menu of a meal tile changes the saved meals instead and leaves the sheet open.
 */
#include "ui/meals/quick_add_list.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/chart/macro_line.h"
#include "ui/common/control/menu_button.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/library_rows.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/resolved_items.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/common/sheet_dialog/confirm.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/recipe_image.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/foods/food_quantity_sheet.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int kRecipeImage = 48;
constexpr int kRecipeImageRadius = 8;
constexpr int kMealSubtitleLines = 3;

// Items with the quantity texts "50 g" and "1 cup" and the names Oats and Milk give "1 meal: 50 g
// Oats, 1 cup Milk". A meal without items gives just "1 meal: ".
QString mealItemsText(const SavedMeal& meal)
{
    QStringList items;
    // Both places are filled by one arg() call, so a "%2" inside the quantity text would stay as
    // it is and not be replaced by the name.
    for (const DiaryEntry& item : meal.items)
        items.append(QuickAddList::tr("%1 %2", "a quantity and what it is of").arg(item.quantityText(), item.name));
    return QuickAddList::tr("1 meal: %1").arg(items.join(QStringLiteral(", ")));
}

// One titled group of tiles.
QWidget* section(const QString& title, const QList<QWidget*>& tiles)
{
    // The box has no parent yet; it gets one when build() adds it to the column. The tiles
    // likewise become children of the box through its layout.
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("quickAddSection"));
    box->setAccessibleName(title);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* heading =
        textLabel(title, TdTextRole::titleMedium, {.objectName = QStringLiteral("quickAddSectionHeading")}, box);
    heading->setAccessibleName(title);
    column->addWidget(heading);
    column->addSpacing(4);
    for (QWidget* tile : tiles)
        column->addWidget(tile);
    return box;
}

} // namespace

// Looks at the lists after ids have been resolved. Favourites whose recipes or foods are all gone
// therefore count as nothing, and the user gets the empty state, not a bare heading.
bool QuickAddLists::empty() const
{
    return favouriteMeals.isEmpty() && favouriteRecipes.isEmpty() && favouriteFoods.isEmpty() && savedMeals.isEmpty() &&
           recentRecipes.isEmpty() && recentFoods.isEmpty();
}

QuickAddLists quickAddLists(const AppState& state)
{
    QuickAddLists lists;
    // A saved meal goes into exactly one of the two lists. Recipes and foods are not split like
    // this: one that is both a favourite and recent is put in both of its lists.
    for (const Shared<SavedMeal>& meal : state.meals)
        (meal->favourite ? lists.favouriteMeals : lists.savedMeals).append(meal);
    lists.favouriteRecipes = resolvedRecipes(state, state.favRecipes);
    lists.favouriteFoods = resolvedFoods(state, state.favFoods);
    // The cut is made on the ids, before they are resolved: with 12 recent ids, of which two among
    // the first eight are gone, six tiles appear and the ninth id does not move up. mid() copes
    // with fewer than eight.
    lists.recentRecipes = resolvedRecipes(state, state.recentRecipes.mid(0, QuickAddList::recentLimit));
    lists.recentFoods = resolvedFoods(state, state.recentFoods.mid(0, QuickAddList::recentLimit));
    return lists;
}

// meal_ is set before rebuild(), since build() reads it through title() for the heading.
QuickAddList::QuickAddList(MealType meal, const QString& day, QWidget* parent) : StateView(day, parent), meal_(meal)
{
    setObjectName(QStringLiteral("quickAddList"));
    rebuild();
}

QString QuickAddList::title() const
{
    return tr("Add to %1").arg(label(meal_));
}

QWidget* QuickAddList::build(AppState& state)
{
    // The lists live only for this call. The tiles' handlers keep their own shared pointers to the
    // items, so they do not depend on the lists or on the state still holding the item.
    const QuickAddLists lists = quickAddLists(state);
    const SugarAlcoholPolicy policy = state.profile.sugarAlcohol;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(16);
    column->addWidget(
        textLabel(title(), TdTextRole::titleLarge, {.wrap = true, .objectName = QStringLiteral("quickAddHeading")}));
    if (lists.empty()) {
        column->addWidget(new EmptyState(
            MaterialIcon::favorite, tr("No favourites yet"),
            tr("Tap the heart on a recipe or food, or save a meal with Create Meal. Recent items appear here "
               "automatically.")));
        return body;
    }
    // Generic because the lists differ in element type; `tile` is the function that makes a tile
    // from one item. An empty list returns before anything is added, so no heading stands alone.
    // The order of the calls below is the order of the sections on the sheet.
    auto addSection = [&](const QString& title, const auto& items, auto tile) {
        if (items.isEmpty())
            return;
        QList<QWidget*> tiles;
        for (const auto& item : items)
            tiles.append(tile(item));
        column->addWidget(section(title, tiles));
    };
    auto meals = [&](const Shared<SavedMeal>& m) { return mealTile(m, policy); };
    auto recipes = [&](const std::shared_ptr<const Recipe>& r) { return recipeTile(r, policy); };
    auto foods = [&](const std::shared_ptr<const Food>& f) { return foodTile(f); };
    addSection(tr("Favourite Meals"), lists.favouriteMeals, meals);
    addSection(tr("Favourite Recipes"), lists.favouriteRecipes, recipes);
    addSection(tr("Favourite Foods"), lists.favouriteFoods, foods);
    addSection(tr("Saved Meals"), lists.savedMeals, meals);
    addSection(tr("Recent Recipes"), lists.recentRecipes, recipes);
    addSection(tr("Recent Foods"), lists.recentFoods, foods);
    return body;
}

QWidget* QuickAddList::mealTile(const Shared<SavedMeal>& meal, SugarAlcoholPolicy policy)
{
    auto* tile = new ListRow(meal->name, mealItemsText(*meal));
    tile->setObjectName(QStringLiteral("mealTile:") + meal->id);
    tile->setSubtitleLines(kMealSubtitleLines);
    // The filled heart marks a favourite. Its colour is passed as a function, so it can be read
    // afresh when the theme changes.
    if (meal->favourite)
        tile->setLeadingIcon(MaterialIcon::favoriteFilled, [] { return TdTheme::colors().primary; });
    else
        tile->setLeadingIcon(MaterialIcon::restaurantMenu);
    tile->setDetail(new MacroLine(meal->nutrients(), policy));

    // Queued: either choice rebuilds the list that holds this button.
    auto* options = new MenuButton(MaterialIcon::moreVert, tr("Meal options"), [this, meal](QMenu& menu) {
        // Both actions name this list as their receiver, so a queued choice is dropped if the list
        // is destroyed before it is delivered.
        menu.addAction(
            meal->favourite ? tr("Remove from favourites") : tr("Add to favourites"), this,
            [meal] { StateAccess::appRead().toggleMealFavourite(meal); }, Qt::QueuedConnection);
        menu.addAction(
            tr("Delete meal"), this, [this, meal] { confirmDelete(meal); }, Qt::QueuedConnection);
    });
    options->setObjectName(QStringLiteral("mealOptions:") + meal->id);
    options->setAccessibleName(tr("Meal options: %1").arg(meal->name));
    exposeInLeaf(options);
    tile->setTrailing(options);

    QObject::connect(tile, &ListRow::tapped, this, [this, meal] {
        // Logging comes before close(), which dismisses the sheet this list sits in.
        StateAccess::appRead().logMeal(*meal, meal_, date());
        close(tr("Added %1 to %2.").arg(meal->name, label(meal_)));
    });
    return tile;
}

QWidget* QuickAddList::recipeTile(const std::shared_ptr<const Recipe>& recipe, SugarAlcoholPolicy policy)
{
    auto* tile = new ListRow(recipe->name, tr("1 serving = %1").arg(recipe->servingSize()));
    tile->setObjectName(QStringLiteral("recipeTile:") + recipe->id);
    tile->setLeading(new RecipeImage(*recipe, kRecipeImage, kRecipeImage, kRecipeImageRadius));
    tile->setDetail(new MacroLine(recipe->nutrients, policy));
    QObject::connect(tile, &ListRow::tapped, this, [this, recipe] {
        // The 1 goes with the "1 serving" in the tile's subtitle and in the message below; the
        // three have to change together.
        StateAccess::appRead().logRecipe(*recipe, meal_, date(), 1);
        close(tr("Added 1 serving to %1.").arg(label(meal_)));
    });
    return tile;
}

QWidget* QuickAddList::foodTile(const std::shared_ptr<const Food>& food)
{
    auto* tile = new ListRow(food->name, foodBasisLine(*food));
    tile->setObjectName(QStringLiteral("foodTile:") + food->id);
    tile->setLeadingIcon(MaterialIcon::restaurant);
    QObject::connect(tile, &ListRow::tapped, this, [this, food] {
        // This sheet may be gone by the time the quantity sheet answers; the pointer is then null
        // and nothing is dismissed. If no entry was made, the sheet stays open for another pick.
        QPointer<BottomSheet> own = BottomSheet::of(this);
        // The quantity sheet logs and says so itself; once it has, this sheet goes too.
        showFoodQuantitySheet(this, *food, date(), meal_, false, [own](const DiaryResult& entry) {
            if (entry && own)
                own->dismiss();
        });
    });
    return tile;
}

void QuickAddList::confirmDelete(const Shared<SavedMeal>& meal)
{
    // The answer captures the meal but not this list, so it still works if the list has been
    // rebuilt or closed while the question was open. Any answer but yes changes nothing.
    confirm(this, tr("Delete"), tr("This removes the saved meal, not anything you already logged."),
            tr("Delete \"%1\"?").arg(meal->name), {.destructive = true}, [meal](bool yes) {
                if (yes)
                    StateAccess::appRead().deleteMeal(meal);
            });
}

void QuickAddList::close(const QString& message)
{
    // The window is looked up before the sheet is dismissed, while the list can still find it. The
    // message goes to the sheet's parent, since on the sheet it would vanish with it; outside a
    // sheet the list's own window takes it. The guarded pointer covers a window destroyed in
    // between.
    QPointer<QWidget> window = BottomSheet::of(this) ? BottomSheet::of(this)->parentWidget() : this->window();
    if (BottomSheet* sheet = BottomSheet::of(this))
        sheet->dismiss();
    if (window)
        toast(window, message);
}
