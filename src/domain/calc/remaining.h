#pragma once
// What is left of a day's targets; negative where the day is over.

#include "domain/models/targets.h"
#include "domain/nutrients.h"

struct ShownFigures;

struct Remaining {
    double kcal = 0;
    double protein = 0;
    double fat = 0;
    double carbs = 0; // total carbohydrate
    double fibre = 0;
    double netCarbs = 0;

    // `extraKcal` is the day's exercise credit; it is added to the kcal left only.
    static Remaining of(const Targets& targets, const Nutrients& eaten, SugarAlcoholPolicy policy, double extraKcal);
    // What a screen shows as left: each shown (whole) target less the figure shown as eaten.
    static Remaining shown(const Targets& targets, const ShownFigures& eaten, double extraKcal);
    // What would be left after eating `portion`.
    Remaining after(const Nutrients& portion, SugarAlcoholPolicy policy) const;

    bool operator==(const Remaining&) const = default;
};
