#pragma once
// The weekly planner's texts and its test of a day against the targets.

#include "domain/nutrients.h"

#include <QString>

// Whether a planned day is far enough from the targets to say so: its kcal more than 20 %
// above or below the kcal target, or its net carbs more than 1.2 times their target. Both
// tests are strict and exact (in whole multiples, so that no rounded fraction decides).
bool planDayDiffers(double kcal, double kcalTarget, double netCarbs, double netCarbsTarget);

// "This week", or "Week of Mar 11, 2024" for another week's Monday.
QString plannerWeekLabel(int weekOffset, const QString& monday);

// "1 serving · 420 kcal", "1.5 servings · 630 kcal".
QString plannedServingsText(double servings, double kcalPerServing);

// "Projected: 1,850 kcal · Protein 120 g · Fat 140 g · Carbs 30 g · Fibre 12 g · Net 18 g".
QString plannedProjectionText(const Nutrients& projected, SugarAlcoholPolicy policy);

// The note under a day that differs from the targets.
QString plannedDifferenceText(double kcalTarget, double netCarbsTarget);
