#include "ui/recipes/forecast_line.h"

#include "core/units.h"
#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QEvent>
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
    // Takes the free width up to its one-line width (a wrapped label's own hint breaks short
    // texts as if for a column a quarter of its width); the room past that is left after "over".
    line->addWidget(values_, 1);
    values_->installEventFilter(this);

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
    line->addStretch();

    // One line for a listener, its nutrient's name with its figures, rather than parts apart.
    makeAccessibleLeaf(this, QAccessible::StaticText);
    setRow(row);
}

void ForecastLine::setRow(const ForecastRow& row)
{
    row_ = row;
    label_->setText(row.label);
    values_->setText(valuesText());
    fitValues();
    over_->setVisible(row.over());
    // In words, not arrows and slashes: "Protein: 40 g now, 62 g after, of 120 g, over".
    const QString spoken = tr("%1: %2 %5 now, %3 %5 after, of %4 %5", "a nutrient, now, after eating, target, unit")
                               .arg(row.label, amount(row.before, row.unit), amount(row.after, row.unit),
                                    amount(row.target, row.unit), row.unit);
    setAccessibleName(row.over() ? tr("%1, over", "a forecast over its target").arg(spoken) : spoken);
}

void ForecastLine::setLabelWidth(int width)
{
    label_->setFixedWidth(width);
}

bool ForecastLine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == values_ && event->type() == QEvent::FontChange)
        fitValues();
    return QWidget::eventFilter(watched, event);
}

void ForecastLine::fitValues()
{
    values_->ensurePolished();
    values_->setMaximumWidth(values_->fontMetrics().horizontalAdvance(values_->text()) + 1);
}

int ForecastLine::labelHint() const
{
    // The text's own width: the label's hint would be at least its column's width, and the
    // column would grow by the gap at every new alignment.
    label_->ensurePolished();
    return label_->fontMetrics().horizontalAdvance(label_->text()) + 8;
}

QString ForecastLine::valuesText() const
{
    return tr("%1 → %2 / %3 %4", "now, after eating, the target and the unit")
        .arg(amount(row_.before, row_.unit), amount(row_.after, row_.unit), amount(row_.target, row_.unit), row_.unit);
}

bool ForecastLine::showsOver() const
{
    return !over_->isHidden();
}
