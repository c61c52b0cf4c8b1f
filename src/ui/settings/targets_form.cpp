/*
 * Holds the rules between the editor's texts and the targets it saves. A fixed table of rows ties
 * each position to a key, a range and a member of Targets, and both directions, targets to texts
 * and texts to targets, walk that table. The captions, summary lines and warnings are then worked
 * out from the resulting Targets, not from the texts. Nothing is kept between calls apart from the
 * table.
 */
#include "ui/settings/targets_form.h"

#include "core/units.h"
#include "ui/common/control/parse_number.h"

#include <QCoreApplication>

#include <cmath>

// The table is built at the first call and then kept, so its labels stay in the language in use at
// that moment; a translator has to be installed before. The array has no names for its positions,
// so a new order here changes the order of the texts and fields too.
const std::array<TargetRow, kTargetRowCount>& targetRows()
{
    static const std::array<TargetRow, kTargetRowCount> rows{{
        {QStringLiteral("kcal"), QCoreApplication::translate("TargetsForm", "Calories"), QStringLiteral("kcal"), 800,
         6000, &Targets::kcal},
        {QStringLiteral("protein"), QCoreApplication::translate("TargetsForm", "Protein"), QStringLiteral("g"), 0, 600,
         &Targets::protein},
        {QStringLiteral("fat"), QCoreApplication::translate("TargetsForm", "Fat"), QStringLiteral("g"), 0, 600,
         &Targets::fat},
        {QStringLiteral("netCarbs"), QCoreApplication::translate("TargetsForm", "Net carbohydrates"),
         QStringLiteral("g"), 0, 600, &Targets::netCarbs},
        {QStringLiteral("fibre"), QCoreApplication::translate("TargetsForm", "Fibre"), QStringLiteral("g"), 0, 600,
         &Targets::fibre},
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
    // Half a unit allows for the rounding of the field texts: a recommended 143.6 shown as 144 is
    // 0.4 away and still counts as untouched, while 145 is customised.
    return std::fabs(value - recommended) >= 0.5;
}

// Builds the result anew, so the custom keys follow from the texts and the recommendation alone,
// whatever was customised before. The rows' ranges are not applied here; a number outside them
// passes through as typed.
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
            // Total carbs have no row, so their mark is derived. With 60 g net and 30 g fibre
            // recommended, typing 50 for net gives 80 g in total and the keys "netCarbs" and
            // "carbs".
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
        return QCoreApplication::translate("TargetsForm", "Calculated recommendation");
    return QCoreApplication::translate("TargetsForm", "Customized · recommended %1 %2")
        .arg(Fmt::g(recommended), row.suffix);
}

QString totalCarbsText(const Targets& t)
{
    return QCoreApplication::translate("TargetsForm", "Total carbohydrates: %1 g (net carbs + fibre)")
        .arg(Fmt::g(t.carbs));
}

QString macroSharesText(const Targets& t)
{
    // Shares are taken of the calorie target, not of the macros' own sum, so they need not add up
    // to 100. For 1850 kcal, 144 g protein gives 576 kcal, or about 31%. A target of zero gives 0
    // instead of a division by zero.
    const auto share = [&t](double kcalOfMacro) { return t.kcal > 0 ? kcalOfMacro / t.kcal * 100 : 0.0; };
    return QCoreApplication::translate("TargetsForm", "Protein %1 · Fat %2 · Carbohydrates %3 of calories")
        .arg(Fmt::pct(share(4 * t.protein)), Fmt::pct(share(9 * t.fat)), Fmt::pct(share(4 * t.carbs)));
}

std::optional<QString> macroMismatchWarning(const Targets& t)
{
    const double sum = 4 * t.protein + 9 * t.fat + 4 * t.carbs;
    const double gap = std::fabs(sum - t.kcal);
    // Up to and including 8% of the target is tolerated. 144 g protein, 112 g fat and 90 g carbs
    // make 1944 kcal: against 1850 the gap of 94 is under 148 and stays silent, against 1700 the
    // gap of 244 exceeds 136 and warns.
    if (!(gap > 0.08 * t.kcal))
        return std::nullopt;
    const QString text =
        sum > t.kcal ? QCoreApplication::translate("TargetsForm", "These macros add up to about %1 kcal, which is "
                                                                  "%2 kcal more than your calorie target. That is "
                                                                  "allowed, but you may want them to match.")
                     : QCoreApplication::translate("TargetsForm", "These macros add up to about %1 kcal, which is "
                                                                  "%2 kcal less than your calorie target. That is "
                                                                  "allowed, but you may want them to match.");
    return text.arg(Fmt::thousands(sum), Fmt::thousands(gap));
}

std::optional<QString> calorieFloorWarning(double kcal, double minKcal)
{
    // The floor itself is still accepted without a warning, and a floor of 0 gives none for any
    // calorie value from 0 up.
    if (!(kcal < minKcal))
        return std::nullopt;
    return QCoreApplication::translate("TargetsForm",
                                       "This is below %1 kcal, the general minimum the app will suggest. Very low "
                                       "intakes are best followed only with guidance from a healthcare professional.")
        .arg(Fmt::thousands(minKcal));
}
