/*
 * Works out suggested daily targets and collects the sentences that explain them. The energy
 * figure starts as the calculator's estimate, then passes through a trend correction, a check that
 * may withhold a decrease, a step limit and the calorie floor. Each stage takes the figure left by
 * the one before, so their order decides the result. Macros are derived from the final figure, and
 * the outcome is compared with the targets in force to choose the reasons shown. The helpers keep
 * no state; those that correct or hold back the figure append the note explaining it.
 */
#include "domain/recalibration/recalibrator.h"

#include "core/units.h"
#include "domain/calc/round_to.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Largest decrease of the energy target at one check-in while the goal stays the same.
constexpr double maxStepDownKcal = 200;

QString goalPhrase(Goal goal)
{
    switch (goal) {
    case Goal::lose:
        return QCoreApplication::translate("Recalibrator", "weight loss");
    case Goal::maintain:
        return QCoreApplication::translate("Recalibrator", "maintenance");
    case Goal::gain:
        return QCoreApplication::translate("Recalibrator", "weight gain");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

// Meeting the goal weight exactly counts as reached. Maintenance has no end point, so it never
// does.
bool isReached(const CheckInInput& in)
{
    switch (in.goal) {
    case Goal::gain:
        return in.weightKg >= in.goalWeightKg;
    case Goal::lose:
        return in.weightKg <= in.goalWeightKg;
    case Goal::maintain:
        return false;
    }
    return false;
}

// An empty list has a meaning: recommend() then supplies a general reason if the targets changed.
QStringList changeReasons(const CheckInInput& in)
{
    QStringList reasons;
    const double weightChange = in.weightKg - in.previousWeightKg;
    // Smaller differences go unmentioned although the estimate still uses the new weight: 80.0 to
    // 80.4 kg adds no reason, 80.0 to 80.5 kg does.
    if (std::fabs(weightChange) >= 0.5) {
        reasons << (weightChange > 0
                        ? QCoreApplication::translate(
                              "Recalibrator",
                              "Your current weight is higher than when your previous targets were calculated.")
                        : QCoreApplication::translate(
                              "Recalibrator",
                              "Your current weight is lower than when your previous targets were calculated."));
    }
    // Relies on ActivityLevel listing its enumerators from least to most active.
    if (in.activity > in.previousActivity)
        reasons << QCoreApplication::translate("Recalibrator", "Your activity level has increased.");
    else if (in.activity < in.previousActivity)
        reasons << QCoreApplication::translate("Recalibrator", "Your activity level has decreased.");
    if (in.goal != in.previousGoal) {
        reasons << QCoreApplication::translate("Recalibrator", "You changed your goal from %1 to %2.")
                       .arg(goalPhrase(in.previousGoal), goalPhrase(in.goal));
    }
    return reasons;
}

// An unanswered question is an empty optional, which equals no enumerator, so both this and
// followedPoorly() are false for it.
bool followedWell(const std::optional<Adherence>& a)
{
    return a == Adherence::very || a == Adherence::mostly;
}

bool followedPoorly(const std::optional<Adherence>& a)
{
    return a == Adherence::somewhat || a == Adherence::not_;
}

// Corrects the energy target for a trend that runs faster or slower than the goal intends.
double trendAdjusted(const CheckInInput& in, double kcal, QStringList& notes)
{
    const std::optional<double> slope = TrendCalculator::weeklyChange(in.trend);
    // The slope may move the target only when the trend has at least six points.
    if (!slope || in.trend.points30 <= 5)
        return kcal;
    if (in.goal == Goal::lose) {
        // The limit scales with body weight: at 80 kg it is -0.8 kg a week, so a slope of -0.9
        // adds 150 kcal and -0.7 adds nothing.
        if (*slope < -0.01 * in.weightKg) {
            notes << QCoreApplication::translate(
                "Recalibrator", "Your recent trend shows weight changing faster than about 1% of body weight per "
                                "week, so the suggestion is a little higher.");
            return kcal + 150;
        }
    } else if (in.goal == Goal::gain && followedWell(in.adherence)) {
        // Slopes from 0.1 to 0.5, both ends included, leave a gain target alone.
        if (*slope < 0.1) {
            notes << QCoreApplication::translate(
                "Recalibrator", "Your weight trend has been rising more slowly than intended, so the suggestion "
                                "adds a small amount of energy.");
            return kcal + 100;
        }
        if (*slope > 0.5) {
            notes << QCoreApplication::translate(
                "Recalibrator", "Your weight trend has been rising faster than intended, so the suggestion is "
                                "slightly lower.");
            return kcal - 100;
        }
    }
    return kcal;
}

// A lower loss target is not offered while the current one is not being followed.
bool withholdsDecrease(const CheckInInput& in, double kcal, double current, QStringList& notes)
{
    // A cut of up to 50 kcal passes unquestioned: with a current target of 2000, 1950 is let
    // through and 1949 goes on to the checks below.
    if (in.goal != Goal::lose || kcal >= current - 50)
        return false;
    // Logged intake is tried before the adherence answer, so at most one note is added. For a
    // current target of 2000 the average must exceed 2160 over at least four logged days.
    if (in.averageKcal && in.loggedDays > 3 && *in.averageKcal > 1.08 * current) {
        notes << QCoreApplication::translate("Recalibrator",
                                             "Your logged intake has averaged about %1 kcal/day, above your current "
                                             "target of %2 kcal/day. Lowering the target is not suggested; reviewing "
                                             "your food diary may be more useful.")
                     .arg(Fmt::thousands(*in.averageKcal), Fmt::thousands(current));
        return true;
    }
    if (followedPoorly(in.adherence)) {
        notes << QCoreApplication::translate(
            "Recalibrator", "You said the plan has been hard to follow consistently. A lower calorie target is "
                            "not suggested until the current one has been followed for a while.");
        return true;
    }
    return false;
}

} // namespace

// Rises and falls count alike, and a single value at its threshold is enough.
bool Recalibrator::meaningfullyDifferent(const Targets& a, const Targets& b)
{
    return std::fabs(a.kcal - b.kcal) >= 50 || std::fabs(a.protein - b.protein) >= 5 || std::fabs(a.fat - b.fat) >= 5 ||
           std::fabs(a.netCarbs - b.netCarbs) >= 5 || std::fabs(a.fibre - b.fibre) >= 5;
}

Recommendation Recalibrator::recommend(const CheckInInput& in) const
{
    Recommendation r;
    const Targets& current = in.targets;
    const double currentKcal = current.kcal;

    r.reachedGoal = isReached(in);
    r.estimate = energy_.estimate(in.activity, in.age, in.goal, in.sex, in.goalWeightKg, in.heightCm, in.weightKg);
    double kcal = r.estimate.target;
    r.reasons = changeReasons(in);

    kcal = trendAdjusted(in, kcal, r.notes);

    // Must see the trend-corrected figure, since the correction can turn a real cut into one too
    // small to withhold. Once kept, the figure equals the current target and the step limit below
    // cannot fire.
    r.kept = withholdsDecrease(in, kcal, currentKcal, r.notes);
    if (r.kept)
        kcal = currentKcal;

    // From 2200, a figure of 1900 becomes 2000. A changed goal skips the limit, because moving
    // from gain to loss can need a larger drop at once.
    if (in.goal == in.previousGoal && kcal < currentKcal - maxStepDownKcal) {
        r.notes << QCoreApplication::translate("Recalibrator",
                                               "The change is limited to %1 kcal per check-in so targets are adjusted "
                                               "gradually.")
                       .arg(QString::number(maxStepDownKcal));
        kcal = currentKcal - maxStepDownKcal;
    }

    // A gain target is left where the trend put it: its surplus is above maintenance already.
    r.lowFloor = r.estimate.floored;
    // The result never exceeds the floor and never falls below the incoming figure. With a floor
    // of 1200, a figure of 1000 becomes 1200 if the current target is 1500, but 1100 if the
    // current target is already 1100.
    if (in.goal != Goal::gain && kcal < r.estimate.floor) {
        kcal = std::min(std::max(kcal, currentKcal), r.estimate.floor);
        r.lowFloor = true;
    }
    if (r.lowFloor) {
        r.notes << QCoreApplication::translate(
            "Recalibrator", "The calculation produced an unusually low energy target, so it was not applied. "
                            "Please consider individual guidance from a registered dietitian or other "
                            "healthcare professional.");
    }

    // Being at the goal takes precedence over being near it, so only one of these notes appears.
    if (r.reachedGoal) {
        r.notes << QCoreApplication::translate(
            "Recalibrator", "You have reached your goal weight. You can switch to weight maintenance and review "
                            "maintenance targets.");
    } else if (r.estimate.nearGoal) {
        r.notes << (in.goal == Goal::lose
                        ? QCoreApplication::translate("Recalibrator",
                                                      "You are approaching your goal weight, so the suggested "
                                                      "deficit is smaller.")
                        : QCoreApplication::translate("Recalibrator",
                                                      "You are approaching your goal weight, so the suggested "
                                                      "surplus is smaller."));
    }

    // Macros come last because they are split from the energy figure; any later change to kcal
    // would leave them out of step.
    r.targets =
        MacroCalculator::applyOverrides(MacroCalculator::calculate(in.goal, in.lowCarb, in.dietPrefs, in.customNet,
                                                                   in.heightCm, roundTo(kcal, 10), in.weightKg),
                                        current);
    if (current.isCustomized()) {
        r.notes << QCoreApplication::translate(
            "Recalibrator", "Your manually customized values were kept. Use \"Restore recommended targets\" to "
                            "return to calculated values.");
    }

    // Compared after the overrides, so the test covers the targets actually offered, not the
    // calculated ones.
    r.changed = meaningfullyDifferent(r.targets, current);
    if (r.changed && r.reasons.isEmpty())
        r.reasons << QCoreApplication::translate(
            "Recalibrator", "Your recent weight trend and updated profile produced a different estimated "
                            "energy requirement.");
    // Replaces any reasons gathered earlier, since they would explain a change that is not being
    // offered. A withheld decrease is excluded because its note already says why nothing moved.
    if (!r.changed && !r.kept)
        r.reasons = {QCoreApplication::translate(
            "Recalibrator", "Your updated information produces targets very close to your current ones, so "
                            "no change is required.")};

    // A plateau only adds a note; it has no effect on the targets.
    if (in.plateau) {
        r.notes << QCoreApplication::translate(
            "Recalibrator", "Your recent weight trend has been relatively stable. Many things affect weight, and "
                            "a lower calorie target will not automatically change this.");
    }

    r.approachingGoal = r.estimate.nearGoal && !r.reachedGoal;
    return r;
}
