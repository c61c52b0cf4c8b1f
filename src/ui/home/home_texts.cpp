#include "ui/home/home_texts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace HomeTexts {

QString greetingWord(int hour)
{
    if (hour < 12)
        return QStringLiteral("Good Morning");
    if (hour < 18)
        return QStringLiteral("Good Afternoon");
    return QStringLiteral("Good Evening");
}

QString greetingTitle(int hour, const QString& firstName)
{
    QString title = greetingWord(hour);
    if (!firstName.isEmpty())
        title += QStringLiteral(", ") + firstName;
    return title + QLatin1Char('!');
}

QString checkInValue(std::optional<int> days)
{
    if (!days)
        return QStringLiteral("Manual \u2014 start any time");
    return QString::number(*days) + QStringLiteral(" Day") + (*days == 1 ? QString() : QStringLiteral("s"));
}

QString checkInReadyTitle(int checkInDays)
{
    return checkInDays == 7 ? QStringLiteral("Your weekly check-in is ready")
                            : QStringLiteral("Your progress check-in is ready");
}

double ringDiameter(double contentWidth)
{
    return std::clamp((contentWidth - ringGapsWidth) / 4, minRingDiameter, maxRingDiameter);
}

std::optional<QString> exerciseCreditLine(double exerciseKcal, double exerciseAdjustPct)
{
    const double credit = exerciseKcal * exerciseAdjustPct / 100;
    if (!(credit > 0))
        return std::nullopt;
    return QStringLiteral("Calorie target includes ") + Fmt::thousands(credit) +
           QStringLiteral(" kcal from exercise (") + Fmt::pct(exerciseAdjustPct) +
           QStringLiteral(" of your estimate).");
}

RemainingCell remainingCell(const QString& label, double value, const QString& unit)
{
    RemainingCell cell;
    // Over as soon as the shown (rounded) amount is a whole unit below zero, so that the
    // number and its "over" mark always agree; -0.5 rounds to 1 and is therefore over.
    cell.over = value <= -0.5;
    const double shown = std::abs(value);
    cell.number = unit == QLatin1String("kcal") ? Fmt::thousands(shown) : Fmt::g(shown);
    cell.unitLine = cell.over ? unit + QStringLiteral(" over") : unit;
    cell.labelLines = label.split(QLatin1Char(' '));
    cell.spoken =
        cell.over ? label + QLatin1Char(' ') + Fmt::g(-value) + QLatin1Char(' ') + unit + QStringLiteral(" over target")
                  : label + QLatin1Char(' ') + Fmt::g(value) + QLatin1Char(' ') + unit + QStringLiteral(" remaining");
    return cell;
}

QString waterTileValue(UnitSystem units, double drunkMl, double goalMl)
{
    return Fmt::water(units, drunkMl) + QStringLiteral(" / ") + Fmt::water(units, goalMl);
}

QString exerciseTileValue(double minutes, double kcal)
{
    return Fmt::minutes(minutes) + QStringLiteral(" \u00B7 ") + Fmt::thousands(kcal) + QStringLiteral(" kcal est.");
}

QString stepsTileValue(std::optional<int> steps)
{
    return steps ? Fmt::thousands(*steps) : QStringLiteral("Add");
}

WaterChip waterChip(UnitSystem units)
{
    if (units == UnitSystem::imperial)
        return {QStringLiteral("8 oz water"), 8 * UnitConstants::mlPerFlOz};
    return {QStringLiteral("250 mL water"), 250};
}

QList<MealType> shownMeals(const QList<MealType>& activeMeals, const std::set<MealType>& loggedMeals)
{
    QList<MealType> shown;
    for (MealType meal : {MealType::breakfast, MealType::lunch, MealType::dinner, MealType::snack}) {
        if (activeMeals.contains(meal) || loggedMeals.count(meal))
            shown.append(meal);
    }
    return shown;
}

QString mealSubtitle(const QStringList& entryNames)
{
    return entryNames.isEmpty() ? QStringLiteral("Nothing logged") : entryNames.join(QStringLiteral(", "));
}

QString mealKcalText(double kcal)
{
    return Fmt::thousands(kcal) + QStringLiteral(" kcal");
}

QString mealNetText(double netCarbs)
{
    return Fmt::g(netCarbs) + QStringLiteral(" g net");
}

namespace {

QString ofTarget(double eaten, double target)
{
    return Fmt::g(eaten) + QStringLiteral(" / ") + Fmt::g(target) + QStringLiteral(" g");
}

const QString notRecorded = QStringLiteral("Not recorded");

} // namespace

QList<SummaryRow> summaryIntakeRows(const DaySummaryFigures& day)
{
    return {
        {QStringLiteral("Calories"),
         Fmt::thousands(day.eatenKcal) + QStringLiteral(" / ") + Fmt::thousands(day.budgetKcal)},
        {QStringLiteral("Protein"), ofTarget(day.protein, day.targets.protein)},
        {QStringLiteral("Fat"), ofTarget(day.fat, day.targets.fat)},
        {QStringLiteral("Net Carbs"), ofTarget(day.netCarbs, day.targets.netCarbs)},
        {QStringLiteral("Fibre"), ofTarget(day.fibre, day.targets.fibre)},
    };
}

QList<SummaryRow> summaryActivityRows(const DaySummaryFigures& day)
{
    return {
        {QStringLiteral("Exercise"), Fmt::minutes(day.exerciseMinutes)},
        {QStringLiteral("Estimated Exercise Energy"), Fmt::thousands(day.exerciseKcal) + QStringLiteral(" kcal")},
        // The whole exercise estimate counts here, whatever share the day's budget credits.
        {QStringLiteral("Estimated Net Energy Intake"),
         Fmt::thousands(day.eatenKcal - day.exerciseKcal) + QStringLiteral(" kcal")},
        {QStringLiteral("Water"), waterTileValue(day.units, day.waterMl, day.waterGoalMl)},
        {QStringLiteral("Steps"), day.steps ? Fmt::thousands(*day.steps) : notRecorded},
        {QStringLiteral("Weight"), day.weightKg ? Fmt::weight(day.units, *day.weightKg) : notRecorded},
    };
}

} // namespace HomeTexts
