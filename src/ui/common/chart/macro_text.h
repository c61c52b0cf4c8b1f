#pragma once
// Numbers and texts shared by the macro ring, bar and line: how an amount is written by
// its unit, when a value counts as over its target, and the spoken labels.

#include "domain/nutrients.h"

#include <QString>

namespace MacroText {

// A positive target that the value exceeds by more than half a percent (exceedsTarget).
bool isOver(double value, double target);
// value ÷ target clamped to 0..1; 0 without a positive target.
double progress(double value, double target);

// Thousands-grouped when the unit is exactly "kcal", else a rounded whole number.
QString amount(double x, const QString& unit);

// "Calories: 1,420 of 1,850 kcal", with ", over target" when over.
QString ringSpokenLabel(const QString& label, double value, double target, const QString& unit);
// "Protein 45 of 120 g"; never mentions over or remaining.
QString barSpokenLabel(const QString& label, double value, double target, const QString& unit);
// "45 / 120 g"
QString barValueText(double value, double target, const QString& unit);

struct Remaining {
    QString text; // "500 kcal remaining", "300 kcal over target"
    bool over = false;
};
Remaining remaining(double value, double target, const QString& unit);

// "1,234 kcal · P 45 g · F 80 g · Net 12 g"
QString macroLine(const Nutrients& nutrients, SugarAlcoholPolicy sugarAlcohol);
// The line as it is spoken, in words rather than the letters it shows:
// "1,234 kcal, protein 45 g, fat 80 g, net carbs 12 g".
QString spokenMacroLine(const Nutrients& nutrients, SugarAlcoholPolicy sugarAlcohol);
// The same from amounts written already.
QString spokenMacros(const QString& kcal, const QString& protein, const QString& fat, const QString& netCarbs);

} // namespace MacroText
