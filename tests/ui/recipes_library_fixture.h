/*
 * Fills in whole recipes from a few named values and saves them in the state as custom ones, so a
 * test gives just the fields it is about.
 */
#pragma once
// The recipe pages' fixture with a small library of the user's own recipes.

#include "domain/models/recipe.h"

#include "recipes_fixture.h"

class RecipesLibraryTest : public RecipesTest {
protected:
    struct Sample {
        QString name;
        QStringList tags;
        std::optional<int> total;
        double protein = 20;
        QString category = QStringLiteral("Dinner");
        QString ingredient = QStringLiteral("1 cup spinach");
        std::optional<QString> picture; // "dish_1.jpg" to "dish_5.jpg" are 1200 × 800
    };

    Shared<Recipe> addRecipe(const Sample& sample)
    {
        auto r = std::make_shared<Recipe>();
        // The count starts again with each test, as gtest makes a new fixture object for each. Ids
        // run r:1, r:2 and so on, so samples of the same name stay apart.
        r->id = QStringLiteral("r:") + QString::number(++made_);
        r->name = sample.name;
        r->tags = sample.tags;
        r->total = sample.total;
        r->category = sample.category;
        r->nutrients = Nutrients({.kcal = 400, .protein = sample.protein, .fat = 20, .carbs = 10, .fibre = 2});
        r->ingredients = {{false, sample.ingredient}};
        r->custom = true;
        r->imageName = sample.picture;
        state->saveCustomRecipe(r);
        return r;
    }

private:
    int made_ = 0;
};
