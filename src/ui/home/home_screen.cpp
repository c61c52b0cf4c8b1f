#include "ui/home/home_screen.h"

#include "data/app_state/app_state.h"
#include "ui/common/behaviour/accessible_leaf.h"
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

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kAppBarHeight = 72;
constexpr int kLeftCardCount = 2; // check-in and daily target

} // namespace

HomeScreen::HomeScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("homeScreen"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto* appBar = new QFrame;
    appBar->setObjectName(QStringLiteral("homeAppBar"));
    TdTheme::setComponent(appBar, TdComponent::appBar);
    // 72 high, growing only when large text needs more room.
    appBar->setMinimumHeight(kAppBarHeight);
    auto* bar = new QHBoxLayout(appBar);
    bar->setContentsMargins(16, 8, 12, 8);
    bar->setSpacing(8);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addStretch(1);
    greeting_ = new QLabel;
    greeting_->setObjectName(QStringLiteral("homeGreeting"));
    greeting_->setTextFormat(Qt::PlainText);
    TdTheme::setTextRole(greeting_, TdTextRole::titleLarge);
    markHeading(greeting_);
    date_ = new QLabel;
    date_->setObjectName(QStringLiteral("homeDate"));
    date_->setTextFormat(Qt::PlainText);
    TdTheme::setTextRole(date_, TdTextRole::bodyMedium);
    TdTheme::setTextTone(date_, TdTextTone::muted);
    titles->addWidget(greeting_);
    titles->addWidget(date_);
    titles->addStretch(1);
    bar->addLayout(titles, 1);
    auto* summary = new IconButton(MaterialIcon::summarize, tr("Today's summary"));
    summary->setObjectName(QStringLiteral("summaryAction"));
    connect(summary, &QAbstractButton::clicked, this, [this] { showDailySummary(this, today_); });
    bar->addWidget(summary, 0, Qt::AlignVCenter);

    body_ = new PageBody(this);
    body_->setPadding(PageBody::defaultPadding);
    body_->alignWithColumn(bar);
    connect(body_->verticalScrollBar(), &QScrollBar::valueChanged, appBar, [appBar](int value) {
        if (appBar->property("scrolledUnder").toBool() == (value > 0))
            return;
        appBar->setProperty("scrolledUnder", value > 0);
        TdTheme::restyle(appBar);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(appBar);
    layout->addWidget(body_, 1);

    AppState& state = StateAccess::app(this, [this] { refresh(); });
    today_ = state.today();
    // Left: check-in and daily target; right: remaining, activity and meals. Each made in its
    // place, so that no built card is restyled again by a move.
    columns_ = new ColumnPair(kLeftCardCount, body_->columnWidget());
    columns_->setObjectName(QStringLiteral("homeColumns"));
    body_->addWidget(columns_);
    checkIn_ = columns_->add(new CheckInCard(columns_));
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
    greeting_->setText(HomeTexts::greetingTitle(now.time().hour(), state.profile.firstName));
    date_->setText(Day::longText(today_));
    for (StateView* card : dated_)
        card->setDate(today_);
}

void HomeScreen::arrange(bool twoColumn)
{
    if (columns_->arrange(twoColumn))
        body_->setMaxWidth(twoColumn ? twoColumnMaxWidth : singleColumnMaxWidth);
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
    QWidget::resizeEvent(event);
    followWindowWidth();
}

void HomeScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    followWindowWidth();
}
