#include "domain/calc/remaining.h"

Remaining Remaining::of(const Targets& t, const Nutrients& eaten, SugarAlcoholPolicy policy, double extraKcal)
{
    return Remaining{
        .kcal = t.kcal + extraKcal - eaten.kcal(),
        .protein = t.protein - eaten.protein(),
        .fat = t.fat - eaten.fat(),
        .carbs = t.carbs - eaten.carbs(),
        .fibre = t.fibre - eaten.fibre(),
        .netCarbs = t.netCarbs - eaten.netCarbs(policy),
    };
}

Remaining Remaining::after(const Nutrients& portion, SugarAlcoholPolicy policy) const
{
    return Remaining{
        .kcal = kcal - portion.kcal(),
        .protein = protein - portion.protein(),
        .fat = fat - portion.fat(),
        .carbs = carbs - portion.carbs(),
        .fibre = fibre - portion.fibre(),
        .netCarbs = netCarbs - portion.netCarbs(policy),
    };
}
