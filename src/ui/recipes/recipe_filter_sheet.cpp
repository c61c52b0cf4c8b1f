/*
 * Builds the filter sheet and ties its controls to the caller's filter. A table of four limits
 * holds the label, range, unit and accessors of the slider rows, so one loop builds the rows and
 * another refreshes them. A control's handler writes to the filter and then calls changed(), which
 * sets the controls from the filter again and afterwards tells the caller. The filter is thus the
 * one record of the settings, and nothing has to be read back from the controls when the sheet
 * closes.
 */
#include "ui/recipes/recipe_filter_sheet.h"

#include "ui/common/control/filter_chips.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/value_slider.h"
#include "ui/common/list_card/settings_rows.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/recipes/recipe_filter.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

// The accessors speak optional<double> for all four fields, so the rows can treat the whole-minute
// limit like the others. No value means no limit.
struct RecipeFilterSheet::Limit {
    QString label;
    double from;
    double to;
    double step;
    QString unit;
    std::function<std::optional<double>(const RecipeFilter&)> get;
    std::function<void(RecipeFilter&, std::optional<double>)> set;
};

namespace {

// A limit and its widgets in rows_ share an index, so both arrays need the same length. The table
// is built at the first call, and its labels are translated then.
const std::array<RecipeFilterSheet::Limit, 4>& limits()
{
    static const std::array<RecipeFilterSheet::Limit, 4> rows{{
        {RecipeFilterSheet::tr("Maximum net carbs"), 2, 20, 1, QStringLiteral("g"),
         [](const RecipeFilter& f) { return f.maxNetCarbs; },
         [](RecipeFilter& f, std::optional<double> v) { f.maxNetCarbs = v; }},
        {RecipeFilterSheet::tr("Minimum protein"), 0, 60, 5, QStringLiteral("g"),
         [](const RecipeFilter& f) { return f.minProtein; },
         [](RecipeFilter& f, std::optional<double> v) { f.minProtein = v; }},
        {RecipeFilterSheet::tr("Maximum calories"), 150, 900, 50, QStringLiteral("kcal"),
         [](const RecipeFilter& f) { return f.maxKcal; },
         [](RecipeFilter& f, std::optional<double> v) { f.maxKcal = v; }},
        {RecipeFilterSheet::tr("Maximum total time"), 10, 120, 5, QStringLiteral("min"),
         [](const RecipeFilter& f) { return f.maxMinutes ? std::optional<double>(*f.maxMinutes) : std::nullopt; },
         [](RecipeFilter& f, std::optional<double> v) {
             // Rounded, not cut off, so that a slider value of 29.999 becomes 30 minutes and not
             // 29.
             f.maxMinutes = v ? std::optional<int>(int(std::lround(*v))) : std::nullopt;
         }},
    }};
    return rows;
}

// The number is shown whole: 250.0 with the unit kcal reads "250 kcal", and a limit that is not
// set reads "Any".
QString limitText(const RecipeFilterSheet::Limit& limit, std::optional<double> value)
{
    if (!value)
        return RecipeFilterSheet::tr("Any");
    return RecipeFilterSheet::tr("%1 %2", "a number and its unit")
        .arg(QString::number(std::lround(*value)), limit.unit);
}

} // namespace

BottomSheet* showRecipeFilterSheet(QWidget* context, RecipeFilter& filter, std::function<void()> onChanged)
{
    auto* content = new RecipeFilterSheet(filter, std::move(onChanged));
    auto* show = new QPushButton(RecipeFilterSheet::tr("Show recipes"));
    show->setObjectName(QStringLiteral("showRecipes"));
    BottomSheet* sheet =
        BottomSheet::open(context, content, {}, {.title = RecipeFilterSheet::title(), .actions = show});
    QObject::connect(show, &QPushButton::clicked, sheet, &BottomSheet::dismiss);
    return sheet;
}

