/*
 * Lets the user pick a meal pattern and divide the day between its meals. Cards, switch, sliders
 * and reset button all go through change, which edits the profile, redraws from it and then
 * reports. refresh takes the split from shownMealSplit and rebuilds the lines only for a different
 * list of meals; otherwise it updates labels and values in place. shownMeals_ and sliders_ run in
 * parallel, except that a single meal has a text line and no slider.
 */
#include "ui/settings/meals_per_day_editor.h"

#include "domain/models/profile.h"
#include "ui/common/behaviour/tab_stops_in_place.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/value_slider.h"
#include "ui/common/list_card/section_header.h"
#include "ui/common/list_card/settings_rows.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/settings/editor_column.h"
#include "ui/settings/meal_split_edit.h"

#include "ui/theme/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Rounds each share on its own, so the shown figures need not add up to 100: three equal shares of
// a third read 33, 33 and 33.
QString shareLine(MealType meal, double share)
{
    return QStringLiteral("%1 — %2%").arg(label(meal)).arg(std::lround(share));
}

} // namespace

MealsPerDayEditor::MealsPerDayEditor(Profile& profile, std::function<void()> onChanged, QWidget* parent)
    : QWidget(parent), profile_(profile), onChanged_(std::move(onChanged))
{
    setObjectName(QStringLiteral("mealsPerDayEditor"));
    QVBoxLayout* column = editorColumn(this);
    const QStringList titles{tr("1 Meal Per Day"), tr("2 Meals Per Day"), tr("3 Meals Per Day")};
    for (int meals = 1; meals <= 3; ++meals)
        mealCards_.push_back(addRadioCard(column, titles[meals - 1], {}, [this, meals] {
            change([this, meals] {
                profile_.mealsPerDay = meals;
                resetMealSplit(profile_);
            });
        }));

    snacks_ = new SwitchRow(tr("I also have snacks"), tr("Snacks are optional and tracked separately"));
    connect(snacks_, &SwitchRow::toggled, this, [this](bool on) {
        change([this, on] {
            profile_.snacks = on;
            resetMealSplit(profile_);
        });
    });
    column->addWidget(snacks_);

    column->addWidget(new SectionHeader(tr("How your day is divided")));
    shares_ = new QVBoxLayout;
    shares_->setContentsMargins(0, 0, 0, 0);
    shares_->setSpacing(4);
    column->addLayout(shares_);

    reset_ = new QPushButton(tr("Reset to suggested split"));
    reset_->setObjectName(QStringLiteral("resetSplit"));
    TdTheme::setComponent(reset_, TdComponent::textButton);
    setButtonGlyph(reset_, MaterialIcon::history, 18, &TdColorScheme::primary);
    connect(reset_, &QPushButton::clicked, this, [this] { change([this] { resetMealSplit(profile_); }); });
    column->addSpacing(8);
    column->addWidget(reset_, 0, Qt::AlignLeft);
    // shownMeals_ starts empty, so this first refresh makes the share lines. It comes last because
    // making sliders chains the Tab order between snacks_ and reset_.
    refresh();
}

void MealsPerDayEditor::change(const std::function<void()>& edit)
{
    edit();
    refresh();
    if (onChanged_)
        onChanged_();
}

void MealsPerDayEditor::refresh()
{
    for (int meals = 1; meals <= 3; ++meals)
        mealsCard(meals)->setSelected(profile_.mealsPerDay == meals);
    snacks_->setChecked(profile_.snacks);

    const MealSplit split = shownMealSplit(profile_);
    QList<MealType> meals;
    for (const MealSplit::Entry& entry : split.entries())
        meals.append(entry.first);
    // A slider being dragged must survive the change it reports: lines are only made anew
    // when the meals themselves change.
    if (meals != shownMeals_)
        rebuildShareLines(meals);
    const int width = shareTextWidth();
    // With a single meal sliders_ is empty and nothing happens here. The label takes the share
    // itself, not the slider's position: with lunch at 10 of a rest of 50 and dinner moved to 90,
    // lunch gets 10 / 50 * 10 = 2, below the slider's minimum of 5.
    for (size_t i = 0; i < sliders_.size(); ++i) {
        const MealType meal = meals[qsizetype(i)];
        const double share = split.entries()[qsizetype(i)].second;
        sliders_[i]->setLabel(shareLine(meal, share), width);
        sliders_[i]->setValue(share);
    }
    reset_->setVisible(profile_.mealSplitCustom);
}

