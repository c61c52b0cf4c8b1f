#include "domain/meal_engine/meal_engine.h"

QList<ForecastRow> MealEngine::forecast(const Targets& targets, const Nutrients& eaten, const Nutrients& adding,
                                        SugarAlcoholPolicy policy, double extraKcal)
{
    const Nutrients after = eaten + adding;
    const QString g = QStringLiteral("g");
    // Exercise raises the energy budget only.
    return {
        {QStringLiteral("Calories"), eaten.kcal(), after.kcal(), targets.kcal + extraKcal, QStringLiteral("kcal")},
        {QStringLiteral("Protein"), eaten.protein(), after.protein(), targets.protein, g},
        {QStringLiteral("Fat"), eaten.fat(), after.fat(), targets.fat, g},
        {QStringLiteral("Net Carbs"), eaten.netCarbs(policy), after.netCarbs(policy), targets.netCarbs, g},
        {QStringLiteral("Fibre"), eaten.fibre(), after.fibre(), targets.fibre, g},
    };
}
