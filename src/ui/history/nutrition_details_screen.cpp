/*
 * Turns the chosen period into a pair of day keys and hands them to the cards. A chip goes through
 * choose(), which applies a fixed period at once but asks the range dialog first for a custom one.
 * Both ways end in showPeriod(), which changes period_, the chips and the cards together. range()
 * works from period_ and the custom ends, so these must be set before it is called.
 */
#include "ui/history/nutrition_details_screen.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "ui/common/behaviour/first_paint.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/page/guarded.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/pick_date_range.h"
#include "ui/history/nutrition_details_cards.h"

namespace {

using Period = NutritionDetailsScreen::Period;

// The order must follow Period, because a chip's index is cast straight to it: index 2 is both "7
// Days" and Period::days7.
QStringList chipLabels()
{
    return {NutritionDetailsScreen::tr("Today"), NutritionDetailsScreen::tr("Yesterday"),
            NutritionDetailsScreen::tr("7 Days"), NutritionDetailsScreen::tr("30 Days"),
            NutritionDetailsScreen::tr("Custom Date Range")};
}

} // namespace

NutritionDetailsScreen::NutritionDetailsScreen(QWidget* parent) : Page(tr("Nutrition Details"), parent)
{
    setObjectName(QStringLiteral("nutritionDetailsScreen"));
    chips_ = new ChipChoice(chipLabels(), int(Period::today));
    chips_->setObjectName(QStringLiteral("nutritionPeriodChips"));
    connect(chips_, &ChipChoice::chosen, this, [this](int index) { choose(Period(index)); });
    const auto [from, to] = range();
    cards_ = new NutritionDetailsCards(from, to);
    auto* body = new PageBody;
    body->addWidget(chips_);
    body->addWidget(cards_);
    setBody(body);
    setFocusProxy(chips_);
    rangePicker_ = new DateRangePicker(this);
    // The range dialog takes longer to make than the page to show: it is made once the page
    // is painted, so that "Custom" only shows it.
    afterFirstPaint(this, [this] {
        rangePicker_->buildAhead(StateAccess::appRead().now().date());
        cards_->layOutHiddenAhead();
    });
}

// Today is read again at each call. As both ends count, the offset is one less than the number of
// days: on the 10th, days7 gives the 4th to the 10th.
std::pair<QString, QString> NutritionDetailsScreen::range() const
{
    const QString today = StateAccess::appRead().today();
    switch (period_) {
    case Period::today:
        return {today, today};
    case Period::yesterday:
        return {Day::addDays(today, -1), Day::addDays(today, -1)};
    case Period::days7:
        return {Day::addDays(today, -6), today};
    case Period::days30:
        return {Day::addDays(today, -29), today};
    case Period::custom:
        return {customFrom_.value_or(Day::addDays(today, -6)), customTo_.value_or(today)};
    }
    return {today, today};
}

void NutritionDetailsScreen::choose(Period period)
{
    if (period != Period::custom) {
        showPeriod(period);
        return;
    }
    // The chip shows the period in force until a range comes back.
    chips_->setValue(int(period_));
    // period_ is still the old one here, so the dialog opens on the range now shown; from
    // Yesterday, that one day is both ends.
    const auto [from, to] = range();
    rangePicker_->ask(DayRange{Day::parse(from), Day::parse(to)},
                      guarded(this,
                              [this](std::optional<DayRange> picked) {
                                  if (!picked)
                                      return;
                                  // Both ends are stored before showPeriod(), whose call to
                                  // range() reads them.
                                  customFrom_ = Day::key(picked->first);
                                  customTo_ = Day::key(picked->last);
                                  showPeriod(Period::custom);
                              }),
                      StateAccess::appRead().now().date());
}

void NutritionDetailsScreen::showPeriod(Period period)
{
    period_ = period;
    chips_->setValue(int(period));
    const auto [from, to] = range();
    cards_->setRange(from, to);
}
