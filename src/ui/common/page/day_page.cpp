/*
 * Keeps a day bar and a day view on the same date. A day picked in the bar is stored in day_ and
 * wins over openedOn_, which wins over the state's today. Picks and the state callback both go
 * through showDay(), which settles the date and hands it to both widgets.
 */
#include "ui/common/page/day_page.h"

#include "data/app_state/app_state.h"
#include "ui/common/list_card/gap.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/page/state_view.h"
#include "ui/common/private/day_bar.h"

namespace {

constexpr int kBarGap = 8;

} // namespace

DayPage::DayPage(const QString& title, QWidget* parent) : DayPage(title, std::nullopt, parent) {}

DayPage::DayPage(const QString& title, std::optional<QString> date, QWidget* parent)
    : Page(title, parent), openedOn_(std::move(date))
{
}

QString DayPage::shownDay() const
{
    if (day_)
        return *day_;
    return openedOn_ ? *openedOn_ : StateAccess::appRead().today();
}

void DayPage::setDayView(StateView* dayView)
{
    auto* body = new PageBody;
    today_ = StateAccess::appRead().today();
    dayBar_ = new DayBar(shownDay(), [this](const QString& picked) {
        day_ = picked;
        showDay();
    });
    body->addWidget(dayBar_);
    body->addWidget(new Gap(kBarGap));
    dayView_ = dayView;
    body->addWidget(dayView_);
    setBody(body);
    StateAccess::app(this, [this] { showDay(); });
}

QString DayPage::dayToActOn()
{
    AppState& state = StateAccess::appRead();
    state.watchDay();
    const QString today = state.today();
    return followsToday(today) ? today : shownDay();
}

bool DayPage::followsToday(const QString& today) const
{
    // With today_ at the 4th and the clock now at the 5th, a page showing the 4th follows and one
    // showing the 2nd stays.
    return today != today_ && shownDay() == today_;
}

void DayPage::showDay()
{
    const QString today = StateAccess::appRead().today();
    // Must run before today_ is overwritten, as followsToday() compares with the previous today.
    if (followsToday(today)) {
        day_.reset();
        openedOn_.reset();
    }
    today_ = today;
    const QString day = shownDay();
    dayBar_->setDate(day);
    dayView_->setDate(day);
}
