// Fitted portions, a meal's share of the day, the score of a portion and the forecast.

#include "domain/calc/macro_calculator.h"
#include "domain/meal_engine/meal_engine.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// Sets total and net carbs to the same figure and leaves fibre at 0, so a case states just the
// four amounts it varies.
Remaining left(double kcal, double protein, double fat, double netCarbs)
{
    return Remaining{.kcal = kcal, .protein = protein, .fat = fat, .carbs = netCarbs, .fibre = 0, .netCarbs = netCarbs};
}

// Large enough that a nutrient given this much room cannot be the one that limits a portion.
constexpr double plenty = 1e6;

} // namespace

// The portion is the smallest ratio of room to serving among the nutrients, capped at one serving
// and cut down to a step of 0.05. From half a serving up it counts as fitting.
TEST(FitPortion, LargestPartOfAServingThatFits)
{
    struct Case {
        const char* what;
        NutrientAmounts serving;
        Remaining remaining;
        PortionFit expected;
    };
    // Some cases worked through: 130 g protein against 125 g allowed is 0.96, cut to 0.95. With 20
    // g fat left, 25 % is only 5 g, so 15 g applies: 35 / 60 is 0.58, cut to 0.55. Protein already
    // 20 g over counts as nothing left, not as a debt, so 15 / 30 gives 0.5. In the last case
    // energy would allow 320 / 400 = 0.8, but net carbs allow 6 / 10 = 0.6.
    const Case cases[] = {
        {"whole serving fits",
         {.kcal = 500, .protein = 30, .fat = 20, .carbs = 20},
         left(600, 100, 100, 50),
         PortionFit::whole()},
        {"an empty serving always fits whole", {}, left(-200, -10, -10, -5), PortionFit::whole()},
        {"exactly half is offered", {.kcal = 500}, left(250, plenty, plenty, plenty), {0.5, true, true}},
        {"0.45 serving is not worth offering", {.kcal = 500}, left(225, plenty, plenty, plenty), {0.45, false, true}},
        // 350 / 500 / 0.05 is 13.999… in binary: the allowance keeps the 14th step.
        {"rounding noise does not lose a step", {.kcal = 500}, left(350, plenty, plenty, plenty), {0.7, true, true}},
        {"kcal over: nothing fits", {.kcal = 300}, left(-50, plenty, plenty, plenty), {0, false, true}},
        {"net carbs limit", {.carbs = 20}, left(plenty, plenty, plenty, 12), {0.6, true, true}},
        // Protein and fat may go past what is left by 25 % or 15 g, whichever is more.
        {"100 g protein left allows 125 g", {.protein = 125}, left(plenty, 100, plenty, plenty), PortionFit::whole()},
        {"100 g protein left, 130 g serving", {.protein = 130}, left(plenty, 100, plenty, plenty), {0.95, true, true}},
        {"40 g protein left allows 55 g", {.protein = 110}, left(plenty, 40, plenty, plenty), {0.5, true, true}},
        {"no protein left still allows 15 g", {.protein = 30}, left(plenty, -20, plenty, plenty), {0.5, true, true}},
        {"fat slack like protein", {.fat = 60}, left(plenty, plenty, 20, plenty), {0.55, true, true}},
        {"tightest room decides",
         {.kcal = 400, .protein = 10, .fat = 10, .carbs = 10},
         left(320, plenty, plenty, 6),
         {0.6, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PortionFit fit = MealEngine::fitPortion(Nutrients(c.serving), c.remaining, SugarAlcoholPolicy::none);
        // The steps of 0.05 are not exact in binary, so the portion is compared within a few units
        // in the last place.
        EXPECT_DOUBLE_EQ(fit.portion, c.expected.portion);
        EXPECT_EQ(fit.fits, c.expected.fits);
        EXPECT_EQ(fit.scaled, c.expected.scaled);
    }
}

TEST(FitPortion, NetCarbsFollowTheSugarAlcoholPolicy)
{
    // 20 g carbs of which 10 g erythritol: 20 g net without a policy, 10 g with one.
    const Nutrients serving({.carbs = 20, .sugarAlcohols = 10, .erythritol = 10});
    // Only net carbs can limit here: 5 g of room is a quarter of 20 g net and half of 10 g net.
    const Remaining r = left(plenty, plenty, plenty, 5);
    EXPECT_DOUBLE_EQ(MealEngine::fitPortion(serving, r, SugarAlcoholPolicy::none).portion, 0.25);
    EXPECT_DOUBLE_EQ(MealEngine::fitPortion(serving, r, SugarAlcoholPolicy::erythritolOnly).portion, 0.5);
}

// A meal gets its own share divided by the shares of the meals not yet logged, and it counts
// itself as open even when it has been logged.
TEST(MealTarget, ShareOfWhatIsLeft)
{
    const Remaining r{.kcal = 1000, .protein = 80, .fat = 40, .carbs = 60, .fibre = 20, .netCarbs = 50};
    const MealSplit threeMeals = MacroCalculator::defaultSplit(3, false); // 30 / 30 / 40
    struct Case {
        const char* what;
        MealTypeSet logged;
        MealType meal;
        double share;
    };
    // With breakfast logged, lunch gets 30 / (30 + 40) of the rest; with dinner logged too, 30 /
    // 30. Logging lunch itself leaves 30 / 100. The snack has no share in this split and gets a
    // flat 0.15, not scaled up for the logged breakfast.
    const Case cases[] = {
        {"nothing logged", {}, MealType::lunch, 0.3},
        {"breakfast logged", {MealType::breakfast}, MealType::lunch, 30.0 / 70},
        {"the meal itself logged still counts", {MealType::lunch}, MealType::lunch, 0.3},
        {"every other meal logged: all that is left", {MealType::breakfast, MealType::dinner}, MealType::lunch, 1},
        {"a meal the split does not list", {MealType::breakfast}, MealType::snack, 0.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Targets t = MealEngine::mealTarget(c.logged, c.meal, r, threeMeals);
        EXPECT_NEAR(t.kcal, 1000 * c.share, 1e-9);
        EXPECT_NEAR(t.protein, 80 * c.share, 1e-9);
        EXPECT_NEAR(t.fat, 40 * c.share, 1e-9);
        EXPECT_NEAR(t.carbs, 60 * c.share, 1e-9);
        EXPECT_NEAR(t.fibre, 20 * c.share, 1e-9);
        EXPECT_NEAR(t.netCarbs, 50 * c.share, 1e-9);
        EXPECT_TRUE(t.custom.isEmpty());
    }
}

TEST(MealTarget, AmountsAlreadyOverCountAsNothing)
{
    // Negative amounts become 0 before the share is taken. Dinner is the only meal in the split,
    // so its share is 1 and the 30 g of protein comes through whole.
    const Remaining over{.kcal = -120, .protein = 30, .fat = -5, .carbs = 10, .fibre = 8, .netCarbs = -2};
    MealSplit split;
    split.set(MealType::dinner, 100);
    const Targets t = MealEngine::mealTarget({}, MealType::dinner, over, split);
    EXPECT_EQ(t.kcal, 0);
    EXPECT_EQ(t.fat, 0);
    EXPECT_EQ(t.netCarbs, 0);
    EXPECT_DOUBLE_EQ(t.protein, 30);
}

TEST(MealTarget, ZeroShareSplitGivesTheWholeRest)
{
    MealSplit split;
    split.set(MealType::lunch, 0);
    split.set(MealType::dinner, 100);
    const Remaining r{.kcal = 500, .protein = 40};
    // With dinner logged the open shares add up to 0, which leaves nothing to divide by, so lunch
    // takes all 500 kcal. With dinner still open its share is 0 / 100.
    EXPECT_DOUBLE_EQ(MealEngine::mealTarget({MealType::dinner}, MealType::lunch, r, split).kcal, 500);
    EXPECT_DOUBLE_EQ(MealEngine::mealTarget({}, MealType::lunch, r, split).kcal, 0);
}

// The score adds up weighted departures from the meal target, so 0 is a perfect match and higher
// is worse; fibre and some preferences subtract from it. Each case changes one thing from the
// on-target portion, so the expected number is that term alone.
TEST(Score, EachTermAgainstTheMealTarget)
{
    // Meal target 600 kcal, 45 g protein, 30 g fat, 21 g net carbs; 70 g net carbs left in the day.
    ScoreContext base;
    base.mealTarget = Targets{600, 45, 30, 25, 4, 21, {}};
    // 70 g net carbs left keeps the doubled 42 g within the day, so the penalty for passing the
    // day's amount stays out until a case lowers this to 30.
    base.remaining = Remaining{.kcal = 1500, .protein = 100, .fat = 60, .carbs = 80, .fibre = 20, .netCarbs = 70};
    const NutrientAmounts onTarget{.kcal = 600, .protein = 45, .fat = 30, .carbs = 21};
    // Takes the amounts by value, so changing them leaves onTarget as it is for the other rows.
    const auto with = [](NutrientAmounts a, auto change) {
        change(a);
        return a;
    };
    struct Case {
        const char* what;
        NutrientAmounts portion;
        ScoreContext context;
        double expected;
    };
    const auto context = [&](auto change) {
        ScoreContext c = base;
        change(c);
        return c;
    };
    // Energy costs 3 times its relative distance either way: 900 against 600 is 0.5 off, so 1.5.
    // Missing protein costs 2.5 times the missing part, or 5 times when behind. Net carbs over
    // target cost 2.5 times the excess, or 6 when tight, and going past the day's 30 g adds 4 to
    // the 2.5. Doubled fat adds 1.2. The keto and higher-protein diets score the same as the
    // matching filters.
    const Case cases[] = {
        {"on target", onTarget, base, 0},
        {"half again the energy", with(onTarget, [](auto& a) { a.kcal = 900; }), base, 1.5},
        {"half again the energy costs the same as half of it", with(onTarget, [](auto& a) { a.kcal = 300; }), base,
         1.5},
        {"half the protein", with(onTarget, [](auto& a) { a.protein = 22.5; }), base, 1.25},
        {"half the protein when behind", with(onTarget, [](auto& a) { a.protein = 22.5; }),
         context([](auto& c) { c.proteinBehind = true; }), 2.5},
        {"more protein is free", with(onTarget, [](auto& a) { a.protein = 90; }), base, 0},
        {"twice the net carbs", with(onTarget, [](auto& a) { a.carbs = 42; }), base, 2.5},
        {"twice the net carbs when tight", with(onTarget, [](auto& a) { a.carbs = 42; }),
         context([](auto& c) { c.carbsTight = true; }), 6},
        {"net carbs past the day's", with(onTarget, [](auto& a) { a.carbs = 42; }),
         context([](auto& c) { c.remaining.netCarbs = 30; }), 6.5},
        {"twice the fat", with(onTarget, [](auto& a) { a.fat = 60; }), base, 1.2},
        {"fibre counts up to 10 g",
         with(onTarget,
              [](auto& a) {
                  // 41 g carbs less 20 g fibre is still 21 g net, so the carb term stays at 0 and
                  // only fibre shows: 10 counted grams at 0.03 each.
                  a.carbs = 41;
                  a.fibre = 20;
              }),
         base, -0.3},
        {"fibre when behind",
         with(onTarget,
              [](auto& a) {
                  // The same portion as above, now with 0.08 for each of the 10 counted grams.
                  a.carbs = 41;
                  a.fibre = 20;
              }),
         context([](auto& c) { c.fibreBehind = true; }), -0.8},
        {"more protein filter", onTarget, context([](auto& c) { c.filters = {EatFilter::moreProtein}; }), -0.3},
        {"higher-protein diet", onTarget, context([](auto& c) { c.dietPrefs = {DietPref::higherProtein}; }), -0.3},
        {"less fat filter", onTarget, context([](auto& c) { c.filters = {EatFilter::lessFat}; }), 0.25},
        {"fewer calories filter", onTarget, context([](auto& c) { c.filters = {EatFilter::fewerCalories}; }), 1.5},
        {"fewer net carbs filter", onTarget, context([](auto& c) { c.filters = {EatFilter::fewerNetCarbs}; }), 2.625},
        {"keto diet", onTarget, context([](auto& c) { c.dietPrefs = {DietPref::keto}; }), 2.625},
        {"more fibre filter",
         with(onTarget,
              [](auto& a) {
                  // Net carbs are again 25 − 4 = 21 g. The 4 g of fibre earn the usual 0.03 each,
                  // which is 0.12, and the filter takes off a further 0.6.
                  a.carbs = 25;
                  a.fibre = 4;
              }),
         context([](auto& c) { c.filters = {EatFilter::moreFibre}; }), -0.12 - 0.6},
        {"filters that only drop recipes do not score", onTarget, context([](auto& c) {
             c.filters = {EatFilter::noDairy, EatFilter::under30};
         }),
         0},
        // A 0 target counts any amount as exactly on it, and 0 as none of it.
        {"no meal target", onTarget, context([](auto& c) { c.mealTarget = Targets{}; }), 0},
        {"no protein against no target counts as none of it", with(onTarget, [](auto& a) { a.protein = 0; }),
         context([](auto& c) { c.mealTarget.protein = 0; }), 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Terms such as −0.12 − 0.6 are not exact in doubles, hence the tolerance.
        EXPECT_NEAR(MealEngine::score(Nutrients(c.portion), c.context), c.expected, 1e-9);
    }
}

TEST(Forecast, FiveRowsBeforeAndAfter)
{
    // Filled by position: the fourth figure is total carbs and the sixth net carbs, and it is the
    // sixth, 75, that the Net Carbs row must show.
    const Targets day{1800, 120, 70, 100, 25, 75, {}};
    // Net carbs eaten are 40 − 10 fibre − 6 erythritol = 24 g; the addition brings 15 − 5 = 10 g,
    // which makes 34.
    const Nutrients eaten(
        {.kcal = 900, .protein = 50, .fat = 30, .carbs = 40, .fibre = 10, .sugarAlcohols = 6, .erythritol = 6});
    const Nutrients adding({.kcal = 450, .protein = 35, .fat = 20, .carbs = 15, .fibre = 5});
    const QList<ForecastRow> rows =
        MealEngine::forecast(day, ShownFigures::of(eaten, SugarAlcoholPolicy::erythritolOnly), adding,
                             SugarAlcoholPolicy::erythritolOnly, 250);
    const QList<ForecastRow> expected{
        {"Calories", 900, 1350, 2050, "kcal"}, // the exercise allowance raises only the energy target
        {"Protein", 50, 85, 120, "g"},         {"Fat", 30, 50, 70, "g"},
        {"Net Carbs", 24, 34, 75, "g"},        {"Fibre", 10, 15, 25, "g"},
    };
    // Stops here on a wrong count, because the loop below indexes both lists together.
    ASSERT_EQ(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].label.toStdString());
        EXPECT_EQ(rows[i].label, expected[i].label);
        EXPECT_EQ(rows[i].unit, expected[i].unit);
        EXPECT_NEAR(rows[i].before, expected[i].before, 1e-9);
        EXPECT_NEAR(rows[i].after, expected[i].after, 1e-9);
        EXPECT_NEAR(rows[i].target, expected[i].target, 1e-9);
    }
}

// An amount is over once it passes 1.005 × target by more than rounding noise, so 2010 of 2000 is
// not over and 2010.01 is. With a target of 0, any real amount is over but 0 is not.
TEST(Forecast, OverOnlyPastHalfAPercent)
{
    struct Case {
        double after, target;
        bool over;
    };
    const Case cases[] = {
        {100.4, 100, false},   {1.005 * 100, 100, false}, // exactly 1.005 × target is still on target
        {100.5, 100, false},   {2010, 2000, false},       // though 1.005 × 2000 rounds below 2010 in doubles
        {2010.01, 2000, true}, {100.51, 100, true},
        {100.6, 100, true},    {1, 0, true}, // no test that the target is positive
        {0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.after << " of " << c.target);
        EXPECT_EQ((ForecastRow{"Protein", 0, c.after, c.target, "g"}).over(), c.over);
    }
    // The rows the engine makes follow the same rule.
    const QList<ForecastRow> rows =
        MealEngine::forecast(Targets{2000, 100, 70, 80, 25, 50, {}}, ShownFigures(),
                             Nutrients({.kcal = 2100, .protein = 100.6}), SugarAlcoholPolicy::none, 100);
    EXPECT_FALSE(rows[0].over()); // 2100 against 2000 + 100
    // Nothing was eaten before, so the added 100.6 g is the whole amount, just past the limit of
    // 100.5 g.
    EXPECT_TRUE(rows[1].over());
    EXPECT_FALSE(rows[2].over());
}
