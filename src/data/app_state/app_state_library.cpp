// The recipe library (built-in and own recipes, hiding, favourites, ratings, notes,
// logging), the shopping list, the meal plan and the pantry.
#include "data/app_state/app_state.h"
#include "data/app_state/document_names.h"

#include "data/app_state/record_list.h"
#include "data/catalog/catalog.h"
#include "data/store/new_id.h"
#include "domain/recipe_scaler/recipe_scaler.h"

#include <algorithm>

namespace {

// Makes an unlisted item with a fresh id; the callers append it and mark the library. The category
// is looked up from the split-off name alone, so the amount in the line plays no part in it.
Shared<ShoppingItem> shoppingItemOf(const QString& line, const QString& recipeName)
{
    const IngredientSplit split = RecipeScaler::split(line);
    auto item = std::make_shared<ShoppingItem>();
    item->id = newId();
    item->name = split.name;
    item->quantity = split.quantity;
    item->category = RecipeScaler::shoppingCategory(split.name);
    item->done = false;
    item->recipe = recipeName;
    return item;
}

} // namespace

// ---- recipe library ----

const QList<std::shared_ptr<const Recipe>>& AppState::recipes()
{
    // Built on the first call and then kept: a change to customRecipes or hiddenRecipes shows only
    // once allRecipes has been emptied. Catalog recipes come first, own ones after.
    if (!allRecipes) {
        QList<std::shared_ptr<const Recipe>> list;
        if (const std::shared_ptr<const Catalog>& catalog = catalog_.get()) {
            for (const Catalog::RecipePtr& r : catalog->recipes()) {
                if (!hiddenRecipes.contains(r->id))
                    list.append(r);
            }
        }
        // Own recipes are not checked against hiddenRecipes, as deleteRecipe hides only those that
        // are not custom.
        for (const Shared<Recipe>& r : customRecipes)
            list.append(r);
        allRecipes = std::move(list);
    }
    return *allRecipes;
}

// Only builds the entry; addEntry puts it in the diary. The kind and ref set here are what
// addEntry files under the recent recipes and what quantityText finds the serving size by.
Shared<DiaryEntry> AppState::makeRecipeEntry(const Recipe& recipe, MealType meal, const QString& day,
                                             double servings) const
{
    auto entry = std::make_shared<DiaryEntry>();
    entry->id = newId();
    entry->date = day;
    entry->meal = meal;
    entry->name = recipe.name;
    entry->quantity = servings;
    entry->unit = QStringLiteral("serving");
    // Counted per serving, as the day totals multiply it by the quantity: 400 kcal at 1.5 servings
    // adds 600.
    entry->unitNutrients = recipe.nutrients;
    entry->kind = QStringLiteral("recipe");
    entry->ref = recipe.id;
    entry->source = recipe.source;
    return entry;
}

Shared<DiaryEntry> AppState::logRecipe(const Recipe& recipe, MealType meal, const QString& day, double servings)
{
    // The caller gets the listed object itself, which deleteEntry needs because it removes by
    // identity.
    Shared<DiaryEntry> entry = makeRecipeEntry(recipe, meal, day, servings);
    addEntry(entry);
    return entry;
}

void AppState::toggleFavRecipe(const QString& id)
{
    if (!favRecipes.removeOne(id))
        favRecipes.append(id);
    markChanged(DocumentName::profile);
}

void AppState::rateRecipe(const QString& id, int stars)
{
    // Zero or less clears the rating, so the clamp only ever caps: 7 is stored as 5.
    if (stars <= 0)
        ratings.remove(id);
    else
        ratings.insert(id, std::clamp(stars, 1, 5));
    markChanged(DocumentName::library);
}

void AppState::setRecipeNote(const QString& id, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        recipeNotes.remove(id);
    else
        recipeNotes.insert(id, trimmed);
    markChanged(DocumentName::library);
}

void AppState::saveCustomRecipe(Shared<Recipe> recipe)
{
    RecordList::save(customRecipes, std::move(recipe));
    markChanged(DocumentName::library);
}

// An own recipe leaves the list for good, while a built-in one is only hidden by id, so recipe()
// still finds it for diary entries. Either way its favourite mark, recent place and planned items
// go.
void AppState::deleteRecipe(const Recipe& recipe)
{
    // A copy: the recipe may be the listed one that is about to go.
    const QString id = recipe.id;
    if (recipe.custom)
        RecordList::remove(customRecipes, id);
    else if (!hiddenRecipes.contains(id))
        hiddenRecipes.append(id);
    favRecipes.removeOne(id);
    recentRecipes.removeOne(id);
    plan.removeIf([&](const Shared<PlanItem>& item) { return item->recipe == id; });
    // The plan (and the own recipes) live in the library document.
    markDirty(DocumentName::library);
    markChanged(DocumentName::profile);
}

