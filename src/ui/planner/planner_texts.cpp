/*
 * Turns the planner's numbers into translated sentences and decides when a day is far from its
 * targets. The functions keep no state; being free functions without a tr() of their own, they
 * name the "PlannerScreen" context, under which translations are looked up.
 */
#include "ui/planner/planner_texts.h"

#include "core/units.h"

#include <QCoreApplication>

#include <cmath>

// For targets of 2000 kcal and 20 g, 2400 kcal gives 5 * 400 = 2000, not above 2000, and 24 g
// gives 120, not above 120: neither differs. 2401 kcal or 25 g does. Too few net carbs never
// count, and a net carb target of 0 is exceeded by any positive amount.
bool planDayDiffers(double kcal, double kcalTarget, double netCarbs, double netCarbsTarget)
{
    return 5 * std::abs(kcal - kcalTarget) > kcalTarget || 5 * netCarbs > 6 * netCarbsTarget;
}

QString plannerWeekLabel(int weekOffset, const QString& monday)
{
    return weekOffset == 0 ? QCoreApplication::translate("PlannerScreen", "This week")
                           : QCoreApplication::translate("PlannerScreen", "Week of %1").arg(Day::withYear(monday));
}

// Takes the kcal of one serving and multiplies here. Only exactly 1 is singular, so a half reads
// "0.5 servings".
QString plannedServingsText(double servings, double kcalPerServing)
{
    return (servings == 1 ? QCoreApplication::translate("PlannerScreen", "%1 serving · %2 kcal")
                          : QCoreApplication::translate("PlannerScreen", "%1 servings · %2 kcal"))
        .arg(Fmt::d2(servings), Fmt::thousands(kcalPerServing * servings));
}

// The policy affects only the net figure passed last.
QString plannedProjectionText(const Nutrients& projected, SugarAlcoholPolicy policy)
{
    return QCoreApplication::translate(
               "PlannerScreen", "Projected: %1 kcal · Protein %2 g · Fat %3 g · Carbs %4 g · Fibre %5 g · Net %6 g")
        .arg(Fmt::kcal(projected.kcal()), Fmt::g(projected.protein()), Fmt::g(projected.fat()),
             Fmt::g(projected.carbs()), Fmt::g(projected.fibre()), Fmt::g(projected.netCarbs(policy)));
}

QString plannedDifferenceText(double kcalTarget, double netCarbsTarget)
{
    return QCoreApplication::translate(
               "PlannerScreen",
               "This day is quite different from your targets (%1 kcal, %2 g net carbs). That may be fine if you "
               "plan other foods too.")
        .arg(Fmt::kcal(kcalTarget), Fmt::g(netCarbsTarget));
}
