/*
 * Projects a portion onto the day's figures and returns five rows in fixed order, each pairing the
 * amounts before and after with the target.
 */
#include "domain/meal_engine/meal_engine.h"

#include <QCoreApplication>

QList<ForecastRow> MealEngine::forecast(const Targets& targets, const ShownFigures& eaten, const Nutrients& adding,
                                        SugarAlcoholPolicy policy, double extraKcal)
{
    // The portion becomes shown figures under `policy` before it is added, so `before` and `after`
    // differ by exactly what the portion shows.
    const ShownFigures after = eaten + ShownFigures::of(adding, policy);
    const QString g = QStringLiteral("g");
    // Exercise raises the energy budget only.
    return {
        {QCoreApplication::translate("MealEngine", "Calories"), eaten.kcal, after.kcal, targets.kcal + extraKcal,
         QStringLiteral("kcal")},
        {QCoreApplication::translate("MealEngine", "Protein"), eaten.protein, after.protein, targets.protein, g},
        {QCoreApplication::translate("MealEngine", "Fat"), eaten.fat, after.fat, targets.fat, g},
        {QCoreApplication::translate("MealEngine", "Net Carbs"), eaten.netCarbs, after.netCarbs, targets.netCarbs, g},
        {QCoreApplication::translate("MealEngine", "Fibre"), eaten.fibre, after.fibre, targets.fibre, g},
    };
}
