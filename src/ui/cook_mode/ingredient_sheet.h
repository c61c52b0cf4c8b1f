#pragma once
// The recipe's ingredients scaled to the servings being cooked, in a sheet that opens at
// 70 % of the window and drags up to 95 %.

#include "domain/models/recipe.h"

class BottomSheet;
class QWidget;

BottomSheet* openIngredientSheet(QWidget* context, const Recipe& recipe, int servings);
