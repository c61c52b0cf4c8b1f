#include "ui/common/nutrition/energy_breakdown.h"

#include "core/units.h"
#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

QString bmiRangeText(double bmi)
{
    if (bmi < 18.5)
        return QStringLiteral("Below 18.5");
    if (bmi < 25)
        return QStringLiteral("18.5\u201324.9");
    if (bmi < 30)
        return QStringLiteral("25\u201329.9");
    return QStringLiteral("30 or above");
}

namespace {

QString goalTargetTitle(Goal goal)
{
    switch (goal) {
    case Goal::lose:
        return QStringLiteral("Weight-loss calorie target");
    case Goal::gain:
        return QStringLiteral("Weight-gain calorie target");
    case Goal::maintain:
        break;
    }
    return QStringLiteral("Maintenance calorie target");
}

QString distanceFromMaintenance(const EnergyEstimate& e)
{
    if (!(std::fabs(e.delta) >= 5))
        return QStringLiteral("Equal to estimated maintenance");
    QString text = Fmt::thousands(std::fabs(e.delta)) + QStringLiteral(" kcal ") +
                   (e.delta >= 0 ? QStringLiteral("above") : QStringLiteral("below")) + QStringLiteral(" maintenance");
    if (e.nearGoal)
        text += QStringLiteral(" (smaller because you are near your goal)");
    return text;
}

QString kcalText(double kcal)
{
    return Fmt::thousands(kcal) + QStringLiteral(" kcal");
}

} // namespace

std::array<EnergyRow, 4> energyRows(const EnergyEstimate& e, Goal goal, const QString& equation)
{
    return {{
        {QStringLiteral("BMI"), Fmt::d1(e.bmi), QStringLiteral("Body mass index (range ") + bmiRangeText(e.bmi) + u')'},
        {QStringLiteral("BMR"), kcalText(e.bmr),
         QStringLiteral("Basal metabolic rate, ") + equation + QStringLiteral(" equation")},
        {QStringLiteral("TDEE / maintenance"), kcalText(e.tdee),
         QStringLiteral("Estimated total daily energy expenditure")},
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
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(textLabel(row.title, TdTextRole::titleSmall, {}, line));
        QLabel* caption = textLabel(row.caption, TdTextRole::bodySmall, {.wrap = true}, line);
        TdTheme::setTextTone(caption, TdTextTone::muted);
        texts->addWidget(caption);
        layout->addLayout(texts, 1);
        QLabel* value =
            textLabel(row.value, TdTextRole::titleSmall, {.alignment = Qt::AlignRight | Qt::AlignVCenter}, line);
        layout->addWidget(value, 0, Qt::AlignVCenter);
        line->setAccessibleName(row.title + QStringLiteral(": ") + row.value + QStringLiteral(". ") + row.caption);
        makeAccessibleLeaf(line, QAccessible::StaticText);
        column->addWidget(line);
    }
}
