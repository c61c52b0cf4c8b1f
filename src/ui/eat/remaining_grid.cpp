/*
 * Shows the day's remaining amounts, the exercise estimate and the water line in labelled cells.
 * The constructor makes the cells once and setValues() refills them, matching names to figures
 * purely by position, so both lists must keep the same order and length. remainingValue() turns a
 * signed amount into its text and a flag, and that flag chooses the warning tone.
 */
#include "ui/eat/remaining_grid.h"

#include "core/units.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

RemainingValue remainingValue(double amount, const QString& unit, bool estimated)
{
    const double size = std::abs(amount);
    RemainingValue value;
    // The half-unit margin keeps tiny overshoots from being flagged: -0.3 g is not over and just
    // loses its sign, while -120 kcal reads as 120 kcal over.
    value.over = amount < -0.5;
    value.text = RemainingGrid::tr("%1 %2", "amount and unit")
                     .arg(unit == QLatin1String("kcal") ? Fmt::thousands(size) : Fmt::g(size), unit);
    if (value.over)
        value.text = RemainingGrid::tr("%1 over").arg(value.text);
    if (estimated)
        value.text = RemainingGrid::tr("%1 est.", "an estimated amount").arg(value.text);
    return value;
}

RemainingGrid::RemainingGrid(const Remaining& remaining, double exerciseKcal, const QString& waterText, QWidget* parent)
    : ResponsiveGrid([](int width) { return width > 560 ? 4 : 2; }, 8, parent)
{
    setObjectName(QStringLiteral("remainingGrid"));
    // QT_TR_NOOP only marks the names for the translation tools; tr(name) below looks up the
    // translation at run time.
    for (const char* name :
         {QT_TR_NOOP("Calories"), QT_TR_NOOP("Protein"), QT_TR_NOOP("Fat"), QT_TR_NOOP("Net Carbs"),
          QT_TR_NOOP("Total Carbs"), QT_TR_NOOP("Fibre"), QT_TR_NOOP("Exercise today"), QT_TR_NOOP("Water")}) {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("remainingCell"));
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        QLabel* label = textLabel(tr(name), TdTextRole::labelMedium);
        TdTheme::setTextTone(label, TdTextTone::muted);
        column->addWidget(label);
        QLabel* value =
            textLabel({}, TdTextRole::titleMedium, {.wrap = true, .objectName = QStringLiteral("remainingValue")});
        column->addWidget(value);
        addWidget(box);
        cells_.append({box, label->text(), value});
    }
    setValues(remaining, exerciseKcal, waterText);
}

void RemainingGrid::setValues(const Remaining& remaining, double exerciseKcal, const QString& waterText)
{
    const struct {
        double amount;
        const char* unit;
        bool estimated;
    } amounts[] = {
        {remaining.kcal, "kcal", false},  {remaining.protein, "g", false}, {remaining.fat, "g", false},
        {remaining.netCarbs, "g", false}, {remaining.carbs, "g", false},   {remaining.fibre, "g", false},
        {exerciseKcal, "kcal", true},
    };
    QList<RemainingValue> values;
    for (const auto& a : amounts)
        values << remainingValue(a.amount, QString::fromLatin1(a.unit), a.estimated);
    // The water line arrives as finished text and is never marked over. It follows the seven
    // amounts as the eighth value, matching the last cell.
    values << RemainingValue{waterText, false};

    for (qsizetype i = 0; i < cells_.size(); ++i) {
        const Cell& cell = cells_[i];
        const RemainingValue& value = values[i];
        cell.value->setText(value.text);
        cell.box->setAccessibleName(
            RemainingGrid::tr("%1: %2", "a nutrient and what is left").arg(cell.name, value.text));
        // The tone property doubles as the record of what is shown: present for an amount that is
        // over, absent otherwise.
        const bool shownOver = cell.value->property(TdTheme::textToneProperty).isValid();
        if (value.over == shownOver)
            continue; // re-polishing is the costly part: only when the tone changes
        if (value.over) {
            TdTheme::setTextTone(cell.value, TdTextTone::warning);
        } else {
            // Setting an invalid QVariant removes a dynamic property, so the next call sees no
            // tone. The label is then restyled to drop the warning look.
            cell.value->setProperty(TdTheme::textToneProperty, QVariant());
            TdTheme::restyle(cell.value);
        }
    }
}