RecipeFilterSheet::RecipeFilterSheet(RecipeFilter& filter, std::function<void()> onChanged, QWidget* parent)
    : QWidget(parent), filter_(filter), onChanged_(std::move(onChanged))
{
    setObjectName(QStringLiteral("recipeFilterSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* heading = new QHBoxLayout;
    heading->addWidget(textLabel(title(), TdTextRole::titleLarge, {.heading = true}), 1);
    reset_ = new QPushButton(tr("Reset"));
    reset_->setObjectName(QStringLiteral("resetFilters"));
    TdTheme::setComponent(reset_, TdComponent::textButton);
    connect(reset_, &QPushButton::clicked, this, [this] {
        filter_.clearAdvanced();
        changed();
    });
    heading->addWidget(reset_);
    column->addLayout(heading);

    for (size_t i = 0; i < limits().size(); ++i) {
        const Limit& limit = limits()[i];
        Row& row = rows_[i];
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        line->addWidget(textLabel(limit.label, TdTextRole::titleSmall), 1);
        row.value = textLabel({}, TdTextRole::bodyMedium, {.objectName = QStringLiteral("limitValue")});
        line->addWidget(row.value);
        row.clear = new IconButton(MaterialIcon::close, tr("Clear %1").arg(limit.label));
        row.clear->setMetrics(32, 18);
        // The index is captured by value, so the handler still finds its limit and row after the
        // loop has ended.
        connect(row.clear, &IconButton::clicked, this, [this, i] {
            limits()[i].set(filter_, std::nullopt);
            changed();
        });
        line->addWidget(row.clear);
        column->addLayout(line);
        // The number of steps between the two ends: (20 - 2) / 1 = 18 for net carbs, 60 / 5 = 12
        // for protein, (900 - 150) / 50 = 15 for calories and (120 - 10) / 5 = 22 for time. A
        // range should be a whole multiple of its step, or the stops would not fall on the step.
        const int divisions = int(std::lround((limit.to - limit.from) / limit.step));
        row.slider = new ValueSlider(limit.from, limit.to, divisions);
        // The slider's own number is ignored. The text comes from the filter, because a limit that
        // is not set must read "Any" although the slider stands at a number.
        row.slider->setSpokenFormat([this, i](double) {
            const Limit& shown = limits()[i];
            return tr("%1 %2", "a limit's name, then its value").arg(shown.label, limitText(shown, shown.get(filter_)));
        });
        connect(row.slider, &ValueSlider::moved, this, [this, i](double value) {
            limits()[i].set(filter_, value);
            changed();
        });
        column->addWidget(row.slider);
    }

    column->addSpacing(8);
    column->addWidget(textLabel(tr("Main ingredient"), TdTextRole::titleSmall));
    ingredients_ = new FilterChips(recipeMainIngredients());
    ingredients_->setObjectName(QStringLiteral("mainIngredientChips"));
    ingredients_->setExclusive(true);
    connect(ingredients_, &FilterChips::changed, this, [this](const QList<int>& chosen) {
        // No chosen chip clears the ingredient. The chips are exclusive, so first() is the one
        // choice, and its index points into the same list the chips were made from.
        filter_.mainIngredient =
            chosen.isEmpty() ? std::nullopt : std::optional<QString>(recipeMainIngredients()[chosen.first()]);
        changed();
    });
    column->addWidget(ingredients_);

    diet_ = new SwitchRow(tr("Match my diet and allergies"), tr("Hide recipes that conflict with my preferences"));
    diet_->setObjectName(QStringLiteral("matchDiet"));
    connect(diet_, &SwitchRow::toggled, this, [this](bool on) {
        filter_.matchDiet = on;
        changed();
    });
    column->addWidget(diet_);
    // Until this call the value labels are empty and the sliders do not reflect the filter that
    // was passed in.
    refresh();
}

void RecipeFilterSheet::refresh()
{
    for (size_t i = 0; i < limits().size(); ++i) {
        const Limit& limit = limits()[i];
        const std::optional<double> value = limit.get(filter_);
        // A limit that is not set puts the slider at the top of its range. The text "Any" and the
        // hidden clear button tell this from a limit set to that same value.
        rows_[i].slider->setValue(value.value_or(limit.to));
        rows_[i].value->setText(limitText(limit, value));
        rows_[i].clear->setVisible(value.has_value());
    }
    // An ingredient that is not in the list gives -1, just as none does: no chip is chosen, but
    // the filter keeps the name.
    const int ingredient = filter_.mainIngredient ? int(recipeMainIngredients().indexOf(*filter_.mainIngredient)) : -1;
    ingredients_->setValue(ingredient >= 0 ? QList<int>{ingredient} : QList<int>{});
    diet_->setChecked(filter_.matchDiet);
}

void RecipeFilterSheet::changed()
{
    // The controls come first, so the sheet already agrees with the filter when the callback runs.
    // The callback may be empty.
    refresh();
    if (onChanged_)
        onChanged_();
}
