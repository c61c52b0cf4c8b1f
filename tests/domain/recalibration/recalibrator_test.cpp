/*
 * Checks the calorie and macro recommendation made at a check-in, and the date of the next one.
 * losing() supplies a complete input, the cases change a few of its fields, and recommendAt() runs
 * it with a fixed BMR so that the expected kcal can be worked out by hand. Starting from an
 * estimate based on maintenance and goal, the result may be moved by the weight trend, a withheld
 * or limited decrease, the calorie floor and hand-set values. These steps add notes in one fixed
 * order, so several tests compare the whole list.
 */
#include "domain/recalibration/next_check_in.h"
#include "domain/recalibration/recalibrator.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// The sentences as the check-in review shows and stores them.
const QString weightHigher = "Your current weight is higher than when your previous targets were calculated.";
const QString weightLower = "Your current weight is lower than when your previous targets were calculated.";
const QString activityUp = "Your activity level has increased.";
const QString activityDown = "Your activity level has decreased.";
const QString differentRequirement =
    "Your recent weight trend and updated profile produced a different estimated energy requirement.";
const QString noChange =
    "Your updated information produces targets very close to your current ones, so no change is required.";
const QString fastLossNote = "Your recent trend shows weight changing faster than about 1% of body weight per week, "
                             "so the suggestion is a little higher.";
const QString slowGainNote =
    "Your weight trend has been rising more slowly than intended, so the suggestion adds a small amount of energy.";
const QString fastGainNote =
    "Your weight trend has been rising faster than intended, so the suggestion is slightly lower.";
const QString hardToFollowNote = "You said the plan has been hard to follow consistently. A lower calorie target is "
                                 "not suggested until the current one has been followed for a while.";
const QString gradualNote = "The change is limited to 200 kcal per check-in so targets are adjusted gradually.";
const QString lowTargetNote = "The calculation produced an unusually low energy target, so it was not applied. Please "
                              "consider individual guidance from a registered dietitian or other healthcare "
                              "professional.";
const QString reachedNote =
    "You have reached your goal weight. You can switch to weight maintenance and review maintenance targets.";
const QString approachingDeficitNote = "You are approaching your goal weight, so the suggested deficit is smaller.";
const QString approachingSurplusNote = "You are approaching your goal weight, so the suggested surplus is smaller.";
const QString handSetNote = "Your manually customized values were kept. Use \"Restore recommended targets\" to "
                            "return to calculated values.";
const QString plateauNote = "Your recent weight trend has been relatively stable. Many things affect weight, and a "
                            "lower calorie target will not automatically change this.";

// A BMR chosen by the test, so that each case states the maintenance it works from.
struct FixedBmr final : BmrFormula {
    explicit FixedBmr(double value) : value(value) {}
    // Ignores sex, age, height and weight, so a case can change the weight without moving the
    // maintenance it was written for.
    double bmr(Sex, int, double, double) const override { return value; }
    double value;
};

// Sedentary (factor 1.2), so maintenance = BMR × 1.2.
Recommendation recommendAt(double maintenance, const CheckInInput& in)
{
    // The calculator multiplies the BMR by the activity factor, so dividing by 1.2 first gives
    // back the stated maintenance: 1875 ÷ 1.2 = 1562.5, times 1.2 is 1875. With another activity
    // level the maintenance is no longer the one passed in.
    return Recalibrator(EnergyCalculator(std::make_shared<FixedBmr>(maintenance / 1.2))).recommend(in);
}

// A woman of 80 kg at 165 cm losing towards a distant 60 kg, following the plan well,
// with targets of 1800 kcal; a maintenance of 1875 kcal gives a new estimate of 1500.
CheckInInput losing()
{
    CheckInInput in;
    in.sex = Sex::female;
    in.age = 40;
    in.heightCm = 165;
    in.weightKg = 80;
    // Weight, activity and goal equal their previous values, so the base input gives no reason of
    // its own and a test sees just the ones it adds.
    in.previousWeightKg = 80;
    in.activity = in.previousActivity = ActivityLevel::sedentary;
    in.goal = in.previousGoal = Goal::lose;
    in.goalWeightKg = 60;
    in.lowCarb = LowCarbLevel::low;
    in.dietPrefs = {DietPref::standard};
    in.targets = Targets{1800, 150, 75, 85, 25, 60, {}};
    // A poor answer here would withhold the decrease to 1500 and hide the steps that most cases
    // are after.
    in.adherence = Adherence::very;
    return in;
}

