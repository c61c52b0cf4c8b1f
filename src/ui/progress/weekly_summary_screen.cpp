/*
 * Shows one week at a time and steps between weeks with two arrow buttons. The offset in whole
 * weeks is the state behind it all: showWeek limits and stores it, firstDay works out the week's
 * first day from it, and the title, the next button and the cards are set to match.
 */
#include "ui/progress/weekly_summary_screen.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/progress/week_summary_cards.h"

#include <QHBoxLayout>
#include <QLabel>

WeeklySummaryScreen::WeeklySummaryScreen(QWidget* parent) : Page(tr("Weekly Summary"), parent)
{
    setObjectName(QStringLiteral("weeklySummaryScreen"));
    auto* weekRow = new QWidget;
    auto* row = new QHBoxLayout(weekRow);
    row->setContentsMargins(0, 0, 0, 8);
    auto* previous = new IconButton(MaterialIcon::chevronLeft, tr("Previous week"));
    previous->setObjectName(QStringLiteral("weekPrevious"));
    connect(previous, &IconButton::clicked, this, [this] { showWeek(offset_ + 1); });
    title_ = textLabel({}, TdTextRole::titleMedium,
                       {.wrap = true, .alignment = Qt::AlignCenter, .objectName = QStringLiteral("weekTitle")});
    next_ = new IconButton(MaterialIcon::chevronRight, tr("Next week"));
    next_->setObjectName(QStringLiteral("weekNext"));
    connect(next_, &IconButton::clicked, this, [this] { showWeek(offset_ - 1); });
    row->addWidget(previous);
    row->addWidget(title_, 1);
    row->addWidget(next_);

    cards_ = new WeekSummaryCards(firstDay());
    auto* body = new PageBody;
    body->addWidget(weekRow);
    body->addWidget(cards_);
    setBody(body);
    setFocusProxy(previous);
    // Comes last, since it writes to the title, the next button and the cards made above.
    showWeek(0);
}

// Counts back from today's week, read afresh at each call: an offset of 2 gives the day 14 days
// before this week's start.
QString WeeklySummaryScreen::firstDay() const
{
    return Day::addDays(Day::weekStart(StateAccess::appRead().today()), -7 * offset_);
}

void WeeklySummaryScreen::showWeek(int offset)
{
    // Stepping forward from the current week asks for -1 and stays at 0.
    offset_ = std::max(0, offset);
    const QString first = firstDay();
    title_->setText(tr("%1 – %2", "a week's first and last days")
                        .arg(Day::shortText(first), Day::withYear(Day::addDays(first, 6))));
    next_->setEnabled(offset_ > 0);
    cards_->setDate(first);
}
