#pragma once
// The rows that list recipes, foods, saved meals and exercise types on the favourites and
// search pages; the opener connects what a tap does.

#include "domain/nutrients.h"

#include <QString>

#include <memory>

class ListRow;
struct Food;
struct Recipe;
struct SavedMeal;

// The 52 by 52 picture, the name and the per-serving MacroLine.
ListRow* recipeRow(const Recipe& recipe, SugarAlcoholPolicy policy);
// Shows another recipe in a row recipeRow made, as recipeRow would.
void showRecipeIn(ListRow* row, const Recipe& recipe, SugarAlcoholPolicy policy);
// A food icon, the name and `line` under it.
ListRow* foodRow(const Food& food, const QString& line);
void showFoodIn(ListRow* row, const Food& food, const QString& line);
// "Per <basis label>: <kcal> kcal".
QString foodBasisLine(const Food& food);
// A meal icon, the name and the MacroLine of every item's whole portion; not tappable.
ListRow* savedMealRow(const SavedMeal& meal, SugarAlcoholPolicy policy);
// A fitness icon, the type's name and an optional line.
ListRow* exerciseRow(const QString& name, const QString& line = {});
void showExerciseIn(ListRow* row, const QString& name, const QString& line = {});
