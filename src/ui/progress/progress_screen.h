#pragma once
// The Progress tab: the weight card with its chart, the daily averages, the last seven days'
// calories, the body-style comparison and the links to the weekly summary and the
// achievements, with a card of ways to review the plan while the weight stays level. One
// column up to 760 wide, or two up to 1180 wide when the window is at least 1100 wide. The
// chart range and the averages period last while the shell keeps the tab.

#include "ui/common/page/page.h"

class ColumnPair;
class DailyAveragesCard;
class PageBody;
class TrendCheckCard;
class WeightCard;

class ProgressScreen : public Page {
    Q_OBJECT
public:
    static constexpr int singleColumnMaxWidth = 760;
    static constexpr int twoColumnMaxWidth = 1180;

    explicit ProgressScreen(QWidget* parent = nullptr);

    bool isTwoColumn() const;
    WeightCard* weightCard() const { return weight_; }
    DailyAveragesCard* averagesCard() const { return averages_; }
    TrendCheckCard* trendCheckCard() const { return trendCheck_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void followWindowWidth();
    void showTrendCheck();

    PageBody* body_;
    ColumnPair* columns_;
    TrendCheckCard* trendCheck_;
    WeightCard* weight_;
    DailyAveragesCard* averages_;
};
