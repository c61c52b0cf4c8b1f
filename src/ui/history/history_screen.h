#pragma once
// The daily history: a month calendar of the days with entries, and the chosen day's
// figures, meals and the ways to edit it. Opens on the current month with today selected;
// gives no result.

#include "ui/common/page/page.h"

class HistoryView;

class HistoryScreen : public Page {
    Q_OBJECT
public:
    explicit HistoryScreen(QWidget* parent = nullptr);

    HistoryView* view() const { return view_; }

private:
    HistoryView* view_;
};
