#include "ui/eat/remaining_grid.h"

#include "core/theme.h"
#include "core/units.h"
#include "ui/common/text_label.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

QWidget* cell(const QString& name, const QString& value, bool over)
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("remainingCell"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    QLabel* label = textLabel(name, TdTextRole::labelMedium);
    TdTheme::setTextTone(label, TdTextTone::muted);
    column->addWidget(label);
    QLabel* line =
        textLabel(value, TdTextRole::titleMedium, {.wrap = true, .objectName = QStringLiteral("remainingValue")});
    if (over)
        TdTheme::setTextTone(line, TdTextTone::warning);
    column->addWidget(line);
    box->setAccessibleName(name + QStringLiteral(": ") + value);
    return box;
}

} // namespace

RemainingValue remainingValue(double amount, const QString& unit, bool estimated)
{
    const double size = std::abs(amount);
    RemainingValue value;
    value.over = amount < -0.5;
    value.text = (unit == QLatin1String("kcal") ? Fmt::thousands(size) : Fmt::g(size)) + QLatin1Char(' ') + unit;
    if (value.over)
        value.text += QStringLiteral(" over");
    if (estimated)
        value.text += QStringLiteral(" est.");
    return value;
}

RemainingGrid::RemainingGrid(const Remaining& remaining, double exerciseKcal, const QString& waterText, QWidget* parent)
    : ResponsiveGrid([](int width) { return width > 560 ? 4 : 2; }, 8, parent)
{
    setObjectName(QStringLiteral("remainingGrid"));
    const struct {
        const char* name;
        double amount;
        const char* unit;
        bool estimated;
    } cells[] = {
        {"Calories", remaining.kcal, "kcal", false},
        {"Protein", remaining.protein, "g", false},
        {"Fat", remaining.fat, "g", false},
        {"Net Carbs", remaining.netCarbs, "g", false},
        {"Total Carbs", remaining.carbs, "g", false},
        {"Fibre", remaining.fibre, "g", false},
        {"Exercise today", exerciseKcal, "kcal", true},
    };
    for (const auto& c : cells) {
        const RemainingValue value = remainingValue(c.amount, QString::fromLatin1(c.unit), c.estimated);
        addWidget(cell(QString::fromLatin1(c.name), value.text, value.over));
    }
    addWidget(cell(QStringLiteral("Water"), waterText, false));
}
