/*
 * Rounds the amounts of a food, meal or day and adds up rounded figures. Rounding happens in of,
 * before any addition, so the operators only add and the order of parts does not matter.
 */
#include "domain/calc/shown_figures.h"

#include "core/units.h"

ShownFigures ShownFigures::of(const Nutrients& n, SugarAlcoholPolicy policy)
{
    return ShownFigures{
        .kcal = Fmt::whole(n.kcal()),
        .protein = Fmt::whole(n.protein()),
        .fat = Fmt::whole(n.fat()),
        .carbs = Fmt::whole(n.carbs()),
        .fibre = Fmt::whole(n.fibre()),
        .netCarbs = Fmt::whole(n.netCarbs(policy)),
    };
}

ShownFigures& ShownFigures::operator+=(const ShownFigures& other)
{
    kcal += other.kcal;
    protein += other.protein;
    fat += other.fat;
    carbs += other.carbs;
    fibre += other.fibre;
    netCarbs += other.netCarbs;
    return *this;
}
