/*
 * Subtracts eaten amounts from the day's targets, figure by figure, without stopping at zero. One
 * path keeps exact amounts, the other works on rounded figures for display, and after takes a
 * further portion from an existing result. The sugar alcohol policy affects net carbs alone.
 */
#include "domain/calc/remaining.h"

#include "core/units.h"
#include "domain/calc/shown_figures.h"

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

Remaining Remaining::shown(const Targets& t, const ShownFigures& eaten, double extraKcal)
{
    // The credit joins the target before rounding, so their sum is rounded once; the eaten figures
    // are subtracted as given.
    return Remaining{
        .kcal = Fmt::whole(t.kcal + extraKcal) - eaten.kcal,
        .protein = Fmt::whole(t.protein) - eaten.protein,
        .fat = Fmt::whole(t.fat) - eaten.fat,
        .carbs = Fmt::whole(t.carbs) - eaten.carbs,
        .fibre = Fmt::whole(t.fibre) - eaten.fibre,
        .netCarbs = Fmt::whole(t.netCarbs) - eaten.netCarbs,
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