// Six daily points in the last 30 days and the given 30-day slope.
WeightTrend trendWithSlope(double kgPerWeek, int points30 = 6)
{
    // slope14 and the weekly means stay unset, so a case tests the 30-day slope alone. The default
    // of six points matters: with five the trend is ignored.
    WeightTrend t;
    t.slope30 = kgPerWeek;
    t.points30 = points30;
    return t;
}

} // namespace

TEST(Recalibrator, GradualDecreaseExample)
{
    CheckInInput in = losing();
    in.previousWeightKg = 80.5;
    // A loss towards a distant goal aims at 80 % of maintenance: 1875 × 0.8 = 1500. That is 300
    // under the current 1800, so the step is cut to 200 and the macros are built for 1600, while
    // estimate.target keeps the uncut 1500.
    const Recommendation r = recommendAt(1875, in);
    EXPECT_DOUBLE_EQ(r.estimate.target, 1500);
    // 1600 kcal: protein min(144, 140); fibre 22; net 60; fat (1600 − 560 − 328) ÷ 9 = 79.1.
    EXPECT_EQ(r.targets, (Targets{1600, 140, 79, 82, 22, 60, {}}));
    EXPECT_TRUE(r.changed);
    EXPECT_FALSE(r.kept);
    EXPECT_FALSE(r.lowFloor);
    EXPECT_FALSE(r.reachedGoal);
    EXPECT_FALSE(r.approachingGoal);
    EXPECT_EQ(r.reasons, QStringList{weightLower});
    EXPECT_EQ(r.notes, QStringList{gradualNote});

    // Without a weight change the different-requirement line stands alone.
    const Recommendation same = recommendAt(1875, losing());
    EXPECT_EQ(same.reasons, QStringList{differentRequirement});
    EXPECT_EQ(same.notes, QStringList{gradualNote});
}

TEST(Recalibrator, SampleWomanAtHerCurrentTargetsNeedsNoChange)
{
    CheckInInput in = losing();
    in.activity = in.previousActivity = ActivityLevel::light;
    in.goalWeightKg = 70;
    // The current targets come from the same calculation at 1620 kcal, the value the check-in
    // should reach, so old and new match field by field.
    in.targets = MacroCalculator::calculate(Goal::lose, LowCarbLevel::low, in.dietPrefs, 0, 165, 1620, 80);
    in.previousWeightKg = 81; // a reason, replaced because nothing changes
    const Recommendation r = Recalibrator().recommend(in);
    // The default formula gives 10 × 80 + 6.25 × 165 − 5 × 40 − 161 = 1470.25, and times 1.375 for
    // light activity that is 2021.59375. Taking 80 % gives about 1617.3, which is rounded to 1620.
    EXPECT_NEAR(r.estimate.tdee, 2021.59375, 1e-9);
    EXPECT_DOUBLE_EQ(r.estimate.target, 1620);
    EXPECT_EQ(r.targets, in.targets);
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(r.reasons, QStringList{noChange});
    EXPECT_TRUE(r.notes.isEmpty());
}

