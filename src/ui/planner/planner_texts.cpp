#include "ui/planner/planner_texts.h"

#include "core/units.h"

#include <QCoreApplication>

#include <cmath>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("PlannerScreen", text);
}
} // namespace

bool planDayDiffers(double kcal, double kcalTarget, double netCarbs, double netCarbsTarget)
{
    return 5 * std::abs(kcal - kcalTarget) > kcalTarget || 5 * netCarbs > 6 * netCarbsTarget;
}

QString plannerWeekLabel(int weekOffset, const QString& monday)
{
    return weekOffset == 0 ? tr("This week") : tr("Week of %1").arg(Day::withYear(monday));
}

QString plannedServingsText(double servings, double kcalPerServing)
{
    const QString count = servings == 1 ? tr("%1 serving") : tr("%1 servings");
    return count.arg(Fmt::d2(servings)) + tr(" · %1 kcal").arg(Fmt::thousands(kcalPerServing * servings));
}

QString plannedProjectionText(const Nutrients& projected, SugarAlcoholPolicy policy)
{
    return tr("Projected: %1 kcal · Protein %2 g · Fat %3 g · Carbs %4 g · Fibre %5 g · Net %6 g")
        .arg(Fmt::kcal(projected.kcal()), Fmt::g(projected.protein()), Fmt::g(projected.fat()),
             Fmt::g(projected.carbs()), Fmt::g(projected.fibre()), Fmt::g(projected.netCarbs(policy)));
}

QString plannedDifferenceText(double kcalTarget, double netCarbsTarget)
{
    return tr("This day is quite different from your targets (%1 kcal, %2 g net carbs). That may be fine if you "
              "plan other foods too.")
        .arg(Fmt::kcal(kcalTarget), Fmt::g(netCarbsTarget));
}
