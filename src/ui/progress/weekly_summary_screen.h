#pragma once
// One Monday-to-Sunday week: its weights, daily nutrition averages with the logging
// consistency, and exercise and water. Opens on the current week and steps by whole weeks,
// never past the current one. Gives no result.

#include "ui/common/page/page.h"

class IconButton;
class QLabel;
class WeekSummaryCards;

class WeeklySummaryScreen : public Page {
    Q_OBJECT
public:
    explicit WeeklySummaryScreen(QWidget* parent = nullptr);

    // Whole weeks before the current one; 0 is the current week.
    int weekOffset() const { return offset_; }

private:
    void showWeek(int offset);
    QString firstDay() const;

    int offset_ = 0;
    QLabel* title_;
    IconButton* next_;
    WeekSummaryCards* cards_;
};
