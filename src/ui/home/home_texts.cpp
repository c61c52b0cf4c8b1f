/*
 * Turns a day's figures into the finished, translated texts and small value structs that the home
 * cards and the daily summary show. Nothing here keeps state between calls or touches a widget;
 * the caller passes every figure in. Number formats come from Fmt, while this code picks the
 * wording, the singular or plural and what a missing value reads as. The summary rows reuse
 * waterTileValue, so a change to that text shows in the summary too.
 */
#include "ui/home/home_texts.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace HomeTexts {

QString greetingWord(int hour)
{
    // The tests run upwards, so each one relies on the one before: 11 is morning, 12 and 17 are
    // afternoon, 18 is evening. Hours after midnight count as morning too.
    if (hour < 12)
        return QCoreApplication::translate("HomeTexts", "Good Morning");
    if (hour < 18)
        return QCoreApplication::translate("HomeTexts", "Good Afternoon");
    return QCoreApplication::translate("HomeTexts", "Good Evening");
}

QString greetingTitle(int hour, const QString& firstName)
{
    // The nameless greeting has its own pattern, so no comma is left hanging before the
    // exclamation mark.
    if (firstName.isEmpty())
        return QCoreApplication::translate("HomeTexts", "%1!", "a greeting").arg(greetingWord(hour));
    // Both places are filled by one arg() call, so a first name that itself contains "%1" is kept
    // as typed.
    return QCoreApplication::translate("HomeTexts", "%1, %2!", "a greeting and a first name")
        .arg(greetingWord(hour), firstName);
}

QString checkInValue(std::optional<int> days)
{
    // Only a missing value means manual; 0 is a real count and reads "0 Days".
    if (!days)
        return QCoreApplication::translate("HomeTexts", "Manual \u2014 start any time");
    return (*days == 1 ? QCoreApplication::translate("HomeTexts", "%1 Day")
                       : QCoreApplication::translate("HomeTexts", "%1 Days"))
        .arg(*days);
}

QString checkInReadyTitle(int checkInDays)
{
    // Only an interval of exactly 7 is called weekly; 14, for example, gets the general wording.
    return checkInDays == 7 ? QCoreApplication::translate("HomeTexts", "Your weekly check-in is ready")
                            : QCoreApplication::translate("HomeTexts", "Your progress check-in is ready");
}

double ringDiameter(double contentWidth)
{
    // A content width of 344 gives (344 - 24) / 4 = 80. A width of 200 gives 44, raised to 62, and
    // 500 gives 119, cut to 96. Four smallest rings with full gaps need 4 * 62 + 24 = 272.
    return std::clamp((contentWidth - ringGapsWidth) / 4, minRingDiameter, maxRingDiameter);
}

std::optional<QString> exerciseCreditLine(double exerciseKcal, double exerciseAdjustPct)
{
    // The percentage is out of 100: 300 kcal at 50 credits 150.
    const double credit = exerciseKcal * exerciseAdjustPct / 100;
    // Written as a negated test so that a NaN credit also ends here, along with zero and negative
    // ones.
    if (!(credit > 0))
        return std::nullopt;
    return QCoreApplication::translate("HomeTexts",
                                       "Calorie target includes %1 kcal from exercise (%2 of your estimate).")
        .arg(Fmt::thousands(credit), Fmt::pct(exerciseAdjustPct));
}

RemainingCell remainingCell(const QString& label, double value, const QString& unit)
{
    RemainingCell cell;
    // Over as soon as the shown (rounded) amount is a whole unit below zero, so that the
    // number and its "over" mark always agree; -0.5 rounds to 1 and is therefore over.
    cell.over = value <= -0.5;
    // The sign is dropped because unitLine says "over" instead.
    const double shown = std::abs(value);
    cell.number = unit == QLatin1String("kcal") ? Fmt::thousands(shown) : Fmt::g(shown);
    cell.unitLine = cell.over ? QCoreApplication::translate("HomeTexts", "%1 over").arg(unit) : unit;
    // "Net Carbs" becomes two entries and "Fat" one; the cell view joins them again where they fit
    // on one line.
    cell.labelLines = label.split(QLatin1Char(' '));
    // In the first branch the value is at most -0.5, so negating it gives a positive amount: -240
    // is spoken as 240 over target.
    cell.spoken =
        cell.over ? QCoreApplication::translate("HomeTexts", "%1 %2 %3 over target").arg(label, Fmt::g(-value), unit)
                  : QCoreApplication::translate("HomeTexts", "%1 %2 %3 remaining").arg(label, Fmt::g(value), unit);
    return cell;
}

namespace {

// A figure and its unit held on one line: a narrow tile breaks its text between figures only.
QString unbroken(QString figure)
{
    return figure.replace(QLatin1Char(' '), QChar(QChar::Nbsp));
}

} // namespace

QString waterTileValue(UnitSystem units, double drunkMl, double goalMl)
{
    // Only the two figures are bound; the pattern's own spaces stay ordinary, so a line can still
    // break beside the slash.
    return QCoreApplication::translate("HomeTexts", "%1 / %2", "drunk of the goal")
        .arg(unbroken(Fmt::water(units, drunkMl)), unbroken(Fmt::water(units, goalMl)));
}

