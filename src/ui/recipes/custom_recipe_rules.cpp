/*
 * Turns the form's typed text into servings, minutes and direction steps, and derives ingredient
 * lines and tags. Nothing is kept between calls, so the same input gives the same result wherever
 * it is used. No function reports an error: text that is no number becomes one serving or no
 * minutes, and numbers out of range are held to the nearest limit.
 */
#include "ui/recipes/custom_recipe_rules.h"

#include "core/units.h"
#include "domain/calc/round_to.h"
#include "ui/common/control/parse_number.h"

#include <algorithm>
#include <cmath>

namespace CustomRecipeRules {

const QStringList& meals()
{
    static const QStringList list{QStringLiteral("Breakfast"), QStringLiteral("Lunch"), QStringLiteral("Dinner")};
    return list;
}

const QStringList& categories()
{
    static const QStringList list{
        QStringLiteral("Snacks"),    QStringLiteral("Side Dishes"),
        QStringLiteral("Soups"),     QStringLiteral("Salads"),
        QStringLiteral("Chicken"),   QStringLiteral("Beef"),
        QStringLiteral("Pork"),      QStringLiteral("Fish & Seafood"),
        QStringLiteral("Eggs"),      QStringLiteral("Vegetarian"),
        QStringLiteral("Air Fryer"), QStringLiteral("Slow Cooker"),
        QStringLiteral("Grill"),     QStringLiteral("One-Pan Meals"),
        QStringLiteral("Desserts"),  QStringLiteral("Sauces & Dressings"),
    };
    return list;
}

// The result is at least 1, so it can be a divisor: 0.4 rounds to 0 and is lifted to 1, while 60
// is held to 48.
int servings(const QString& text)
{
    const std::optional<double> value = parseNumber(text);
    if (!value)
        return minServings;
    // Clamped before the conversion, so that a huge number cannot overflow the int.
    return int(std::clamp(roundTo(*value, 1), double(minServings), double(maxServings)));
}

std::optional<int> minutes(const QString& text)
{
    const std::optional<double> value = parseNumber(text);
    // No value is not the same as 0: a typed 0 is a known time.
    if (!value)
        return std::nullopt;
    return int(std::clamp(roundTo(*value, 1), 0.0, double(maxMinutes)));
}

QString itemLine(const RecipeFoodItem& item)
{
    static const QStringList weights{QStringLiteral("g"), QStringLiteral("oz"), QStringLiteral("mL")};
    // The match is exact, case included: "mL" takes this form, "ml" the one with ×.
    if (weights.contains(item.unit))
        return Fmt::d2(item.quantity) + QLatin1Char(' ') + item.unit + QLatin1Char(' ') + item.name;
    return Fmt::d2(item.quantity) + QStringLiteral(" × ") + item.unit + QLatin1Char(' ') + item.name;
}

QStringList tags(const QString& category, const QStringList& chosen, double kcalPerServing,
                 std::optional<int> totalMinutes)
{
    QStringList out;
    const auto add = [&out](const QString& tag) {
        if (!out.contains(tag))
            out.append(tag);
    };
    add(category);
    for (const QString& tag : chosen)
        add(tag);
    // Lunch with a chosen Snacks, 200 kcal and 15 minutes gives Lunch, Snacks, Under 20 Minutes;
    // the second Snacks is dropped.
    if (kcalPerServing <= 250)
        add(QStringLiteral("Snacks"));
    if (totalMinutes && *totalMinutes <= 20)
        add(QStringLiteral("Under 20 Minutes"));
    return out;
}

QStringList steps(const QString& text)
{
    QStringList out;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return of a Windows line end.
        const QString step = line.trimmed();
        if (!step.isEmpty())
            out.append(step);
    }
    return out;
}

} // namespace CustomRecipeRules
