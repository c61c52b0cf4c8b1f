#pragma once
// The built-in data shipped with the application: reference foods (per 100 g), the
// foods the meal builder may use, the built-in recipes and the pantry staples. Read
// once at start-up from two JSON assets and never changed afterwards, so every record
// is shared read-only.

#include "domain/meal_engine/builder_food.h"
#include "domain/models/food.h"
#include "domain/models/recipe.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <stdexcept>

// A catalog asset that cannot be used. There is no recovery: start-up logs the
// message (which names the asset, the row and the value) and stops.
class CatalogError : public std::runtime_error {
public:
    explicit CatalogError(const QString& message);
};

class Catalog {
public:
    using FoodPtr = std::shared_ptr<const Food>;
    using RecipePtr = std::shared_ptr<const Recipe>;
    using BuilderFoodPtr = std::shared_ptr<const BuilderFood>;

    Catalog() = default;
    // Indexes the foods by id; a later food with the same id replaces the earlier one.
    Catalog(QList<RecipePtr> recipes, QList<FoodPtr> foods, QList<BuilderFoodPtr> builderFoods, QStringList pantry,
            QString source, QString accessed);

    // The assets compiled in (:/assets/data/recipes.json, then foods.json).
    // Throws CatalogError.
    static Catalog load();
    // Both asset texts as UTF-8 JSON. Throws CatalogError.
    static Catalog parse(const QByteArray& recipesText, const QByteArray& foodsText);

    // A household measure label as offered: "250ml" gives "1 cup (250 mL)",
    // "15ml, chopped" gives "1 tbsp (15 mL), chopped"; other labels come back trimmed.
    static QString measureLabel(const QString& raw);

    const QList<RecipePtr>& recipes() const { return recipes_; }
    const QList<FoodPtr>& foods() const { return foods_; } // file order
    const QList<BuilderFoodPtr>& builderFoods() const { return builderFoods_; }
    const QStringList& pantry() const { return pantry_; }
    const QString& source() const { return source_; }     // attribution of the food data
    const QString& accessed() const { return accessed_; } // shown by the about screen

    // The catalog food with that id ("cnf:<FoodID>"), or null.
    FoodPtr food(const QString& id) const { return byId_.value(id); }
    // foods()[index]->searchText(), read from one block holding every food's text in food
    // order: a search over the whole catalog then streams through memory rather than
    // visiting each food's record.
    // The block is made on the first search, not while the program starts.
    QStringView searchText(qsizetype index) const;

private:
    QList<RecipePtr> recipes_;
    QList<FoodPtr> foods_;
    QList<BuilderFoodPtr> builderFoods_;
    QStringList pantry_;
    QString source_;
    QString accessed_;
    QHash<QString, FoodPtr> byId_;
    struct SearchTexts {
        std::once_flag made;
        QString texts;
        QList<qsizetype> starts; // one per food, then the end
    };
    std::shared_ptr<SearchTexts> search_ = std::make_shared<SearchTexts>();
};

// The units offered when logging any food (the user's own included), in offering
// order: the food's own serving first for foods outside the catalog, then g and oz,
// its household measures, and mL last when a measure gives the density.
QList<FoodUnit> unitsFor(const Food& food);