QString exerciseTileValue(double minutes, double kcal)
{
    // The energy text is bound after its number is filled in, so "320 kcal est." holds together as
    // a whole.
    return QCoreApplication::translate("HomeTexts", "%1 \u00B7 %2", "minutes and the estimated energy")
        .arg(unbroken(Fmt::minutes(minutes)),
             unbroken(QCoreApplication::translate("HomeTexts", "%1 kcal est.").arg(Fmt::thousands(kcal))));
}

QString stepsTileValue(std::optional<int> steps)
{
    // A recorded 0 is shown as a number; only a missing count offers "Add".
    return steps ? Fmt::thousands(*steps) : QCoreApplication::translate("HomeTexts", "Add");
}

WaterChip waterChip(UnitSystem units)
{
    if (units == UnitSystem::imperial)
        return {QCoreApplication::translate("HomeTexts", "8 oz water"), 8 * UnitConstants::mlPerFlOz};
    // The label and the amount must be changed together, as the chip promises what it adds.
    return {QCoreApplication::translate("HomeTexts", "250 mL water"), 250};
}

QList<MealType> shownMeals(const QList<MealType>& activeMeals, const std::set<MealType>& loggedMeals)
{
    QList<MealType> shown;
    // Walking this fixed list gives the diary order and lists a meal once, whatever the order of
    // activeMeals. With lunch and dinner in the pattern and a snack logged, the result is lunch,
    // dinner, snack.
    for (MealType meal : {MealType::breakfast, MealType::lunch, MealType::dinner, MealType::snack}) {
        if (activeMeals.contains(meal) || loggedMeals.count(meal))
            shown.append(meal);
    }
    return shown;
}

QString mealSubtitle(const QStringList& entryNames)
{
    return entryNames.isEmpty() ? QCoreApplication::translate("HomeTexts", "Nothing logged")
                                : entryNames.join(QStringLiteral(", "));
}

QString mealKcalText(double kcal)
{
    return QCoreApplication::translate("HomeTexts", "%1 kcal").arg(Fmt::thousands(kcal));
}

QString mealNetText(double netCarbs)
{
    return QCoreApplication::translate("HomeTexts", "%1 g net").arg(Fmt::g(netCarbs));
}

namespace {

QString ofTarget(double eaten, double target)
{
    return QCoreApplication::translate("HomeTexts", "%1 / %2 g").arg(Fmt::g(eaten), Fmt::g(target));
}

QString notRecorded()
{
    return QCoreApplication::translate("HomeTexts", "Not recorded");
}

} // namespace

QList<SummaryRow> summaryIntakeRows(const DaySummaryFigures& day)
{
    // Calories are set against budgetKcal rather than a figure from targets, so the day's exercise
    // credit is part of the limit shown.
    return {
        {QCoreApplication::translate("HomeTexts", "Calories"),
         QCoreApplication::translate("HomeTexts", "%1 / %2", "eaten of the budget")
             .arg(Fmt::thousands(day.eatenKcal), Fmt::thousands(day.budgetKcal))},
        {QCoreApplication::translate("HomeTexts", "Protein"), ofTarget(day.protein, day.targets.protein)},
        {QCoreApplication::translate("HomeTexts", "Fat"), ofTarget(day.fat, day.targets.fat)},
        {QCoreApplication::translate("HomeTexts", "Net Carbs"), ofTarget(day.netCarbs, day.targets.netCarbs)},
        {QCoreApplication::translate("HomeTexts", "Fibre"), ofTarget(day.fibre, day.targets.fibre)},
    };
}

QList<SummaryRow> summaryActivityRows(const DaySummaryFigures& day)
{
    // The net energy passes each figure through Fmt::whole before subtracting, not the difference
    // afterwards. It goes below zero when the exercise estimate exceeds what was eaten.
    return {
        {QCoreApplication::translate("HomeTexts", "Exercise"), Fmt::minutes(day.exerciseMinutes)},
        {QCoreApplication::translate("HomeTexts", "Estimated Exercise Energy"),
         QCoreApplication::translate("HomeTexts", "%1 kcal").arg(Fmt::thousands(day.exerciseKcal))},
        // The whole exercise estimate counts here, whatever share the day's budget credits.
        {QCoreApplication::translate("HomeTexts", "Estimated Net Energy Intake"),
         QCoreApplication::translate("HomeTexts", "%1 kcal")
             .arg(Fmt::thousands(Fmt::whole(day.eatenKcal) - Fmt::whole(day.exerciseKcal)))},
        {QCoreApplication::translate("HomeTexts", "Water"), waterTileValue(day.units, day.waterMl, day.waterGoalMl)},
        {QCoreApplication::translate("HomeTexts", "Steps"), day.steps ? Fmt::thousands(*day.steps) : notRecorded()},
        {QCoreApplication::translate("HomeTexts", "Weight"),
         day.weightKg ? Fmt::weight(day.units, *day.weightKg) : notRecorded()},
    };
}

} // namespace HomeTexts
