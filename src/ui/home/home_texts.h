#pragma once
// The texts and sizes of the Home dashboard and the daily summary, as pure functions of
// the figures they show, so that every wording rule can be checked without widgets.

#include "core/units.h"
#include "domain/models/enums.h"
#include "domain/models/targets.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <set>

namespace HomeTexts {

// "Good Morning" before 12, "Good Afternoon" before 18, else "Good Evening".
QString greetingWord(int hour);
// "Good Morning, Ana!", or "Good Morning!" without a first name.
QString greetingTitle(int hour, const QString& firstName);

// "Manual — start any time" without a scheduled day, else "1 Day" / "5 Days".
QString checkInValue(std::optional<int> daysToCheckIn);
QString checkInReadyTitle(int checkInDays);

inline constexpr double minRingDiameter = 62;
inline constexpr double maxRingDiameter = 96;
// Four rings share the content width less 24 for the three gaps between them, each within
// 62 to 96 across; where the smallest rings leave less than that, the gaps narrow instead.
inline constexpr double ringGapsWidth = 24;
double ringDiameter(double contentWidth);

// "Calorie target includes 150 kcal from exercise (50% of your estimate)."; none without a credit.
std::optional<QString> exerciseCreditLine(double exerciseKcal, double exerciseAdjustPct);

// One cell of the "You Have Left Today" row.
struct RemainingCell {
    QString number;         // the amount without sign
    QString unitLine;       // "g", or "g over"
    QStringList labelLines; // the label broken at its spaces
    QString spoken;         // "Fat 12 g remaining", "Calories 240 kcal over target"
    bool over = false;
    bool operator==(const RemainingCell&) const = default;
};
RemainingCell remainingCell(const QString& label, double value, const QString& unit);

// Activity tile values.
QString waterTileValue(UnitSystem units, double drunkMl, double goalMl); // "750 mL / 2.5 L"
QString exerciseTileValue(double minutes, double kcal);                  // "45 min · 320 kcal est."
QString stepsTileValue(std::optional<int> steps);                        // "Add" or "8,412"

// The quick water chip of the unit system: its label and the amount it adds.
struct WaterChip {
    QString label;
    double ml = 0;
};
WaterChip waterChip(UnitSystem units);

// The meal types in diary order that are in the profile's pattern or were logged that day.
QList<MealType> shownMeals(const QList<MealType>& activeMeals, const std::set<MealType>& loggedMeals);
// The entries' names in diary order, or "Nothing logged".
QString mealSubtitle(const QStringList& entryNames);
QString mealKcalText(double kcal);    // "1,234 kcal"
QString mealNetText(double netCarbs); // "12 g net"

// The figures of one day that the summary sheet shows.
struct DaySummaryFigures {
    UnitSystem units = UnitSystem::metric;
    Targets targets;
    double budgetKcal = 0; // the kcal target with that day's exercise credit
    double eatenKcal = 0;
    double protein = 0;
    double fat = 0;
    double netCarbs = 0;
    double fibre = 0;
    double exerciseMinutes = 0;
    double exerciseKcal = 0;
    double waterMl = 0;
    double waterGoalMl = 0;
    std::optional<int> steps;
    std::optional<double> weightKg;
};

struct SummaryRow {
    QString label;
    QString value;
    bool operator==(const SummaryRow&) const = default;
};
// The intake rows (calories to fibre), shown above the divider.
QList<SummaryRow> summaryIntakeRows(const DaySummaryFigures& day);
// The activity rows (exercise to weight), shown below it.
QList<SummaryRow> summaryActivityRows(const DaySummaryFigures& day);

} // namespace HomeTexts