void MealsPerDayEditor::rebuildShareLines(const QList<MealType>& meals)
{
    // takeAt hands over the layout item, and deleting that would not delete its widget, so both
    // are deleted. The pointers kept in sliders_ and singleShare_ are dropped right after.
    while (QLayoutItem* item = shares_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    sliders_.clear();
    singleShare_ = nullptr;
    shownMeals_ = meals;
    if (meals.size() == 1) {
        singleShare_ = textLabel(shareLine(meals.first(), 100), TdTextRole::bodyMedium,
                                 {.objectName = QStringLiteral("singleShare")});
        shares_->addWidget(singleShare_);
        return;
    }
    for (const MealType meal : meals) {
        // 17 steps over the 85 points from 5 to 90 make each step 5.
        auto* slider = new ValueSlider(5, 90, 17);
        slider->setObjectName(QStringLiteral("shareSlider"));
        slider->setSpokenFormat(
            [meal](double share) { return tr("%1 %2 percent").arg(label(meal)).arg(std::lround(share)); });
        connect(slider, &ValueSlider::moved, this, [this, meal](double pct) {
            // Starts from the split on screen, so the first move away from the default rescales
            // the default. The same meals come back, so change does not rebuild the lines and the
            // slider sending this signal is not deleted under it.
            const std::optional<MealSplit> next = rescaledMealSplit(shownMealSplit(profile_), meal, pct);
            if (!next)
                return;
            change([this, &next] {
                profile_.mealSplit = *next;
                profile_.mealSplitCustom = true;
            });
        });
        shares_->addWidget(slider);
        sliders_.push_back(slider);
    }
    // Sliders made while shown: between the snacks switch and the reset button in Tab order.
    QList<QWidget*> stops;
    for (ValueSlider* slider : sliders_)
        stops.append(slider->slider());
    stops.append(reset_);
    chainTabOrder(snacks_, stops);
}

int MealsPerDayEditor::shareTextWidth() const
{
    // The widest text any line can show, so that the sliders line up and keep their place
    // while a share moves, also when large text outgrows the usual width.
    int width = 132;
    for (const ValueSlider* slider : sliders_) {
        auto* text = slider->findChild<QLabel*>(QStringLiteral("sliderLabel"));
        // Polishing applies the style's font first; measured earlier, the text could have other
        // metrics. Each label is tried with every shown meal at 100, and the sliders share the one
        // width that results.
        text->ensurePolished();
        for (const MealType meal : shownMeals_)
            width = std::max(width, text->fontMetrics().horizontalAdvance(shareLine(meal, 100)) + 1);
    }
    return width;
}

// Null for a meal not shown, and also for a single meal: shownMeals_ then has one entry while
// sliders_ has none, hence the second check.
ValueSlider* MealsPerDayEditor::shareSlider(MealType meal) const
{
    const qsizetype at = shownMeals_.indexOf(meal);
    return at >= 0 && size_t(at) < sliders_.size() ? sliders_[size_t(at)] : nullptr;
}

QStringList MealsPerDayEditor::shareTexts() const
{
    if (singleShare_)
        return {singleShare_->text()};
    QStringList texts;
    for (const ValueSlider* slider : sliders_)
        texts.append(slider->findChild<QLabel*>(QStringLiteral("sliderLabel"))->text());
    return texts;
}
