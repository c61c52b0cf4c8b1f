#pragma once
// Ingredient lines are free text written for the recipe's own servings ("1 1/2 cups almond
// milk", "1 (14 oz) can tomatoes"). The scaler rewrites their quantities for another number
// of servings in kitchen form (whole numbers and the common vulgar fractions), reads such
// quantities back, splits a line into quantity and name for the shopping list and gives the
// aisle of a name. Everything is pure and static.

#include "domain/models/recipe.h"

#include <QList>
#include <QString>
#include <optional>

// A line taken apart for the shopping list: "2 cups almond flour, sifted" -> "2 cups", "Almond flour".
struct IngredientSplit {
    QString quantity; // empty when the line has no leading quantity
    QString name;     // first letter upper-cased

    bool operator==(const IngredientSplit&) const = default;
};

class RecipeScaler {
public:
    RecipeScaler() = delete;

    // The factor that scales `recipe` to `servings`. The recipe's servings count at least 1,
    // so a recipe stored with 0 servings scales as a whole and never by infinity.
    static double factorFor(const Recipe& recipe, double servings);

    // One line per input line, in order: headings as they are, every other line through scaleLine.
    static QList<IngredientLine> scale(const QList<IngredientLine>& lines, double factor);

    // The recipe's ingredient lines for `servings`, as the recipe page, cook mode, the printed
    // card, the shared text and the shopping list all show them.
    static QList<IngredientLine> scaledIngredients(const Recipe& recipe, double servings);

    // The leading quantity and every parenthesised quantity with a unit multiplied by
    // `factor` and rewritten. A counted unit word ("cup", "clove", "bunch") agrees with the
    // amount written; an amount below 0.1 of its unit is written in the next smaller one
    // (cup, tbsp, tsp; lb, oz; kg, g; L, mL), and one too small for every unit is "a pinch of"
    // with the unit word gone ("(a pinch)" in parentheses). Unchanged when factor is within
    // 1e-9 of 1, when it is not finite, and wherever a quantity cannot be read.
    static QString scaleLine(const QString& text, double factor);

    // Kitchen form, without a unit: "0" for nothing, "a pinch of" below 0.1, eighths, quarters, thirds and
    // halves below 10 ("1½", "⅔"), halves below 20 ("12½"), whole numbers from 20 on.
    // Defined for every double: a NaN or +infinity gives "—", -infinity "0".
    static QString formatQuantity(double quantity);

    // "1 1/2", "1½", "1 ½", "3/4", "3.5" and the like; absent when the text is no finite quantity.
    static std::optional<double> parseQuantity(const QString& text);

    // "1 (14 oz) can diced tomatoes" -> "1 (14 oz)", "Can diced tomatoes". An empty line
    // gives two empty texts.
    static IngredientSplit split(const QString& line);

    // The shopping aisle of an ingredient name by keyword, first list that matches wins:
    // "Frozen", "Oils/Fats", "Eggs", "Seafood", "Meat", "Dairy", "Spices", "Produce",
    // "Pantry", else "Other".
    static QString shoppingCategory(const QString& name);
};
