/*
 * Works out which meal split to show and how it changes when one share is moved or the split is
 * reset.
 */
#include "ui/settings/meal_split_edit.h"

#include "domain/calc/macro_calculator.h"

MealSplit shownMealSplit(const Profile& profile)
{
    if (profile.mealSplitCustom && !profile.mealSplit.isEmpty())
        return profile.mealSplit;
    return MacroCalculator::defaultSplit(profile.mealsPerDay, profile.snacks);
}

std::optional<MealSplit> rescaledMealSplit(const MealSplit& split, MealType meal, double pct)
{
    int others = 0;
    double rest = 0;
    for (const MealSplit::Entry& entry : split.entries())
        if (entry.first != meal) {
            ++others;
            rest += entry.second;
        }
    if (others == 0)
        return std::nullopt;

    MealSplit next;
    // Example: 20, 30 and 50 with the third set to 60 leaves 40 to spread over a rest of 50, so 20
    // becomes 20 / 50 * 40 = 16 and 30 becomes 24. The check on `rest` avoids dividing by zero.
    for (const MealSplit::Entry& entry : split.entries()) {
        if (entry.first == meal)
            next.set(entry.first, pct);
        else
            next.set(entry.first, rest > 0 ? entry.second / rest * (100 - pct) : (100 - pct) / others);
    }
    if (!next.contains(meal))
        next.set(meal, pct);
    return next;
}

void resetMealSplit(Profile& profile)
{
    profile.mealSplitCustom = false;
    profile.mealSplit = MacroCalculator::defaultSplit(profile.mealsPerDay, profile.snacks);
}
