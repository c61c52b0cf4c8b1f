#pragma once
// A catalog food the meal builder may use, with its portion range and its flags.
// It shares its catalog Food, so it stays valid however long a built meal keeps it.

#include "core/json_read.h"
#include "domain/models/food.h"

#include <QString>
#include <QStringList>

#include <memory>

struct BuilderFood {
    std::shared_ptr<const Food> food; // never null
    QString label;                    // short name used in built-meal names
    QString role;                     // "protein", "fish", "eggs", "vegetable", "salad", ...
    double minGrams = 0;
    double maxGrams = 0;
    double stepGrams = 1;
    double defaultGrams = 0;
    QStringList flags; // allergen and meat words

    // One row of the foods asset's "builder" list, for the catalog food its "id" names.
    // Fails on a missing food, on a missing or mistyped key, and on a row the builder
    // cannot use safely: a step that is not above 0 g or a minimum above the maximum.
    static BuilderFood fromJson(const Json& row, std::shared_ptr<const Food> food);

    bool operator==(const BuilderFood&) const = default;
};
