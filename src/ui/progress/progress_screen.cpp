#include "ui/progress/progress_screen.h"

#include "data/app_state/app_state.h"
#include "ui/common/card_columns.h"
#include "ui/common/page_body.h"
#include "ui/common/state_access.h"
#include "ui/progress/daily_averages_card.h"
#include "ui/progress/progress_cards.h"
#include "ui/progress/weight_card.h"

namespace {

constexpr int kLeftCardCount = 2; // the trend check and the weight card

} // namespace

ProgressScreen::ProgressScreen(QWidget* parent) : Page(QStringLiteral("Progress"), parent)
{
    setObjectName(QStringLiteral("progressScreen"));
    trendCheck_ = new TrendCheckCard;
    weight_ = new WeightCard;
    averages_ = new DailyAveragesCard;
    columns_ =
        new CardColumns({trendCheck_, weight_, averages_, new CaloriesCard, new BodyStyleCard, makeProgressLinksCard()},
                        kLeftCardCount);
    body_ = new PageBody;
    body_->addWidget(columns_);
    setBody(body_);
    followWindowWidth();
    StateAccess::app(this, [this] { showTrendCheck(); });
    showTrendCheck();
}

void ProgressScreen::showTrendCheck()
{
    trendCheck_->setVisible(StateAccess::appRead().plateau());
}

void ProgressScreen::followWindowWidth()
{
    const bool twoColumn = StateAccess::isExpanded(this);
    columns_->arrange(twoColumn);
    body_->setMaxWidth(twoColumn ? twoColumnMaxWidth : singleColumnMaxWidth);
}

void ProgressScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    followWindowWidth();
}

void ProgressScreen::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    followWindowWidth();
}

bool ProgressScreen::isTwoColumn() const
{
    return columns_->isTwoColumn();
}
