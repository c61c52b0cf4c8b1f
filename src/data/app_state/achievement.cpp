#include "data/app_state/achievement.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A weight moved is the difference of two stored weights, so binary rounding leaves it a few
// ulps off what was entered: 80 − 78.01 is 1.98999…, and a loss of exactly 5 lb falls a hair
// short of its milestone. Measures are therefore read to a millionth, far finer than any
// scale, before they are compared or divided: the earned test and the percentage shown both
// see the amount that was entered.
double settled(double measure)
{
    constexpr double perUnit = 1e6;
    return std::round(measure * perUnit) / perUnit;
}

Achievement row(const QString& title, const QString& description, double value, double threshold)
{
    const double measured = settled(value);
    return {title, description, measured >= settled(threshold), std::clamp(measured / threshold, 0.0, 1.0)};
}

struct Milestone {
    double kg;
    QString text; // "2 kg", "5 lb"
};

std::array<Milestone, 3> milestones(UnitSystem units)
{
    const bool imperial = units == UnitSystem::imperial;
    const std::array<double, 3> steps = imperial ? std::array<double, 3>{5, 10, 20} : std::array<double, 3>{2, 5, 10};
    const QString unit = imperial ? QStringLiteral(" lb") : QStringLiteral(" kg");
    std::array<Milestone, 3> result;
    for (size_t i = 0; i < steps.size(); ++i) {
        const double kg = imperial ? steps[i] / UnitConstants::lbPerKg : steps[i];
        const double shown = imperial ? kg * UnitConstants::lbPerKg : kg;
        result[i] = {kg, QString::number(std::lround(shown)) + unit};
    }
    return result;
}

} // namespace

QList<Achievement> Achievements::rows(const AchievementCounts& c, Goal goal, UnitSystem units)
{
    QList<Achievement> list{
        row(QStringLiteral("7 Days Logged"), QStringLiteral("Log food on 7 different days."), c.loggedDays, 7),
        row(QStringLiteral("30 Days Logged"), QStringLiteral("Log food on 30 different days."), c.loggedDays, 30),
        row(QStringLiteral("Protein Target Consistency"),
            QStringLiteral("Reach 90% of your protein target on 10 days."), c.proteinDays, 10),
        row(QStringLiteral("Net Carb Consistency"),
            QStringLiteral("Stay within your net carb target on 10 logged days."), c.netCarbDays, 10),
        row(QStringLiteral("Exercise Goal"), QStringLiteral("Log exercise on 10 different days."), c.exerciseDays, 10),
        row(QStringLiteral("Walking Goal"), QStringLiteral("Log 10 walks."), c.walks, 10),
        row(QStringLiteral("Hydration Goal"), QStringLiteral("Reach your water goal on 7 days."), c.hydratedDays, 7),
    };
    if (goal == Goal::maintain)
        return list;

    const QString since = QLatin1Char(' ') + (goal == Goal::gain ? QStringLiteral("gained") : QStringLiteral("lost")) +
                          QStringLiteral(" since you started.");
    const std::array<Milestone, 3> steps = milestones(units);
    for (size_t i = 0; i < steps.size(); ++i) {
        const QString title =
            (i == 0 ? QStringLiteral("First ") : QString()) + steps[i].text + QStringLiteral(" Progress");
        list.append(row(title, steps[i].text + since, c.movedKg, steps[i].kg));
    }
    list.append(row(QStringLiteral("Halfway to Goal"), QStringLiteral("Half of the way to your goal weight."),
                    c.goalProgress, 0.5));
    list.append(
        row(QStringLiteral("Goal Reached"), QStringLiteral("You reached your goal weight."), c.goalProgress, 1));
    return list;
}
