#include "ui/settings/targets_form.h"

#include "core/units.h"
#include "ui/common/control/parse_number.h"

#include <cmath>

const std::array<TargetRow, kTargetRowCount>& targetRows()
{
    static const std::array<TargetRow, kTargetRowCount> rows{{
        {QStringLiteral("kcal"), QStringLiteral("Calories"), QStringLiteral("kcal"), 800, 6000, &Targets::kcal},
        {QStringLiteral("protein"), QStringLiteral("Protein"), QStringLiteral("g"), 0, 600, &Targets::protein},
        {QStringLiteral("fat"), QStringLiteral("Fat"), QStringLiteral("g"), 0, 600, &Targets::fat},
        {QStringLiteral("netCarbs"), QStringLiteral("Net carbohydrates"), QStringLiteral("g"), 0, 600,
         &Targets::netCarbs},
        {QStringLiteral("fibre"), QStringLiteral("Fibre"), QStringLiteral("g"), 0, 600, &Targets::fibre},
    }};
    return rows;
}

TargetTexts targetTexts(const Targets& targets)
{
    TargetTexts texts;
    for (int i = 0; i < kTargetRowCount; ++i)
        texts[i] = Fmt::g(targets.*targetRows()[i].value);
    return texts;
}

bool isCustomised(double value, double recommended)
{
    return std::fabs(value - recommended) >= 0.5;
}

Targets targetsInForce(const TargetTexts& texts, const Targets& recommended)
{
    Targets result;
    bool carbsCustomised = false;
    for (int i = 0; i < kTargetRowCount; ++i) {
        const TargetRow& row = targetRows()[i];
        const double wanted = recommended.*row.value;
        const double v = parseNumber(texts[i]).value_or(wanted);
        result.*row.value = v;
        if (isCustomised(v, wanted)) {
            result.custom.append(row.key);
            carbsCustomised = carbsCustomised || row.value == &Targets::netCarbs || row.value == &Targets::fibre;
        }
    }
    result.carbs = result.netCarbs + result.fibre;
    if (carbsCustomised)
        result.custom.append(QStringLiteral("carbs"));
    return result;
}

QString targetCaption(const TargetRow& row, double value, double recommended)
{
    if (!isCustomised(value, recommended))
        return QStringLiteral("Calculated recommendation");
    return QStringLiteral("Customized · recommended ") + Fmt::g(recommended) + QLatin1Char(' ') + row.suffix;
}

QString totalCarbsText(const Targets& t)
{
    return QStringLiteral("Total carbohydrates: ") + Fmt::g(t.carbs) + QStringLiteral(" g (net carbs + fibre)");
}

QString macroSharesText(const Targets& t)
{
    const auto share = [&t](double kcalOfMacro) { return t.kcal > 0 ? kcalOfMacro / t.kcal * 100 : 0.0; };
    return QStringLiteral("Protein ") + Fmt::pct(share(4 * t.protein)) + QStringLiteral(" · Fat ") +
           Fmt::pct(share(9 * t.fat)) + QStringLiteral(" · Carbohydrates ") + Fmt::pct(share(4 * t.carbs)) +
           QStringLiteral(" of calories");
}

std::optional<QString> macroMismatchWarning(const Targets& t)
{
    const double sum = 4 * t.protein + 9 * t.fat + 4 * t.carbs;
    const double gap = std::fabs(sum - t.kcal);
    if (!(gap > 0.08 * t.kcal))
        return std::nullopt;
    return QStringLiteral("These macros add up to about ") + Fmt::thousands(sum) + QStringLiteral(" kcal, which is ") +
           Fmt::thousands(gap) + QStringLiteral(" kcal ") +
           (sum > t.kcal ? QStringLiteral("more") : QStringLiteral("less")) +
           QStringLiteral(" than your calorie target. That is allowed, but you may want them to match.");
}

std::optional<QString> calorieFloorWarning(double kcal, double minKcal)
{
    if (!(kcal < minKcal))
        return std::nullopt;
    return QStringLiteral("This is below ") + Fmt::thousands(minKcal) +
           QStringLiteral(" kcal, the general minimum the app will suggest. Very low intakes are best followed only "
                          "with guidance from a healthcare professional.");
}
