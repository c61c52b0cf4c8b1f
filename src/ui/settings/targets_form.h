#pragma once
// What the targets editor shows and saves, as plain functions of the field texts and the
// recommendation, so that the page only places widgets.

#include "domain/models/targets.h"

#include <QString>

#include <array>
#include <optional>

// One editable target. Total carbohydrates are not edited: they are net carbs plus fibre.
struct TargetRow {
    QString key; // also the name Targets::custom uses
    QString label;
    QString suffix;
    double min;
    double max;
    double Targets::*value;
};

inline constexpr int kTargetRowCount = 5;
// In screen order: calories, protein, fat, net carbohydrates, fibre.
const std::array<TargetRow, kTargetRowCount>& targetRows();

using TargetTexts = std::array<QString, kTargetRowCount>;

// The fields' starting texts: each target rounded to a whole number.
TargetTexts targetTexts(const Targets& targets);

// The targets in force: each field's number, or the recommended value when the field holds
// none. A row is customised when it is at least 0.5 away from the recommendation; the
// custom set lists those keys in row order, then "carbs" when net carbs or fibre is among
// them.
Targets targetsInForce(const TargetTexts& texts, const Targets& recommended);
bool isCustomised(double value, double recommended);

// The caption under a field: the recommendation when the value departs from it.
QString targetCaption(const TargetRow& row, double value, double recommended);

// The summary card's lines and warnings for the targets in force.
QString totalCarbsText(const Targets& t);
QString macroSharesText(const Targets& t);
std::optional<QString> macroMismatchWarning(const Targets& t);
std::optional<QString> calorieFloorWarning(double kcal, double minKcal);
