#pragma once
// One logged food or recipe portion: the records of the diary and of saved meals.

#include "core/json_read.h"
#include "domain/models/enums.h"
#include "domain/nutrients.h"

#include <QString>

#include <optional>

struct DiaryEntry {
    QString id;
    QString date; // day key
    MealType meal = MealType::snack;
    QString name;
    double quantity = 0;                   // amount in units
    QString unit;                          // "g", "mL", "oz", "serving" or a measure label
    Nutrients unitNutrients;               // of one unit
    QString kind = QStringLiteral("food"); // "food" or "recipe"
    std::optional<QString> ref;            // id of the food or recipe
    DataSource source = DataSource::userEntered;
    std::optional<double> gramsPerUnit;
    std::optional<QString> group; // the built or saved meal it was logged with

    struct Changes {
        std::optional<QString> date;
        std::optional<MealType> meal;
    };
    // The same entry under a new id, moved to another day or meal where given.
    DiaryEntry copyWith(QString newId, const Changes& changes = {}) const;

    // The nutrients of the whole portion: one unit's, times the quantity.
    Nutrients nutrients() const;
    // "150 g", "2.5 servings", "2 × 1 cup".
    QString quantityText() const;

    Json toJson() const;
    template <typename J>
    static DiaryEntry fromJson(const J& json);

    bool operator==(const DiaryEntry&) const = default;
};
