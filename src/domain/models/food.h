#pragma once
// Foods: the catalog's reference foods and the user's own, their household measures,
// and the units offered when one is logged.

#include "core/json_read.h"
#include "domain/models/cached_text.h"
#include "domain/nutrients.h"

#include <QList>
#include <QString>

#include <optional>

// A household measure of a food: "1 cup" of so many grams.
struct Measure {
    QString label;
    double grams = 0;

    Json toJson() const;
    template <typename J>
    static Measure fromJson(const J& json);

    bool operator==(const Measure&) const = default;
};

struct Food {
    QString id; // built-in foods: "cnf:" + catalog id
    QString name;
    std::optional<QString> brand;
    std::optional<QString> group; // food group
    Nutrients basis;              // of one basis amount
    QString basisLabel = QStringLiteral("1 serving");
    std::optional<double> basisGrams; // grams in the basis amount
    QList<Measure> measures;
    DataSource source = DataSource::userEntered;
    bool common = false; // a common catalog food; never stored
    std::optional<QString> barcode;
    std::optional<QString> sourceNote;

    // The nutrients of that many grams. A food whose basis has no usable weight
    // (absent, or not above 0 g) gives its basis unscaled, whatever the grams.
    Nutrients forGrams(double grams) const;

    // Lower-cased "name brand"; every query word of a food search must occur in it.
    const QString& searchText() const;

    Json toJson() const;
    template <typename J>
    static Food fromJson(const J& json);

    bool operator==(const Food&) const = default;

    // Not a field: kept public only so that Food stays an aggregate (designated initialisers).
    CachedText searchTextCache;
};

// One unit offered when logging a food; made by the catalog's unit list, never stored.
struct FoodUnit {
    QString label;               // becomes the entry's unit
    std::optional<double> grams; // absent only for the basis of a food without a weight
    double defaultQuantity = 1;  // pre-filled when the unit is chosen

    static constexpr double gramsPerOunce = 28.349523125;
    static const FoodUnit& gramUnit();  // "g": 1 g, 100 by default
    static const FoodUnit& ounceUnit(); // "oz": 28.349523125 g, 3 by default

    bool operator==(const FoodUnit&) const = default;
};
