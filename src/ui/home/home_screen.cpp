/*
 * Puts the Home cards into one or two columns and keeps them on the current day. A change of the
 * state calls refresh(), which reads the clock, updates the greeting and date, and passes the day
 * to the cards in dated_. Separately, resize and show events lead to arrange(), which picks the
 * number of columns from the window's width.
 */
#include "ui/home/home_screen.h"

#include "data/app_state/app_state.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/list_card/column_pair.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/home/activity_card.h"
#include "ui/home/check_in_card.h"
#include "ui/home/daily_summary_sheet.h"
#include "ui/home/daily_target_card.h"
#include "ui/home/home_texts.h"
#include "ui/home/meals_card.h"
#include "ui/home/remaining_card.h"
#include "ui/theme/theme.h"

#include <QLabel>

namespace {

constexpr int kLeftCardCount = 2; // check-in and daily target

} // namespace

HomeScreen::HomeScreen(QWidget* parent) : Page({}, parent)
{
    setObjectName(QStringLiteral("homeScreen"));
    titleLabel()->setObjectName(QStringLiteral("homeGreeting"));
    setSubtitle({});
    subtitleLabel()->setObjectName(QStringLiteral("homeDate"));
    auto* summary = new IconButton(MaterialIcon::summarize, tr("Today's summary"));
    summary->setObjectName(QStringLiteral("summaryAction"));
    // today_ is read at the click, so the summary opens for the day set by the latest refresh().
    connect(summary, &QAbstractButton::clicked, this, [this] { showDailySummary(this, today_); });
    addBarWidget(summary);

    cards_ = new PageBody(this);
    cards_->setPadding(PageBody::defaultPadding);
    setBody(cards_);

    AppState& state = StateAccess::app(this, [this] { refresh(); });
    // Set before the cards are made, since their constructors take it as their first date.
    today_ = state.today();
    // Left: check-in and daily target; right: remaining, activity and meals. Each made in its
    // place, so that no built card is restyled again by a move.
    columns_ = new ColumnPair(kLeftCardCount, cards_->columnWidget());
    columns_->setObjectName(QStringLiteral("homeColumns"));
    cards_->addWidget(columns_);
    checkIn_ = columns_->add(new CheckInCard(columns_));
    // The order of the add() calls decides the side, and a braced list runs them from left to
    // right: with the check-in card, the target card makes up the two on the left.
    dated_ = {columns_->add(new DailyTargetCard(today_, columns_)), columns_->add(new RemainingCard(today_, columns_)),
              columns_->add(new ActivityCard(today_, columns_)), columns_->add(new MealsCard(today_, columns_))};
    refresh();
    arrange(StateAccess::isExpanded(this));
}

void HomeScreen::refresh()
{
    // One reading of the clock gives both the day and the greeting's hour.
    AppState& state = StateAccess::appRead();
    const QDateTime now = state.now();
    today_ = Day::key(now);
    setTitle(HomeTexts::greetingTitle(now.time().hour(), state.profile.firstName));
    setSubtitle(Day::longText(today_));
    // The check-in card is not in this list, as it has no date to follow.
    for (StateView* card : dated_)
        card->setDate(today_);
}

// The width limit changes only when the columns report a change, so the many calls during a resize
// do not set it again each time.
void HomeScreen::arrange(bool twoColumn)
{
    if (columns_->arrange(twoColumn))
        cards_->setMaxWidth(twoColumn ? twoColumnMaxWidth : singleColumnMaxWidth);
}

bool HomeScreen::isTwoColumn() const
{
    return columns_->isTwoColumn();
}

void HomeScreen::followWindowWidth()
{
    arrange(StateAccess::isExpanded(this));
}

void HomeScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    followWindowWidth();
}

// The constructor can run before the screen is placed in its window, so the column choice is made
// again once it is shown.
void HomeScreen::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    followWindowWidth();
}
