/*
 * Lays the tab's cards out in a pair of columns that folds to one in a narrow window, and shows or
 * hides the trend check as the state changes. The constructor makes the cards under the columns,
 * then applies the width and the plateau state once. Afterwards resize and show events repeat the
 * first, and the callback given to StateAccess the second.
 */
#include "ui/progress/progress_screen.h"

#include "data/app_state/app_state.h"
#include "ui/common/list_card/column_pair.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/progress/daily_averages_card.h"
#include "ui/progress/progress_cards.h"
#include "ui/progress/weight_card.h"

namespace {

constexpr int kLeftCardCount = 2; // the trend check and the weight card

} // namespace

ProgressScreen::ProgressScreen(QWidget* parent) : Page(tr("Progress"), parent)
{
    setObjectName(QStringLiteral("progressScreen"));
    // Made from the page down, each view in its place: a view moved into a new parent is
    // restyled with all it holds.
    body_ = new PageBody;
    setBody(body_);
    columns_ = new ColumnPair(kLeftCardCount, body_->columnWidget());
    body_->addWidget(columns_);
    // The order of adding must agree with kLeftCardCount, which counts the trend check and the
    // weight card as the left ones.
    trendCheck_ = columns_->add(new TrendCheckCard(columns_));
    weight_ = columns_->add(new WeightCard(columns_));
    averages_ = columns_->add(new DailyAveragesCard(columns_));
    columns_->add(new CaloriesCard(columns_));
    columns_->add(new BodyStyleCard(columns_));
    columns_->add(makeProgressLinksCard(columns_));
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
    // Showing can come without a resize, so the columns are settled here as well.
    followWindowWidth();
}

bool ProgressScreen::isTwoColumn() const
{
    return columns_->isTwoColumn();
}