TEST(Recalibrator, Reasons)
{
    struct Case {
        const char* name;
        double previousWeight;
        ActivityLevel previousActivity;
        Goal previousGoal;
        QStringList reasons;
    };
    // A weight change counts from 0.5 kg on, in either direction: 80 − 79.5 = 0.5 gives a reason,
    // 80 − 79.51 = 0.49 does not. The different-requirement sentence is a fallback for when
    // weight, activity and goal give none. Several reasons come in the order weight, activity,
    // goal. The new targets differ from the current ones in each row; otherwise the no-change
    // sentence would replace the list.
    const Case cases[] = {
        {"gained exactly 0.5 kg", 79.5, ActivityLevel::sedentary, Goal::lose, {weightHigher}},
        {"lost 0.5 kg", 80.5, ActivityLevel::sedentary, Goal::lose, {weightLower}},
        {"0.49 kg is no reason", 79.51, ActivityLevel::sedentary, Goal::lose, {differentRequirement}},
        {"activity decreased", 80, ActivityLevel::light, Goal::lose, {activityDown}},
        {"goal changed",
         80,
         ActivityLevel::sedentary,
         Goal::maintain,
         {"You changed your goal from maintenance to weight loss."}},
        {"all three, in order",
         82,
         ActivityLevel::extreme,
         Goal::gain,
         {weightLower, activityDown, "You changed your goal from weight gain to weight loss."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckInInput in = losing();
        in.previousWeightKg = c.previousWeight;
        in.previousActivity = c.previousActivity;
        in.previousGoal = c.previousGoal;
        EXPECT_EQ(recommendAt(1875, in).reasons, c.reasons);
    }

    CheckInInput up = losing();
    up.activity = ActivityLevel::moderate;
    up.goal = up.previousGoal = Goal::gain;
    // A current target far below the new estimate makes sure the targets change, so the activity
    // reason is not replaced by the no-change sentence.
    up.targets.kcal = 1500;
    EXPECT_EQ(recommendAt(1875, up).reasons, QStringList{activityUp});
}

TEST(Recalibrator, TrendStep)
{
    // For a loss, 1 % of 80 kg is 0.8 kg a week. Only a faster loss adds 150, so 1500 becomes 1650
    // at −0.9 and stays at −0.8. For a gain, a rate below 0.1 adds 100 (2200 to 2300) and one
    // above 0.5 takes off 100 (2200 to 2100); the limits themselves change nothing. The addition
    // for a slow gain also depends on adherence: somewhat or no answer leaves 2200.
    struct Case {
        const char* name;
        Goal goal;
        std::optional<Adherence> adherence;
        WeightTrend trend;
        double maintenance, currentKcal, kcal;
        QStringList notes;
    };
    // 79.0 − 79.9 is a change of −0.9 kg in one week, the same rate as the slopes that trigger the
    // step in the other loss rows.
    WeightTrend fallback; // no slopes: the change of the weekly means
    fallback.avg7 = 79.0;
    fallback.avgPrev7 = 79.9;
    fallback.points30 = 6;
    WeightTrend slope14Only;
    slope14Only.slope14 = -0.9;
    slope14Only.points30 = 6;
    // −0.5 is within the limit of 0.8, so a wrong preference for the 14-day value would show as
    // 1650 instead of 1500.
    WeightTrend both = trendWithSlope(-0.5); // 30 days wins over 14
    both.slope14 = -0.9;

    // Losing: estimate 1500 from 1875; current 1650 keeps the gradual limit out of the way.
    const Case cases[] = {
        {"lose faster than 1 %", Goal::lose, Adherence::very, trendWithSlope(-0.9), 1875, 1650, 1650, {fastLossNote}},
        {"lose at exactly 1 %", Goal::lose, Adherence::very, trendWithSlope(-0.8), 1875, 1650, 1500, {}},
        {"only five points", Goal::lose, Adherence::very, trendWithSlope(-0.9, 5), 1875, 1650, 1500, {}},
        {"14-day slope", Goal::lose, Adherence::very, slope14Only, 1875, 1650, 1650, {fastLossNote}},
        {"30-day slope first", Goal::lose, Adherence::very, both, 1875, 1650, 1500, {}},
        {"weekly means", Goal::lose, Adherence::very, fallback, 1875, 1650, 1650, {fastLossNote}},
        // Gaining: maintenance 2000 gives 2200.
        {"gain too slowly", Goal::gain, Adherence::mostly, trendWithSlope(0.05), 2000, 2200, 2300, {slowGainNote}},
        {"gain too fast", Goal::gain, Adherence::very, trendWithSlope(0.6), 2000, 2200, 2100, {fastGainNote}},
        {"gain at 0.5", Goal::gain, Adherence::very, trendWithSlope(0.5), 2000, 2200, 2200, {}},
        {"gain at 0.1", Goal::gain, Adherence::very, trendWithSlope(0.1), 2000, 2200, 2200, {}},
        {"gain, plan hard to follow", Goal::gain, Adherence::somewhat, trendWithSlope(0.05), 2000, 2200, 2200, {}},
        {"gain, no answer", Goal::gain, std::nullopt, trendWithSlope(0.05), 2000, 2200, 2200, {}},
        {"maintain ignores the trend", Goal::maintain, Adherence::very, trendWithSlope(-2), 2000, 2000, 2000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckInInput in = losing();
        in.goal = in.previousGoal = c.goal;
        // A goal weight well away from 80 kg, on the side the goal points to, keeps the reached
        // and approaching notes out of the compared list.
        in.goalWeightKg = c.goal == Goal::gain ? 100 : 60;
        in.adherence = c.adherence;
        in.trend = c.trend;
        in.targets.kcal = c.currentKcal;
        const Recommendation r = recommendAt(c.maintenance, in);
        EXPECT_DOUBLE_EQ(r.targets.kcal, c.kcal);
        EXPECT_EQ(r.notes, c.notes);
    }
}

TEST(Recalibrator, WithheldDecrease)
{
    // The average of 2105.6 is shown rounded to a whole number, and both numbers carry a thousands
    // separator.
    const QString intakeNote = "Your logged intake has averaged about 2,106 kcal/day, above your current target of "
                               "1,800 kcal/day. Lowering the target is not suggested; reviewing your food diary may "
                               "be more useful.";
    // A decrease is dropped and the current kcal kept for two causes, tried in this order: logged
    // intake, then adherence. Intake counts from four logged days on, with an average above, not
    // at, 1.08 × target; adherence counts when the answer is somewhat or not_. A decrease of 50 is
    // let through: 2187.5 × 0.8 = 1750 is 50 below 1800 and is applied, but 51 below 1801 and is
    // held. A withheld decrease leaves nothing to limit, so the gradual note does not appear with
    // it.
    struct Case {
        const char* name;
        std::optional<double> averageKcal;
        int loggedDays;
        std::optional<Adherence> adherence;
        double maintenance, currentKcal;
        bool kept;
        double kcal;
        QStringList notes;
    };
    // 1.08 × 1800 = 1944. Maintenance 1875 suggests 1500 (limited to 1600); 2187.5 suggests 1750.
    const Case cases[] = {
        {"logged intake above target", 2105.6, 4, Adherence::very, 1875, 1800, true, 1800, {intakeNote}},
        {"three logged days fall through", 2105.6, 3, Adherence::very, 1875, 1800, false, 1600, {gradualNote}},
        {"three days, then adherence", 2105.6, 3, Adherence::not_, 1875, 1800, true, 1800, {hardToFollowNote}},
        {"exactly 1.08 × target", 1944, 7, Adherence::very, 1875, 1800, false, 1600, {gradualNote}},
        {"exactly 1.08, hard to follow", 1944, 7, Adherence::somewhat, 1875, 1800, true, 1800, {hardToFollowNote}},
        {"no answer is not poor", std::nullopt, 0, std::nullopt, 1875, 1800, false, 1600, {gradualNote}},
        {"decrease of 50 is not tested", std::nullopt, 0, Adherence::not_, 2187.5, 1800, false, 1750, {}},
        // Kept at the current 1801, which the macro step rounds to 1800.
        {"decrease of 51 is", std::nullopt, 0, Adherence::not_, 2187.5, 1801, true, 1800, {hardToFollowNote}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckInInput in = losing();
        in.averageKcal = c.averageKcal;
        in.loggedDays = c.loggedDays;
        in.adherence = c.adherence;
        in.targets.kcal = c.currentKcal;
        const Recommendation r = recommendAt(c.maintenance, in);
        EXPECT_EQ(r.kept, c.kept);
        EXPECT_DOUBLE_EQ(r.targets.kcal, c.kcal);
        EXPECT_EQ(r.notes, c.notes);
    }
}

TEST(Recalibrator, KeptButUnchangedKeepsItsReasons)
{
    CheckInInput in = losing();
    // The current targets are calculated for 1800 kcal, so keeping 1800 yields the same values and
    // changed is false. The reasons stay, unlike in the no-change case above, because here a
    // decrease was suggested and held back.
    in.targets = MacroCalculator::calculate(Goal::lose, LowCarbLevel::low, in.dietPrefs, 0, 165, 1800, 80);
    in.previousWeightKg = 81;
    in.adherence = Adherence::not_;
    const Recommendation r = recommendAt(1875, in);
    EXPECT_TRUE(r.kept);
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(r.reasons, QStringList{weightLower});
}

TEST(Recalibrator, NoGradualLimitAfterAGoalChange)
{
    CheckInInput in = losing();
    // The goal differs from the previous one, so the fall of 300 kcal from 1800 to 1500 is taken
    // in one step instead of stopping at 1600.
    in.previousGoal = Goal::maintain;
    const Recommendation r = recommendAt(1875, in);
    EXPECT_DOUBLE_EQ(r.targets.kcal, 1500);
    EXPECT_TRUE(r.notes.isEmpty());

    // Increases are never limited.
    CheckInInput up = losing();
    // The rise from 1000 to 1500 is 500 kcal, more than twice the limit for a decrease.
    up.targets.kcal = 1000;
    EXPECT_DOUBLE_EQ(recommendAt(1875, up).targets.kcal, 1500);
}

TEST(Recalibrator, CalorieFloor)
{
    // The rows use the woman from losing(), whose floor is 1200. 1562.5 × 0.8 = 1250, plus 150 for
    // the fast loss, is 1400. 1140 × 1.1 = 1254 is rounded to 1250, and minus 100 for the fast
    // gain it is 1150, which stays under the floor. Where a loss would fall below the floor (1000
    // × 0.8 = 800), the result is the lower of floor and current target: 1100 for a current 1100,
    // 1200 for 1250.
    struct Case {
        const char* name;
        Goal goal;
        WeightTrend trend;
        double maintenance, currentKcal, kcal;
        bool lowFloor;
    };
    const Case cases[] = {
        // The estimate itself is floored: 1100 maintenance, floor 1200.
        {"maintain floored by the estimate", Goal::maintain, {}, 1100, 1300, 1200, true},
        // Not floored, and 1250 + 150 stays above.
        {"lose above the floor", Goal::lose, trendWithSlope(-0.9), 1562.5, 1300, 1400, false},
        // A gain user never takes the floor step: 1140 → 1250, lowered for a fast trend to 1150.
        {"gain lowered below the floor", Goal::gain, trendWithSlope(0.6), 1140, 1250, 1150, false},
        {"gain lowered, still above", Goal::gain, trendWithSlope(0.6), 1400, 1540, 1440, false},
        // A loss estimate under the floor is maintenance (1000); the check-in raises it to the
        // floor, or only to a current target that is itself under the floor.
        {"lose raised to a current target under the floor", Goal::lose, {}, 1000, 1100, 1100, true},
        {"lose raised to the floor", Goal::lose, {}, 1000, 1250, 1200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckInInput in = losing();
        in.goal = in.previousGoal = c.goal;
        in.trend = c.trend;
        in.targets.kcal = c.currentKcal;
        const Recommendation r = recommendAt(c.maintenance, in);
        EXPECT_DOUBLE_EQ(r.targets.kcal, c.kcal);
        EXPECT_EQ(r.lowFloor, c.lowFloor);
        // Only this note is looked for, because others appear too: a fast trend adds its own, and
        // a gain from 80 kg towards 60 kg counts as reached.
        EXPECT_EQ(r.notes.contains(lowTargetNote), c.lowFloor);
    }
}

TEST(Recalibrator, GoalNotes)
{
    struct Case {
        const char* name;
        Goal goal;
        double weight, goalWeight;
        bool reached, approaching;
        QString note;
    };
    // Reached covers the exact goal weight and weights beyond it in the goal's direction, and then
    // approaching is false. Being 2 kg away counts as approaching; the 20 kg of losing() does not.
    const Case cases[] = {
        {"lose reached", Goal::lose, 60, 60, true, false, reachedNote},
        {"lose below the goal", Goal::lose, 55, 60, true, false, reachedNote},
        {"lose approaching", Goal::lose, 62, 60, false, true, approachingDeficitNote},
        {"gain reached", Goal::gain, 60.2, 60, true, false, reachedNote},
        {"gain approaching", Goal::gain, 58, 60, false, true, approachingSurplusNote},
        {"maintain never", Goal::maintain, 60, 60, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckInInput in = losing();
        in.goal = in.previousGoal = c.goal;
        in.weightKg = in.previousWeightKg = c.weight;
        in.goalWeightKg = c.goalWeight;
        // Even the full deficit, 2000 × 0.8 = 1600, is just 200 below the current 1800, so the
        // gradual note stays out and the goal note stands alone.
        const Recommendation r = recommendAt(2000, in);
        EXPECT_EQ(r.reachedGoal, c.reached);
        EXPECT_EQ(r.approachingGoal, c.approaching);
        EXPECT_EQ(r.notes, c.note.isEmpty() ? QStringList{} : QStringList{c.note});
    }
}

TEST(Recalibrator, HandSetTargetsAreKept)
{
    CheckInInput in = losing();
    in.targets.custom = {"kcal", "fibre"};
    const Recommendation r = recommendAt(1875, in);
    // The hand-set kcal 1800 and fibre 25 are kept, and the rest is not refitted to them: fat 79
    // belongs to 1600 kcal, and carbs 82 is net 60 plus the calculated fibre 22. The gradual note
    // still appears because the limit worked on the calculated kcal.
    EXPECT_EQ(r.targets, (Targets{1800, 140, 79, 82, 25, 60, {"kcal", "fibre"}}));
    EXPECT_TRUE(r.changed); // protein 150 → 140
    EXPECT_EQ(r.notes, (QStringList{gradualNote, handSetNote}));
}

TEST(Recalibrator, NotesComeInTheirFixedOrder)
{
    // Maintenance 1000 makes a floored estimate; 62 kg near a 60 kg goal; losing 0.9 kg a week
    // (faster than 0.62); a hand-set protein; a plateau.
    CheckInInput in = losing();
    in.weightKg = in.previousWeightKg = 62;
    in.trend = trendWithSlope(-0.9);
    in.targets.custom = {"protein"};
    in.plateau = true;

    // The calculated energy lies far under the current 1800, so the limit sets 1600. That is above
    // the floor of 1200, yet the low-target note stays, because it reports the floored estimate
    // and not the final kcal.
    const Recommendation gradual = recommendAt(1000, in);
    EXPECT_EQ(gradual.notes, (QStringList{fastLossNote, gradualNote, lowTargetNote, approachingDeficitNote, handSetNote,
                                          plateauNote}));
    EXPECT_DOUBLE_EQ(gradual.targets.kcal, 1600);
    EXPECT_FALSE(gradual.kept);

    // The poor answer withholds the decrease, so the hard-to-follow note takes the place of the
    // gradual one and kcal stays at 1800. The other notes do not change.
    in.adherence = Adherence::not_;
    const Recommendation kept = recommendAt(1000, in);
    EXPECT_EQ(kept.notes, (QStringList{fastLossNote, hardToFollowNote, lowTargetNote, approachingDeficitNote,
                                       handSetNote, plateauNote}));
    EXPECT_DOUBLE_EQ(kept.targets.kcal, 1800);
    EXPECT_TRUE(kept.kept);
    EXPECT_TRUE(kept.lowFloor);
}

TEST(Recalibrator, MeaningfullyDifferent)
{
    const Targets base{1800, 140, 70, 150, 25, 60, {}};
    struct Case {
        const char* name;
        Targets::Changes change;
        bool different;
    };
    // The limits are inclusive: 50 kcal, or 5 g of protein, fat, net carbs or fibre, is enough by
    // itself. 49 kcal with 4 g everywhere is not, so small differences do not add up. Total
    // carbohydrate is left out of the comparison, even at 100 g more.
    const Case cases[] = {
        {"same", {}, false},
        {"49 kcal and 4 g everywhere",
         {.kcal = 1849, .protein = 144, .fat = 66, .carbs = 154, .fibre = 29, .netCarbs = 56},
         false},
        {"50 kcal", {.kcal = 1750}, true},
        {"5 g protein", {.protein = 145}, true},
        {"5 g fat", {.fat = 65}, true},
        {"5 g net carbs", {.netCarbs = 65}, true},
        {"5 g fibre alone", {.fibre = 20}, true},
        {"total carbohydrate alone", {.carbs = 250}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // base has no hand-set names and other has kcal, so the "same" row also shows that the set
        // of names does not count as a difference.
        const Targets other = base.copyWith({"kcal"}, c.change);
        EXPECT_EQ(Recalibrator::meaningfullyDifferent(base, other), c.different);
        // The sign of a difference must not matter, so the arguments are swapped as well.
        EXPECT_EQ(Recalibrator::meaningfullyDifferent(other, base), c.different);
    }
}

TEST(NextCheckInDate, AddsTheScheduledDays)
{
    struct Case {
        const char* from;
        int days;
        std::optional<QString> next;
    };
    // Days are counted by the calendar: 28 February plus 7 is 7 March in 2023 but 6 March in the
    // leap year 2024, and 30 December plus 14 passes into the next year. Zero or a negative number
    // of days gives no date at all.
    const Case cases[] = {
        {"2023-02-28", 7, QString("2023-03-07")},  {"2024-02-28", 7, QString("2024-03-06")},
        {"2024-12-30", 14, QString("2025-01-13")}, {"2024-03-01", 0, std::nullopt},
        {"2024-03-01", -1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " + " << c.days);
        EXPECT_EQ(nextCheckInDate(c.from, c.days), c.next);
    }
}
