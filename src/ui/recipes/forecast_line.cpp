#include "ui/recipes/forecast_line.h"

#include "core/theme.h"
#include "core/units.h"
#include "ui/common/icon_view.h"
#include "ui/common/text_label.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

QString amount(double x, const QString& unit)
{
    return unit == QStringLiteral("kcal") ? Fmt::thousands(x) : Fmt::g(x);
}

} // namespace

ForecastLine::ForecastLine(const ForecastRow& row, QWidget* parent) : QWidget(parent)
{
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 3, 0, 3);
    line->setSpacing(0);

    label_ = textLabel({}, TdTextRole::bodyMedium, {.objectName = QStringLiteral("forecastLabel")}, this);
    label_->setFixedWidth(labelWidth);
    line->addWidget(label_);

    // Wraps rather than pushing "over" out of a narrow sheet.
    values_ =
        textLabel({}, TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("forecastValues")}, this);
    line->addWidget(values_);

    over_ = new QWidget(this);
    over_->setObjectName(QStringLiteral("forecastOver"));
    auto* overRow = new QHBoxLayout(over_);
    overRow->setContentsMargins(8, 0, 0, 0);
    overRow->setSpacing(2);
    overRow->addWidget(new IconView(
        MaterialIcon::arrowUpward, 16, [] { return TdTheme::td().warning; }, over_));
    QLabel* overText = textLabel(tr("over"), TdTextRole::labelMedium, {}, over_);
    TdTheme::setTextTone(overText, TdTextTone::warning);
    overRow->addWidget(overText);
    line->addWidget(over_);
    line->addStretch(1);

    setRow(row);
}

void ForecastLine::setRow(const ForecastRow& row)
{
    row_ = row;
    label_->setText(row.label);
    values_->setText(valuesText());
    over_->setVisible(row.over());
    setAccessibleName(row.label + QStringLiteral(": ") + valuesText() + (row.over() ? tr(", over") : QString()));
}

void ForecastLine::setLabelWidth(int width)
{
    label_->setFixedWidth(width);
}

int ForecastLine::labelHint() const
{
    return label_->sizeHint().width() + 8;
}

QString ForecastLine::valuesText() const
{
    return amount(row_.before, row_.unit) + QStringLiteral(" → ") + amount(row_.after, row_.unit) +
           QStringLiteral(" / ") + amount(row_.target, row_.unit) + QLatin1Char(' ') + row_.unit;
}

bool ForecastLine::showsOver() const
{
    return !over_->isHidden();
}
