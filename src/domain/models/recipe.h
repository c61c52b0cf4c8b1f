#pragma once
// Recipes: the built-in ones of the catalog asset and the user's own (the library's
// "recipes"), with their ingredient lines and the foods a user recipe was built from.

#include "core/json_read.h"
#include "domain/models/cached_text.h"
#include "domain/nutrients.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// One line of an ingredient list: an ingredient, or a section heading.
// Stored as a plain string, or as {"h": text} for a heading.
struct IngredientLine {
    bool isHeading = false;
    QString text;

    Json toJson() const;
    template <typename J>
    static IngredientLine fromJson(const J& value);

    bool operator==(const IngredientLine&) const = default;
};

// One food of a user recipe, with the nutrients of its whole quantity.
struct RecipeFoodItem {
    QString foodId; // empty when the entry it came from had no reference
    QString name;
    double quantity = 0;
    QString unit;
    Nutrients nutrients;

    Json toJson() const;
    template <typename J>
    static RecipeFoodItem fromJson(const J& json);

    bool operator==(const RecipeFoodItem&) const = default;
};

struct Recipe {
    QString id;
    QString name;
    QString category = QStringLiteral("Dinner"); // "Breakfast", "Lunch", "Dinner", ...
    int servings = 1;                            // as stored; divide by servingsCount()
    Nutrients nutrients;                         // of one serving
    std::optional<int> prep;                     // minutes
    std::optional<int> cook;                     // minutes
    std::optional<int> total;                    // minutes
    std::optional<QString> cuisine;
    std::optional<QString> url;
    QList<IngredientLine> ingredients;
    QStringList steps;
    std::optional<QString> imageName;
    std::optional<QString> imageAlt;
    std::optional<QString> servingNote;
    QStringList tags;
    QStringList allergens; // allergen keys
    QStringList contains;  // meats it contains ("beef", "pork")
    QStringList equipment;
    QList<std::pair<int, int>> temperatures; // (°F, °C)
    QStringList keys;                        // main-ingredient words, matched against the pantry
    QString difficulty = QStringLiteral("Moderate");
    DataSource source = DataSource::userEntered;
    bool custom = true; // made by the user
    std::optional<QString> description;
    QList<RecipeFoodItem> items; // what a user recipe was built from

    // The number of servings to divide by: a stored 0 or less counts as 1 (the whole recipe).
    int servingsCount() const { return servings > 1 ? servings : 1; }

    // Lower-cased texts of the lines that are not headings, one per line; the text
    // that allergy, dislike, avoid and pantry tests search.
    const QString& ingredientText() const;
    // Lower-cased name, tags, cuisine and ingredient text; every query word of the
    // recipe filter must occur in it.
    const QString& searchText() const;

    std::optional<QString> imageAsset() const; // "images/<name>"
    QString servingSize() const;               // "1/4 of the recipe (about 1 cup)"
    QString summary() const;
    bool hasTag(const QString& tag) const; // exact, case included

    // The user's recipes.
    Json toJson() const;
    template <typename J>
    static Recipe fromJson(const J& json);
    // One row of the catalog's recipes asset.
    template <typename J>
    static Recipe fromAsset(const J& row);

    bool operator==(const Recipe&) const = default;

    // Not fields: kept public only so that Recipe stays an aggregate (designated initialisers).
    CachedText ingredientTextCache;
    CachedText searchTextCache;
};
