#pragma once
// How the custom recipe form reads what was typed and what it derives from it, so that the
// nutrition card and the saved recipe agree.

#include "domain/models/recipe.h"
#include "ui/common/control/number_limits.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace CustomRecipeRules {

inline constexpr int minServings = 1;
inline constexpr int maxServings = 48;
// Minutes are kept as int and summed.
inline constexpr int maxMinutes = int(NumberLimits::recipeMinutes.max);

// The meal categories, then the further categories the form offers as chips.
const QStringList& meals();
const QStringList& categories();

// The servings typed: 1 when empty or unreadable, rounded half away from zero, held to 1…48.
int servings(const QString& text);
// Minutes typed, rounded half away from zero; none when empty or unreadable.
std::optional<int> minutes(const QString& text);
// "150 g Oats" for grams, ounces and millilitres, else "2 × 1 cup Rice".
QString itemLine(const RecipeFoodItem& item);
// The category, the chosen tags, "Snacks" for 250 kcal or less a serving and "Under 20
// Minutes" for a total of 20 or less, in that order without repeats.
QStringList tags(const QString& category, const QStringList& chosen, double kcalPerServing,
                 std::optional<int> totalMinutes);
// The directions one step a line, each trimmed, blank lines dropped.
QStringList steps(const QString& text);

} // namespace CustomRecipeRules
