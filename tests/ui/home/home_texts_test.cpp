// The wording and sizing rules of the Home dashboard and the daily summary.
#include "ui/home/home_texts.h"

#include <gtest/gtest.h>

#include <optional>

using namespace HomeTexts;

namespace {

// The cases sit on both sides of each change: 11 is still morning, 12 the first hour of the
// afternoon, 17 its last, and 18 begins the evening. An empty name drops the comma as well as the
// name.
TEST(HomeTexts, GreetingFollowsTheHourAndTheFirstName)
{
    const struct {
        int hour;
        const char* name;
        const char* title;
    } cases[] = {
        {0, "Ana", "Good Morning, Ana!"},    {11, "Ana", "Good Morning, Ana!"},
        {12, "Ana", "Good Afternoon, Ana!"}, {17, "Ana", "Good Afternoon, Ana!"},
        {18, "Ana", "Good Evening, Ana!"},   {23, "Ana", "Good Evening, Ana!"},
        {11, "", "Good Morning!"},           {18, "", "Good Evening!"},
        {9, " Jo ", "Good Morning,  Jo !"}, // used as stored
    };
    for (const auto& c : cases)
        EXPECT_EQ(greetingTitle(c.hour, QString::fromUtf8(c.name)), QString::fromUtf8(c.title)) << c.hour << c.name;
}

// Only 1 takes the singular "Day", and no value at all means a manual schedule. The ready title
// says "weekly" for an interval of exactly 7 days; anything else tried here, 0 included, gets the
// general wording.
TEST(HomeTexts, CheckInValueAndReadyTitle)
{
    EXPECT_EQ(checkInValue(std::nullopt), QStringLiteral("Manual \u2014 start any time"));
    EXPECT_EQ(checkInValue(1), QStringLiteral("1 Day"));
    EXPECT_EQ(checkInValue(2), QStringLiteral("2 Days"));
    EXPECT_EQ(checkInValue(14), QStringLiteral("14 Days"));
    EXPECT_EQ(checkInReadyTitle(7), QStringLiteral("Your weekly check-in is ready"));
    EXPECT_EQ(checkInReadyTitle(14), QStringLiteral("Your progress check-in is ready"));
    EXPECT_EQ(checkInReadyTitle(0), QStringLiteral("Your progress check-in is ready"));
}

// Worked through: (273 - 24) / 4 = 62.25 and (407 - 24) / 4 = 95.75. The limits are met exactly at
// 272, giving 62, and at 408, giving 96. A width of 0 would come to -6 and is held at 62.
TEST(HomeTexts, RingDiameterIsAQuarterOfTheWidthLess24WithinItsLimits)
{
    const struct {
        double width;
        double diameter;
    } cases[] = {{0, 62}, {200, 62}, {272, 62}, {273, 62.25}, {340, 79}, {407, 95.75}, {408, 96}, {900, 96}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ringDiameter(c.width), c.diameter) << c.width;
}

TEST(HomeTexts, ExerciseCreditLineOnlyWithACredit)
{
    // 50% of 300 is 150. The line names the credited part, not the whole estimate.
    EXPECT_EQ(exerciseCreditLine(300, 50),
              QStringLiteral("Calorie target includes 150 kcal from exercise (50% of your estimate)."));
    EXPECT_EQ(exerciseCreditLine(2468, 100),
              QStringLiteral("Calorie target includes 2,468 kcal from exercise (100% of your estimate)."));
    // Either factor at zero gives no line at all rather than a sentence about 0 kcal.
    EXPECT_EQ(exerciseCreditLine(300, 0), std::nullopt);
    EXPECT_EQ(exerciseCreditLine(0, 50), std::nullopt);
}

TEST(HomeTexts, RemainingCellMarksOverOnlyWhenTheShownAmountIsOver)
{
    // The amount is rounded first, and only then is the cell judged over or not: -0.4 rounds to 0
    // and is not over, while -0.6 rounds to 1 and is. The number never carries a minus sign;
    // "over" in the unit line tells the direction. The spoken text leaves out the thousands
    // separator, 1235 against the shown 1,235.
    const struct {
        const char* label;
        double value;
        const char* unit;
        const char* number;
        const char* unitLine;
        bool over;
        const char* spoken;
    } cases[] = {
        {"Fat", 12, "g", "12", "g", false, "Fat 12 g remaining"},
        {"Fat", -0.4, "g", "0", "g", false, "Fat 0 g remaining"},
        {"Fat", -0.6, "g", "1", "g over", true, "Fat 1 g over target"},
        // Rounds to 1: shown as over, never as "1 g" left.
        {"Fat", -0.5, "g", "1", "g over", true, "Fat 1 g over target"},
        {"Calories", -1234.6, "kcal", "1,235", "kcal over", true, "Calories 1235 kcal over target"},
        {"Calories", 1520.2, "kcal", "1,520", "kcal", false, "Calories 1520 kcal remaining"},
        {"Calories", -240, "kcal", "240", "kcal over", true, "Calories 240 kcal over target"},
    };
    for (const auto& c : cases) {
        const RemainingCell cell = remainingCell(QString::fromLatin1(c.label), c.value, QString::fromLatin1(c.unit));
        EXPECT_EQ(cell.number, QString::fromLatin1(c.number)) << c.value;
        EXPECT_EQ(cell.unitLine, QString::fromLatin1(c.unitLine)) << c.value;
        EXPECT_EQ(cell.over, c.over) << c.value;
        EXPECT_EQ(cell.spoken, QString::fromLatin1(c.spoken)) << c.value;
    }
    // A label of two words is split at the space, one word to a line.
    EXPECT_EQ(remainingCell(QStringLiteral("Net Carbs"), 3, QStringLiteral("g")).labelLines,
              (QStringList{QStringLiteral("Net"), QStringLiteral("Carbs")}));
}

// The no-break spaces are part of the expected text: they keep each figure on one line with its
// unit, so the tile can wrap only at the ordinary spaces around the separator.
TEST(HomeTexts, ActivityTileValues)
{
    EXPECT_EQ(waterTileValue(UnitSystem::metric, 750, 2500), QStringLiteral("750\u00A0mL / 2.5\u00A0L"));
    // At 29.5735 mL to the ounce, 2500 mL are 84.535 oz, shown as 84.5. A whole number such as 8
    // is shown without a decimal.
    EXPECT_EQ(waterTileValue(UnitSystem::imperial, 236.5882365, 2500), QStringLiteral("8\u00A0oz / 84.5\u00A0oz"));
    EXPECT_EQ(exerciseTileValue(45, 320), QStringLiteral("45\u00A0min \u00B7 320\u00A0kcal\u00A0est."));
    EXPECT_EQ(exerciseTileValue(0, 0), QStringLiteral("0\u00A0min \u00B7 0\u00A0kcal\u00A0est."));
    // From an hour up the minutes are split: 90 becomes 1 h 30 min.
    EXPECT_EQ(exerciseTileValue(90, 1250),
              QStringLiteral("1\u00A0h\u00A030\u00A0min \u00B7 1,250\u00A0kcal\u00A0est."));
    EXPECT_EQ(stepsTileValue(std::nullopt), QStringLiteral("Add"));
    EXPECT_EQ(stepsTileValue(8412), QStringLiteral("8,412"));
}

// The label is rounded for reading, but the amount to be stored is the exact volume of 8 US fluid
// ounces.
TEST(HomeTexts, WaterChipFollowsTheUnitSystem)
{
    EXPECT_EQ(waterChip(UnitSystem::metric).label, QStringLiteral("250 mL water"));
    EXPECT_DOUBLE_EQ(waterChip(UnitSystem::metric).ml, 250);
    EXPECT_EQ(waterChip(UnitSystem::imperial).label, QStringLiteral("8 oz water"));
    EXPECT_DOUBLE_EQ(waterChip(UnitSystem::imperial).ml, 236.5882365);
}

TEST(HomeTexts, MealsShownArePatternPlusLoggedInDiaryOrder)
{
    using M = MealType;
    // The result is the union of both inputs in the fixed order breakfast, lunch, dinner, snack.
    // The order of the active list does not matter, as the snack and breakfast case shows, and a
    // meal that is both active and logged appears once.
    const struct {
        QList<M> active;
        std::set<M> logged;
        QList<M> shown;
    } cases[] = {
        {{M::lunch, M::dinner}, {}, {M::lunch, M::dinner}},
        {{M::lunch, M::dinner}, {M::snack}, {M::lunch, M::dinner, M::snack}},
        {{M::lunch, M::dinner}, {M::breakfast, M::snack}, {M::breakfast, M::lunch, M::dinner, M::snack}},
        {{M::dinner, M::snack}, {M::dinner}, {M::dinner, M::snack}},
        {{M::snack, M::breakfast}, {}, {M::breakfast, M::snack}},
        {{}, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownMeals(c.active, c.logged), c.shown);
}

TEST(HomeTexts, MealRowTexts)
{
    EXPECT_EQ(mealSubtitle({}), QStringLiteral("Nothing logged"));
    // Names are joined with ", " as they are, so a comma inside a name is not marked in any way.
    EXPECT_EQ(mealSubtitle({QStringLiteral("Oats"), QStringLiteral("Tea, black")}), QStringLiteral("Oats, Tea, black"));
    EXPECT_EQ(mealKcalText(1234.4), QStringLiteral("1,234 kcal"));
    // Halves round up: 11.5 is shown as 12.
    EXPECT_EQ(mealNetText(11.5), QStringLiteral("12 g net"));
}

// A full day in metric units, the default these rows rely on. The summary tests share it and
// change only the fields they are about.
DaySummaryFigures sampleDay()
{
    DaySummaryFigures day;
    day.targets = Targets{.kcal = 1700, .protein = 120, .fat = 70, .carbs = 150, .fibre = 30, .netCarbs = 120};
    // Differs on purpose from the 1700 of targets.kcal: the Calories row has to show the budget,
    // 1,850, and would read 1,700 if it took the plain target.
    day.budgetKcal = 1850;
    day.eatenKcal = 1420;
    day.protein = 45.4;
    day.fat = 52.5;
    day.netCarbs = 80;
    day.fibre = 12;
    day.exerciseMinutes = 45;
    day.exerciseKcal = 300;
    day.waterMl = 750;
    day.waterGoalMl = 2500;
    day.steps = 8412;
    day.weightKg = 72.34;
    return day;
}

// Flattens each row to "label = value", so that one comparison covers labels, values and order,
// and a failure prints readable text.
QStringList joined(const QList<SummaryRow>& rows)
{
    QStringList out;
    for (const SummaryRow& r : rows)
        out.append(r.label + QStringLiteral(" = ") + r.value);
    return out;
}

TEST(HomeTexts, SummaryRowsOfARecordedDay)
{
    const DaySummaryFigures day = sampleDay();
    // Grams are rounded to whole numbers: 45.4 gives 45 and 52.5 gives 53. The unit stands once,
    // after the target.
    EXPECT_EQ(joined(summaryIntakeRows(day)), (QStringList{
                                                  QStringLiteral("Calories = 1,420 / 1,850"),
                                                  QStringLiteral("Protein = 45 / 120 g"),
                                                  QStringLiteral("Fat = 53 / 70 g"),
                                                  QStringLiteral("Net Carbs = 80 / 120 g"),
                                                  QStringLiteral("Fibre = 12 / 30 g"),
                                              }));
    // Net energy is what was eaten less the exercise estimate, 1420 - 300 = 1,120. Weight keeps
    // one decimal, so 72.34 reads 72.3.
    EXPECT_EQ(joined(summaryActivityRows(day)), (QStringList{
                                                    QStringLiteral("Exercise = 45 min"),
                                                    QStringLiteral("Estimated Exercise Energy = 300 kcal"),
                                                    QStringLiteral("Estimated Net Energy Intake = 1,120 kcal"),
                                                    QStringLiteral("Water = 750\u00A0mL / 2.5\u00A0L"),
                                                    QStringLiteral("Steps = 8,412"),
                                                    QStringLiteral("Weight = 72.3 kg"),
                                                }));
}

// Exercise above intake gives 1200 - 1500 = -300, which is shown as it is and not held at zero.
// The sign expected is the true minus U+2212, not a hyphen.
TEST(HomeTexts, SummaryOfADayWithoutRecordsAndNegativeNetEnergy)
{
    DaySummaryFigures day = sampleDay();
    day.eatenKcal = 1200;
    day.exerciseKcal = 1500;
    day.exerciseMinutes = 0;
    day.steps.reset();
    day.weightKg.reset();
    day.units = UnitSystem::imperial;
    const QList<SummaryRow> rows = summaryActivityRows(day);
    // Days without steps or weight keep all six rows, so the positions used below hold. The check
    // is fatal because indexing past the end of a QList is not allowed.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].value, QStringLiteral("0 min"));
    EXPECT_EQ(rows[2].value, QStringLiteral("\u2212300 kcal"));
    // 750 / 29.5735 = 25.36, shown as 25.4. Setting the units changes the water row while the
    // stored amounts stay in millilitres.
    EXPECT_EQ(rows[3].value, QStringLiteral("25.4\u00A0oz / 84.5\u00A0oz"));
    EXPECT_EQ(rows[4].value, QStringLiteral("Not recorded"));
    EXPECT_EQ(rows[5].value, QStringLiteral("Not recorded"));
}

} // namespace
