/*
 * Puts a day bar above a day's view and keeps both on the same date. A pick in the bar is stored
 * in day_, and showDay() then passes the date to both.
 */
#include "ui/common/day_page.h"

#include "data/app_state/app_state.h"
#include "ui/common/day_bar.h"
#include "ui/common/gap.h"
#include "ui/common/page_body.h"
#include "ui/common/state_access.h"
#include "ui/common/state_card.h"

namespace {

constexpr int kBarGap = 8;

} // namespace

DayPage::DayPage(const QString& title, QWidget* parent) : Page(title, parent) {}

QString DayPage::shownDay() const
{
    // Until a day is picked, today is asked for afresh on each call rather than stored.
    return day_ ? *day_ : StateAccess::appRead().today();
}

void DayPage::setDayView(StateCard* dayView)
{
    auto* body = new PageBody;
    dayBar_ = new DayBar(shownDay(), [this](const QString& picked) {
        day_ = picked;
        showDay();
    });
    body->addWidget(dayBar_);
    body->addWidget(new Gap(kBarGap));
    dayView_ = dayView;
    body->addWidget(dayView_);
    setBody(body);
    // Comes last because showDay() uses both dayBar_ and dayView_.
    StateAccess::app(this, [this] { showDay(); });
}

void DayPage::showDay()
{
    const QString day = shownDay();
    dayBar_->setDate(day);
    dayView_->setDate(day);
}
