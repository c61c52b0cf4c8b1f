/*
 * Builds the list of achievements from counts made elsewhere, holding no state of its own. Each
 * entry goes through row(), which compares one measure with one threshold and derives both the
 * earned flag and the progress from it. The weight milestones are worded in the user's unit but
 * measured in kilograms, so the weight moved is never converted.
 */
#include "data/app_state/achievement.h"

#include <QCoreApplication>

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
    // Here 80 − 78.01 becomes 1.99 again.
    const double measured = settled(value);
    // The threshold must not be zero, as it divides. It is settled for the comparison too, because
    // 5 lb in kilograms is an endless fraction that a settled measure could otherwise miss. The
    // clamp gives 0 for a negative measure, such as weight moved away from the goal, and 1 for
    // anything beyond the threshold; 3 walks of 10 give 0.3.
    return {title, description, measured >= settled(threshold), std::clamp(measured / threshold, 0.0, 1.0)};
}

// The two fields state the same amount: the threshold in kilograms whatever the unit system, and
// the wording in the user's unit.
struct Milestone {
    double kg;
    QString text; // "2 kg", "5 lb"
};

std::array<Milestone, 3> milestones(UnitSystem units)
{
    const bool imperial = units == UnitSystem::imperial;
    // Each system has round steps of its own rather than converted ones. They must stay in
    // ascending order, since rows() words the first one as "First".
    const std::array<double, 3> steps = imperial ? std::array<double, 3>{5, 10, 20} : std::array<double, 3>{2, 5, 10};
    const QString unit = imperial ? QCoreApplication::translate("Achievements", "%1 lb")
                                  : QCoreApplication::translate("Achievements", "%1 kg");
    std::array<Milestone, 3> result;
    for (size_t i = 0; i < steps.size(); ++i) {
        const double kg = imperial ? steps[i] / UnitConstants::lbPerKg : steps[i];
        const double shown = imperial ? kg * UnitConstants::lbPerKg : kg;
        // Dividing and multiplying back can leave 5 lb a hair off 5; lround makes it a whole
        // number again for the text.
        result[i] = {kg, unit.arg(std::lround(shown))};
    }
    return result;
}

} // namespace

QList<Achievement> Achievements::rows(const AchievementCounts& c, Goal goal, UnitSystem units)
{
    // The last argument of each row is the threshold, and the description repeats it in words:
    // change both together, in the translations as well. loggedDays feeds two rows, so 12 days
    // earn the first and put the second at 0.4.
    QList<Achievement> list{
        row(QCoreApplication::translate("Achievements", "7 Days Logged"),
            QCoreApplication::translate("Achievements", "Log food on 7 different days."), c.loggedDays, 7),
        row(QCoreApplication::translate("Achievements", "30 Days Logged"),
            QCoreApplication::translate("Achievements", "Log food on 30 different days."), c.loggedDays, 30),
        row(QCoreApplication::translate("Achievements", "Protein Target Consistency"),
            QCoreApplication::translate("Achievements", "Reach 90% of your protein target on 10 days."), c.proteinDays,
            10),
        row(QCoreApplication::translate("Achievements", "Net Carb Consistency"),
            QCoreApplication::translate("Achievements", "Stay within your net carb target on 10 logged days."),
            c.netCarbDays, 10),
        row(QCoreApplication::translate("Achievements", "Exercise Goal"),
            QCoreApplication::translate("Achievements", "Log exercise on 10 different days."), c.exerciseDays, 10),
        row(QCoreApplication::translate("Achievements", "Walking Goal"),
            QCoreApplication::translate("Achievements", "Log 10 walks."), c.walks, 10),
        row(QCoreApplication::translate("Achievements", "Hydration Goal"),
            QCoreApplication::translate("Achievements", "Reach your water goal on 7 days."), c.hydratedDays, 7),
    };
    // With no direction to move in, the weight rows have nothing to measure, so the list ends
    // after the fixed rows.
    if (goal == Goal::maintain)
        return list;

    // The amount stays open as %1 here and is filled in for each milestone below.
    const QString since = goal == Goal::gain
                              ? QCoreApplication::translate("Achievements", "%1 gained since you started.")
                              : QCoreApplication::translate("Achievements", "%1 lost since you started.");
    const std::array<Milestone, 3> steps = milestones(units);
    for (size_t i = 0; i < steps.size(); ++i) {
        const QString title = i == 0 ? QCoreApplication::translate("Achievements", "First %1 Progress")
                                     : QCoreApplication::translate("Achievements", "%1 Progress");
        list.append(row(title.arg(steps[i].text), since.arg(steps[i].text), c.movedKg, steps[i].kg));
    }
    // Both goal rows read the same fraction of the way: at 0.25 this one stands at 0.5 and the
    // next at 0.25.
    list.append(row(QCoreApplication::translate("Achievements", "Halfway to Goal"),
                    QCoreApplication::translate("Achievements", "Half of the way to your goal weight."), c.goalProgress,
                    0.5));
    list.append(row(QCoreApplication::translate("Achievements", "Goal Reached"),
                    QCoreApplication::translate("Achievements", "You reached your goal weight."), c.goalProgress, 1));
    return list;
}
