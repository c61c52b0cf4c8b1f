#include "ui/common/chart/macro_text.h"

#include "core/units.h"
#include "domain/calc/over_target.h"

#include <algorithm>

namespace MacroText {

bool isOver(double value, double target)
{
    return target > 0 && exceedsTarget(value, target);
}

double progress(double value, double target)
{
    if (!(target > 0))
        return 0;
    const double ratio = value / target;
    return ratio > 0 ? std::min(ratio, 1.0) : 0.0; // also NaN: nothing filled
}

QString amount(double x, const QString& unit)
{
    return unit == QLatin1String("kcal") ? Fmt::thousands(x) : Fmt::g(x);
}

QString ringSpokenLabel(const QString& label, double value, double target, const QString& unit)
{
    QString text = label + QStringLiteral(": ") + amount(value, unit) + QStringLiteral(" of ") + amount(target, unit) +
                   QLatin1Char(' ') + unit;
    if (isOver(value, target))
        text += QStringLiteral(", over target");
    return text;
}

QString barSpokenLabel(const QString& label, double value, double target, const QString& unit)
{
    return label + QLatin1Char(' ') + amount(value, unit) + QStringLiteral(" of ") + amount(target, unit) +
           QLatin1Char(' ') + unit;
}

QString barValueText(double value, double target, const QString& unit)
{
    return amount(value, unit) + QStringLiteral(" / ") + amount(target, unit) + QLatin1Char(' ') + unit;
}

Remaining remaining(double value, double target, const QString& unit)
{
    if (isOver(value, target))
        return {amount(value - target, unit) + QLatin1Char(' ') + unit + QStringLiteral(" over target"), true};
    return {amount(target - value, unit) + QLatin1Char(' ') + unit + QStringLiteral(" remaining"), false};
}

QString macroLine(const Nutrients& n, SugarAlcoholPolicy sugarAlcohol)
{
    const QString dot = QStringLiteral(" \u00B7 ");
    return Fmt::thousands(n.kcal()) + QStringLiteral(" kcal") + dot + QStringLiteral("P ") + Fmt::g(n.protein()) +
           QStringLiteral(" g") + dot + QStringLiteral("F ") + Fmt::g(n.fat()) + QStringLiteral(" g") + dot +
           QStringLiteral("Net ") + Fmt::g(n.netCarbs(sugarAlcohol)) + QStringLiteral(" g");
}

} // namespace MacroText
