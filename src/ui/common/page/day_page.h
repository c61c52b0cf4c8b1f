#pragma once
// A page of one day: the day bar over a view of the shown day that is built afresh from the
// state. The shown day is the one the user moved to, else today by the state's clock, read
// again after every change and when today moves on. Only today moves: a page showing the day
// that was today follows to the new one, and one the user moved to another day stays there.
// Used as a tab (it keeps the chosen day while the shell keeps it) and pushed alike.

#include "ui/common/page/page.h"

#include <QString>

#include <optional>

class DayBar;
class PageBody;
class StateView;

class DayPage : public Page {
    Q_OBJECT
public:
    explicit DayPage(const QString& title, QWidget* parent = nullptr);
    // Opens on `date` (none: today) until the user moves.
    DayPage(const QString& title, std::optional<QString> date, QWidget* parent = nullptr);

    // The day chosen in the bar, else today by the state's clock.
    QString shownDay() const;
    // The day an action on the shown day acts on: the clock is looked at first (it may have
    // jumped unseen, as after a resume from suspend), and a page that showed today acts on
    // today as it is now, where the page itself moves on the next event-loop turn.
    QString dayToActOn();
    DayBar* dayBar() const { return dayBar_; }

protected:
    // Places the bar and `dayView` (built on shownDay()) in the page's body; once, from
    // the derived constructor.
    void setDayView(StateView* dayView);

private:
    void showDay();
    // A page that showed today goes on showing today when today moves on.
    bool followsToday(const QString& today) const;

    std::optional<QString> openedOn_;
    std::optional<QString> day_;
    QString today_; // today at the last showing
    DayBar* dayBar_ = nullptr;
    StateView* dayView_ = nullptr;
};
