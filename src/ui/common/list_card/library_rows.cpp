/*
 * Builds and refills list rows for recipes, foods, saved meals and exercises. For recipes, foods
 * and exercises, the maker sets up the fixed parts, then calls the matching show function, which
 * can later put another item in the same row. Saved meal rows are filled once, by their maker.
 */
#include "ui/common/list_card/library_rows.h"

#include "core/units.h"
#include "domain/models/food.h"
#include "domain/models/recipe.h"
#include "domain/models/saved_meal.h"
#include "ui/common/chart/macro_line.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/text_icon/recipe_image.h"

#include <QCoreApplication>
#include <QObject>

namespace {

constexpr int kRecipeImage = 52;
constexpr int kRecipeImageRadius = 8;

} // namespace

ListRow* recipeRow(const Recipe& recipe, SugarAlcoholPolicy policy)
{
    auto* row = new ListRow(recipe.name);
    row->setLeading(new RecipeImage(recipe, kRecipeImage, kRecipeImage, kRecipeImageRadius));
    row->setDetail(new MacroLine(recipe.nutrients, policy));
    // Comes after setLeading and setDetail, since it casts and updates the views they put in the
    // row.
    showRecipeIn(row, recipe, policy);
    return row;
}

void showRecipeIn(ListRow* row, const Recipe& recipe, SugarAlcoholPolicy policy)
{
    row->setObjectName(QStringLiteral("recipeRow:") + recipe.id);
    // The casts here are unchecked: the row must come from recipeRow, with its picture and macro
    // line still in place.
    static_cast<RecipeImage*>(row->leading())->setRecipe(recipe);
    static_cast<MacroLine*>(row->detail())->setNutrients(recipe.nutrients, policy);
    row->setTitle(recipe.name); // last: the row's spoken name reads the new macro line
}

QString foodBasisLine(const Food& food)
{
    return QCoreApplication::translate("LibraryRows", "Per %1: %2 kcal")
        .arg(food.basisLabel, Fmt::thousands(food.basis.kcal()));
}

ListRow* foodRow(const Food& food, const QString& line)
{
    auto* row = new ListRow(food.name, line);
    row->setLeadingIcon(MaterialIcon::restaurant);
    showFoodIn(row, food, line);
    return row;
}

void showFoodIn(ListRow* row, const Food& food, const QString& line)
{
    row->setObjectName(QStringLiteral("foodRow:") + food.id);
    row->setTitle(food.name);
    // An empty line hides the subtitle, so a reused row does not go on showing the previous
    // food's.
    row->setSubtitle(line);
}

ListRow* savedMealRow(const SavedMeal& meal, SugarAlcoholPolicy policy)
{
    auto* row = new ListRow(meal.name);
    row->setObjectName(QStringLiteral("mealRow:") + meal.id);
    row->setLeadingIcon(MaterialIcon::restaurantMenu);
    row->setDetail(new MacroLine(meal.nutrients(), policy));
    // Also changes the row's accessible role from button to list item.
    row->setTappable(false);
    return row;
}

ListRow* exerciseRow(const QString& name, const QString& line)
{
    auto* row = new ListRow(name, line);
    row->setLeadingIcon(MaterialIcon::fitnessCenter);
    showExerciseIn(row, name, line);
    return row;
}

void showExerciseIn(ListRow* row, const QString& name, const QString& line)
{
    // The name doubles as the identifier here, so exercises with equal names get equal object
    // names.
    row->setObjectName(QStringLiteral("exerciseRow:") + name);
    row->setTitle(name);
    row->setSubtitle(line);
}
