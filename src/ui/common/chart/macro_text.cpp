/*
 * Turns amounts and targets into the figures and phrases that the macro views show and speak.
 * Amounts are written by unit in one place, and isOver decides both the spoken suffix and the
 * wording of what remains. Nothing here keeps state.
 */
#include "ui/common/chart/macro_text.h"

#include "core/units.h"
#include "domain/calc/over_target.h"

#include <QCoreApplication>

#include <algorithm>

namespace MacroText {

bool isOver(double value, double target)
{
    // The target is tested first, so a target of 0 or less is not counted as exceeded.
    return target > 0 && exceedsTarget(value, target);
}

double progress(double value, double target)
{
    // Written as a negation so that a NaN target returns 0 too, along with zero and negative ones.
    if (!(target > 0))
        return 0;
    const double ratio = value / target;
    // 45 of 120 gives 0.375, 150 of 120 is cut to 1, and a negative value gives 0.
    return ratio > 0 ? std::min(ratio, 1.0) : 0.0; // also NaN: nothing filled
}

QString amount(double x, const QString& unit)
{
    return unit == QLatin1String("kcal") ? Fmt::thousands(x) : Fmt::g(x);
}

QString ringSpokenLabel(const QString& label, double value, double target, const QString& unit)
{
    // One arg() call takes all four texts, so a label that contains "%2" is not mistaken for a
    // placeholder.
    const QString text = QCoreApplication::translate("MacroText", "%1: %2 of %3 %4")
                             .arg(label, amount(value, unit), amount(target, unit), unit);
    if (isOver(value, target))
        return QCoreApplication::translate("MacroText", "%1, over target").arg(text);
    return text;
}

QString barSpokenLabel(const QString& label, double value, double target, const QString& unit)
{
    return QCoreApplication::translate("MacroText", "%1 %2 of %3 %4")
        .arg(label, amount(value, unit), amount(target, unit), unit);
}

QString barValueText(double value, double target, const QString& unit)
{
    return QCoreApplication::translate("MacroText", "%1 / %2 %3").arg(amount(value, unit), amount(target, unit), unit);
}

Remaining remaining(double value, double target, const QString& unit)
{
    // From the figures shown beside it, so that the difference is the one the user works out.
    const double difference = Fmt::whole(target) - Fmt::whole(value);
    // For 2,150 against 1,850 the difference is -300, and the sign is turned to read "300 kcal
    // over target".
    if (isOver(value, target))
        return {QCoreApplication::translate("MacroText", "%1 %2 over target").arg(amount(-difference, unit), unit),
                true};
    return {QCoreApplication::translate("MacroText", "%1 %2 remaining").arg(amount(difference, unit), unit), false};
}

QString macroLine(const Nutrients& n, SugarAlcoholPolicy sugarAlcohol)
{
    return QCoreApplication::translate("MacroText", "%1 kcal \u00B7 P %2 g \u00B7 F %3 g \u00B7 Net %4 g")
        .arg(Fmt::thousands(n.kcal()), Fmt::g(n.protein()), Fmt::g(n.fat()), Fmt::g(n.netCarbs(sugarAlcohol)));
}

QString spokenMacroLine(const Nutrients& n, SugarAlcoholPolicy sugarAlcohol)
{
    // Uses the formatters and policy of macroLine, so the spoken amounts match the visible ones.
    return spokenMacros(Fmt::thousands(n.kcal()), Fmt::g(n.protein()), Fmt::g(n.fat()),
                        Fmt::g(n.netCarbs(sugarAlcohol)));
}

QString spokenMacros(const QString& kcal, const QString& protein, const QString& fat, const QString& netCarbs)
{
    return QCoreApplication::translate("MacroText", "%1 kcal, protein %2 g, fat %3 g, net carbs %4 g")
        .arg(kcal, protein, fat, netCarbs);
}

} // namespace MacroText
