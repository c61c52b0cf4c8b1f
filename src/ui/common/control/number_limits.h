#pragma once
// The one table of how far a typed number may go, by what it measures. Past these no real
// value lies: a field shows its message there and a form stores nothing from it, so that
// nothing the user types (or pastes, or a barcode answer fills in) becomes a quantity of
// 301 digits. A form's own, narrower range (a calorie target of 800 to 6000, a heart rate
// of 40 to 230) stays the form's. What is loaded or restored is not held to these: the
// stored documents keep whatever they hold.

struct NumberRange {
    double min = 0;
    double max = 0;
    // Bounds included; a NaN lies in no range.
    bool contains(double value) const { return value >= min && value <= max; }
};

namespace NumberLimits {

// An amount of a food or a recipe in its own unit (grams, millilitres, ounces, servings or
// a household measure), as logged or as a custom food's weight: 10 kg of a food is past
// any one entry.
inline constexpr NumberRange quantity{0, 10000};
// A custom food's energy, and the grams of each of its nutrients, for its serving.
inline constexpr NumberRange foodKcal{0, 10000};
inline constexpr NumberRange nutrientGrams{0, 10000};
inline constexpr NumberRange sodiumMg{0, 100000};
// A body measure such as the waist, in cm.
inline constexpr NumberRange bodyLengthCm{0, 500};
inline constexpr NumberRange percent{0, 100};
// A recipe's preparation or cooking time in minutes: past the longest ferment, and summed
// as whole numbers it never overflows.
inline constexpr NumberRange recipeMinutes{0, 100000};
// One exercise session's distance, in km or miles.
inline constexpr NumberRange exerciseDistance{0, 1000};
// Water in mL, one drink or a day's goal.
inline constexpr NumberRange waterMl{0, 20000};
// Steps in a day.
inline constexpr NumberRange dailySteps{0, 200000};
inline constexpr NumberRange daysPerWeek{0, 7};

} // namespace NumberLimits