void AppState::restoreSampleRecipes()
{
    // Brings back only the recipes: the favourites and plan items that deleteRecipe removed with
    // them stay gone.
    hiddenRecipes.clear();
    markChanged(DocumentName::profile);
}

// ---- shopping list ----

void AppState::saveShoppingItem(Shared<ShoppingItem> item)
{
    // An item whose id is already listed is neither added nor swapped in, so an edit has to be
    // made in the listed object itself.
    const bool listed = std::any_of(shopping.cbegin(), shopping.cend(),
                                    [&](const Shared<ShoppingItem>& s) { return s->id == item->id; });
    if (!listed)
        shopping.append(std::move(item));
    markChanged(DocumentName::library);
}

void AppState::deleteShoppingItem(const ShoppingItem& item)
{
    RecordList::remove(shopping, item.id);
    markChanged(DocumentName::library);
}

int AppState::clearPurchased()
{
    const int count = int(shopping.removeIf([](const Shared<ShoppingItem>& s) { return s->done; }));
    markChanged(DocumentName::library);
    return count;
}

QString AppState::addIngredientToShopping(const QString& line, const QString& recipeName)
{
    Shared<ShoppingItem> item = shoppingItemOf(line, recipeName);
    // Copied first, as the item is moved into the list on the next line.
    const QString name = item->name;
    shopping.append(std::move(item));
    markChanged(DocumentName::library);
    return name;
}

int AppState::addRecipeToShopping(const Recipe& recipe, double servings)
{
    // factorFor counts a stored 0 servings as 1, so the factor is never infinite.
    const QList<IngredientLine> scaled = RecipeScaler::scaledIngredients(recipe, servings);
    int added = 0;
    for (const IngredientLine& line : scaled) {
        // Headings are neither listed nor counted in the result.
        if (line.isHeading)
            continue;
        shopping.append(shoppingItemOf(line.text, recipe.name));
        ++added;
    }
    markChanged(DocumentName::library);
    return added;
}

// ---- meal plan ----

SharedList<PlanItem> AppState::planFor(const QString& day, std::optional<MealType> meal) const
{
    // Without a meal the whole day matches. The list holds the plan's own items, not copies, in
    // plan order.
    SharedList<PlanItem> out;
    for (const Shared<PlanItem>& item : plan) {
        if (item->date == day && (!meal || item->meal == *meal))
            out.append(item);
    }
    return out;
}

Nutrients AppState::planNutrients(const QString& day) const
{
    Nutrients total;
    // An item whose recipe is no longer found adds nothing. Two servings at 300 kcal and one at
    // 500 make 1100.
    for (const Shared<PlanItem>& item : planFor(day)) {
        if (const std::shared_ptr<const Recipe> r = recipe(item->recipe))
            total = total + r->nutrients.scale(item->servings);
    }
    return total;
}

// Only the recipe's id is stored, so planNutrients follows later changes to the recipe, whereas a
// diary entry keeps the nutrients it was made with.
void AppState::addPlan(const QString& day, MealType meal, const QString& recipeId, double servings)
{
    auto item = std::make_shared<PlanItem>();
    item->id = newId();
    item->date = day;
    item->meal = meal;
    item->recipe = recipeId;
    item->servings = servings;
    plan.append(std::move(item));
    markChanged(DocumentName::library);
}

void AppState::removePlan(const PlanItem& item)
{
    RecordList::remove(plan, item.id);
    markChanged(DocumentName::library);
}

int AppState::logPlannedDay(const QString& day)
{
    int added = 0;
    // Logged items stay in the plan, so a second call logs them again. Items without a found
    // recipe are skipped and left out of the count.
    for (const Shared<PlanItem>& item : planFor(day)) {
        if (const std::shared_ptr<const Recipe> r = recipe(item->recipe)) {
            addEntry(makeRecipeEntry(*r, item->meal, day, item->servings));
            ++added;
        }
    }
    return added;
}

// ---- pantry ----

void AppState::setPantry(const QStringList& items)
{
    // Replaces the whole list. The pantry is saved with the profile, unlike the shopping list and
    // the plan, which are in the library.
    pantry = items;
    markChanged(DocumentName::profile);
}
