#pragma once
// What the recipe library shows: the search text and category chip of the screen, and the
// advanced limits the filter sheet edits. apply() reads the state and changes nothing.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class AppState;
struct Recipe;

// The category chips between "All" and "Favourites", in order.
const QStringList& recipeCategories();
// The main-ingredient chips of the filter sheet, in order.
const QStringList& recipeMainIngredients();

struct RecipeFilter {
    static inline const QString favourites = QStringLiteral("Favourites");
    static inline const QString myRecipes = QStringLiteral("My Recipes");

    QString query;                   // the search field's text as typed
    std::optional<QString> category; // none: "All"
    std::optional<double> maxNetCarbs;
    std::optional<double> minProtein;
    std::optional<double> maxKcal;
    std::optional<int> maxMinutes;
    std::optional<QString> mainIngredient;
    bool matchDiet = false;

    // The visible recipes that pass every set test, by lower-case name (code units, stable).
    QList<std::shared_ptr<const Recipe>> apply(AppState& state) const;
    // Unsets the limits, the main ingredient and matchDiet; query and category stay.
    void clearAdvanced();
    // Whether any advanced filter is set.
    bool narrowed() const;
};
