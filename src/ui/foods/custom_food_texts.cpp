/*
 * Converts between a food's data and the texts of a form, held in a hash from field key to text. A
 * saved food, a product or an empty start is written out as such texts, and customFoodNutrients
 * reads them back into nutrients. The key strings tie these steps together and have to be spelled
 * alike throughout, because a key absent from the hash gives an empty text and not an error.
 */
#include "ui/foods/custom_food_texts.h"

#include "core/units.h"
#include "ui/common/control/parse_number.h"

#include <QCoreApplication>

namespace {

// An absent amount becomes an empty text and not "0", so that customFoodNutrients can read it back
// as not reported.
QString optionalText(const std::optional<double>& value)
{
    return value ? Fmt::d1(*value) : QString();
}

// Serves the amounts that have no absent state: 0 leaves the field empty, and amountOr0 reads that
// empty text as 0 again.
QString nonZeroText(double value)
{
    return value == 0 ? QString() : Fmt::d1(value);
}

double amountOr0(const CustomFoodTexts& texts, const QString& key)
{
    return parseNumber(texts.value(key)).value_or(0);
}

// The product's fields and the label of its per-100 g value that fills each.
struct ProductSource {
    const char* key;
    const char* label;
};
// The labels must match the keys of per100g letter for letter, or the field stays empty. Sugar
// alcohols and erythritol have no row here, so a product leaves both out and they read as 0.
constexpr ProductSource productSources[] = {
    {"kcal", "Calories"},       {"protein", "Protein"}, {"fat", "Fat"},     {"sat", "Saturated fat"},
    {"carbs", "Carbohydrates"}, {"fibre", "Fibre"},     {"sugar", "Sugar"}, {"sodium", "Sodium"},
};

} // namespace

// The labels keep the language of the first call, since one list is shared from then on.
const std::vector<CustomFoodField>& customFoodFields()
{
    // Made at the first use, once the application (and any translation) is there.
    static const std::vector<CustomFoodField> fields = {
        {"name", QCoreApplication::translate("CustomFoodTexts", "Food name"), {}, true, std::nullopt},
        {"brand", QCoreApplication::translate("CustomFoodTexts", "Brand (optional)"), {}, false, std::nullopt},
        {"serving", QCoreApplication::translate("CustomFoodTexts", "Serving size"), {}, false, std::nullopt},
        {"grams", QCoreApplication::translate("CustomFoodTexts", "Weight (optional)"), "g", false,
         NumberRange{0.1, NumberLimits::quantity.max}},
        {"kcal", QCoreApplication::translate("CustomFoodTexts", "Calories"), "kcal", true, NumberLimits::foodKcal},
        {"protein", QCoreApplication::translate("CustomFoodTexts", "Protein"), "g", true, NumberLimits::nutrientGrams},
        {"fat", QCoreApplication::translate("CustomFoodTexts", "Fat"), "g", true, NumberLimits::nutrientGrams},
        {"sat", QCoreApplication::translate("CustomFoodTexts", "Saturated fat (optional)"), "g", false,
         NumberLimits::nutrientGrams},
        {"carbs", QCoreApplication::translate("CustomFoodTexts", "Carbohydrates (total)"), "g", true,
         NumberLimits::nutrientGrams},
        {"fibre", QCoreApplication::translate("CustomFoodTexts", "Fibre"), "g", true, NumberLimits::nutrientGrams},
        {"sugar", QCoreApplication::translate("CustomFoodTexts", "Sugar (optional)"), "g", false,
         NumberLimits::nutrientGrams},
        {"sa", QCoreApplication::translate("CustomFoodTexts", "Sugar alcohols (optional)"), "g", false,
         NumberLimits::nutrientGrams},
        {"ery", QCoreApplication::translate("CustomFoodTexts", "of which erythritol (optional)"), "g", false,
         NumberLimits::nutrientGrams},
        {"sodium", QCoreApplication::translate("CustomFoodTexts", "Sodium (optional)"), "mg", false,
         NumberLimits::sodiumMg},
    };
    return fields;
}

CustomFoodTexts customFoodTexts(const Food& food)
{
    const Nutrients& n = food.basis;
    return {
        {"name", food.name},
        {"brand", food.brand.value_or(QString())},
        {"serving", food.basisLabel},
        {"grams", optionalText(food.basisGrams)},
        {"kcal", Fmt::d1(n.kcal())},
        {"protein", Fmt::d1(n.protein())},
        {"fat", Fmt::d1(n.fat())},
        {"sat", optionalText(n.satFat())},
        {"carbs", Fmt::d1(n.carbs())},
        {"fibre", Fmt::d1(n.fibre())},
        {"sugar", optionalText(n.sugar())},
        {"sa", nonZeroText(n.sugarAlcohols())},
        {"ery", nonZeroText(n.erythritol())},
        {"sodium", optionalText(n.sodium())},
    };
}

CustomFoodTexts customFoodTexts(const BarcodeProduct& product)
{
    const std::optional<double>& serving = product.servingQuantity;
    // Reported values are per 100 g, the texts per serving: for a serving of 30 g the factor is
    // 0.3, so 12 g of protein fills in as 3.6 g. With no serving weight the factor 1 keeps the 100
    // g values.
    const double factor = serving ? *serving / 100 : 1;
    CustomFoodTexts texts{
        {"name", product.name},
        {"brand", product.brand},
        {"grams", Fmt::d1(serving.value_or(100))},
    };
    // The serving's wording has to name the same amount as the weight above: 100 g when no weight
    // is known, the bare weight when the product gives no wording, else the product's own words.
    if (!serving)
        texts.insert("serving", QCoreApplication::translate("CustomFoodTexts", "100 g"));
    else if (product.servingSize.isEmpty())
        texts.insert("serving", QCoreApplication::translate("CustomFoodTexts", "%1 g").arg(Fmt::d1(*serving)));
    else
        texts.insert("serving", product.servingSize);
    for (const ProductSource& source : productSources) {
        const std::optional<double> per100g = product.per100g.value(QString::fromLatin1(source.label));
        texts.insert(source.key, per100g ? Fmt::d1(*per100g * factor) : QString());
    }
    return texts;
}

CustomFoodTexts newCustomFoodTexts()
{
    return {{"serving", QCoreApplication::translate("CustomFoodTexts", "1 serving")}};
}

Nutrients customFoodNutrients(const CustomFoodTexts& texts)
{
    // Sugar, sodium and saturated fat pass on the optional itself, to keep "not reported" apart
    // from 0. Fibre counts as known even when its text is empty and reads as 0.
    return Nutrients({
        .kcal = amountOr0(texts, "kcal"),
        .protein = amountOr0(texts, "protein"),
        .fat = amountOr0(texts, "fat"),
        .carbs = amountOr0(texts, "carbs"),
        .fibre = amountOr0(texts, "fibre"),
        .sugar = parseNumber(texts.value("sugar")),
        .sodium = parseNumber(texts.value("sodium")),
        .satFat = parseNumber(texts.value("sat")),
        .sugarAlcohols = amountOr0(texts, "sa"),
        .erythritol = amountOr0(texts, "ery"),
        .fibreKnown = true,
    });
}
