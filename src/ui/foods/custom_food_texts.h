#pragma once
// What the fields of the custom food form hold, as texts by field key: the fields
// themselves (label, unit, required, range), their starting texts for each way the form
// opens, and the nutrients of one serving that the texts describe.

#include "data/services/barcode_product.h"
#include "domain/models/food.h"
#include "ui/common/control/number_limits.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

struct CustomFoodField {
    QString key;
    QString label;
    QString unit; // empty for the text fields
    bool required = false;
    std::optional<NumberRange> range; // set for the number fields only
    bool isNumber() const { return range.has_value(); }
};

// Every field in the form's order: name, brand, serving, weight, then the ten nutrients.
const std::vector<CustomFoodField>& customFoodFields();

using CustomFoodTexts = QHash<QString, QString>;

// The fields of one of the user's foods, to edit it.
CustomFoodTexts customFoodTexts(const Food& food);
// The fields of a product found by barcode: one serving when the product states its weight,
// else 100 g.
CustomFoodTexts customFoodTexts(const BarcodeProduct& product);
// The fields of a new food: "1 serving" and nothing else.
CustomFoodTexts newCustomFoodTexts();

// The nutrients the texts give: an empty or unreadable amount counts as 0, or as not
// reported for sugar, sodium and saturated fat.
Nutrients customFoodNutrients(const CustomFoodTexts& texts);
