#pragma once
// A product found by a barcode lookup, as the food database describes it.

#include "data/app_state/ordered_map.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct BarcodeProduct {
    // The labels of per100g, in order; the custom food form looks values up by them.
    static const std::array<QString, 8>& labels();

    QString name;
    QString brand;                             // the first of the database's brands
    QString servingSize;                       // as the package labels it ("2 biscuits (30 g)")
    std::optional<double> servingQuantity;     // grams; only above 0
    OrderedMap<std::optional<double>> per100g; // every label; kcal, sodium in mg, the rest in g
    QStringList missing;                       // labels whose value is absent, in label order
};
