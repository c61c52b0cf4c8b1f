/*
 * Turns an energy estimate into four rows of title, value and caption, then into widgets. The
 * texts come from energyRows() and its helpers, so they can be had without a widget. The
 * constructor builds the rows once and keeps no reference to them; another estimate needs a new
 * EnergyBreakdown.
 */
#include "ui/common/nutrition/energy_breakdown.h"

#include "core/units.h"
#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

// Each bound belongs to the range above it: exactly 25 gives the third text. The BMI is compared
// unrounded, so 24.96 still falls in the second.
QString bmiRangeText(double bmi)
{
    if (bmi < 18.5)
        return EnergyBreakdown::tr("Below 18.5");
    if (bmi < 25)
        return QStringLiteral("18.5\u201324.9");
    if (bmi < 30)
        return QStringLiteral("25\u201329.9");
    return EnergyBreakdown::tr("30 or above");
}

namespace {

// Goal::maintain leaves the switch and takes the title after it, so every path returns a text.
QString goalTargetTitle(Goal goal)
{
    switch (goal) {
    case Goal::lose:
        return EnergyBreakdown::tr("Weight-loss calorie target");
    case Goal::gain:
        return EnergyBreakdown::tr("Weight-gain calorie target");
    case Goal::maintain:
        break;
    }
    return EnergyBreakdown::tr("Maintenance calorie target");
}

// A distance under 5 kcal counts as none, and the negated test sends a NaN the same way. The sign
// goes into the words: a delta of -300 reads as 300 kcal below. The near-goal remark is added only
// where a distance is named.
QString distanceFromMaintenance(const EnergyEstimate& e)
{
    if (!(std::fabs(e.delta) >= 5))
        return EnergyBreakdown::tr("Equal to estimated maintenance");
    const QString text = (e.delta >= 0 ? EnergyBreakdown::tr("%1 kcal above maintenance")
                                       : EnergyBreakdown::tr("%1 kcal below maintenance"))
                             .arg(Fmt::thousands(std::fabs(e.delta)));
    if (e.nearGoal)
        return EnergyBreakdown::tr("%1 (smaller because you are near your goal)").arg(text);
    return text;
}

QString kcalText(double kcal)
{
    return EnergyBreakdown::tr("%1 kcal").arg(Fmt::thousands(kcal));
}

} // namespace

// The last row's title follows the goal but its caption follows the sign of delta, so the two are
// chosen independently.
std::array<EnergyRow, 4> energyRows(const EnergyEstimate& e, Goal goal, const QString& equation)
{
    return {{
        {EnergyBreakdown::tr("BMI"), Fmt::d1(e.bmi),
         EnergyBreakdown::tr("Body mass index (range %1)").arg(bmiRangeText(e.bmi))},
        {EnergyBreakdown::tr("BMR"), kcalText(e.bmr),
         EnergyBreakdown::tr("Basal metabolic rate, %1 equation").arg(equation)},
        {EnergyBreakdown::tr("TDEE / maintenance"), kcalText(e.tdee),
         EnergyBreakdown::tr("Estimated total daily energy expenditure")},
        {goalTargetTitle(goal), kcalText(e.target), distanceFromMaintenance(e)},
    }};
}

EnergyBreakdown::EnergyBreakdown(const EnergyEstimate& estimate, Goal goal, const QString& equation, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("energyBreakdown"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const EnergyRow& row : energyRows(estimate, goal, equation)) {
        auto* line = new QWidget(this);
        line->setObjectName(QStringLiteral("energyRow"));
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 6, 0, 6);
        layout->setSpacing(12);
        // Created without a parent; addLayout() below hands it to the row's layout. Its labels
        // already belong to the line.
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(textLabel(row.title, TdTextRole::titleSmall, {}, line));
        QLabel* caption = textLabel(row.caption, TdTextRole::bodySmall, {.wrap = true}, line);
        TdTheme::setTextTone(caption, TdTextTone::muted);
        texts->addWidget(caption);
        // The stretch gives the texts all the width the value leaves, and the caption wraps within
        // it.
        layout->addLayout(texts, 1);
        QLabel* value =
            textLabel(row.value, TdTextRole::titleSmall, {.alignment = Qt::AlignRight | Qt::AlignVCenter}, line);
        layout->addWidget(value, 0, Qt::AlignVCenter);
        // The row is read as one text, so its name has to carry all three parts; a part left out
        // here would not be heard.
        line->setAccessibleName(
            tr("%1: %2. %3", "a row's title, value and caption").arg(row.title, row.value, row.caption));
        makeAccessibleLeaf(line, QAccessible::StaticText);
        column->addWidget(line);
    }
}
