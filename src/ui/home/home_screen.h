#pragma once
// The Home tab: a page titled with a greeting over the date, and five cards (check-in, daily
// target, what is left, activity, today's meals) in one column up to 760 wide, or in two
// columns up to 1180 wide when the window is at least 1100 wide. It keeps nothing of its
// own: the cards read the state and rebuild after every change, and "today" and the
// greeting's hour are taken from the state's clock at each refresh.

#include "ui/common/page/page.h"

#include <QWidget>

class ColumnPair;
class PageBody;
class StateView;

class HomeScreen : public Page {
    Q_OBJECT
public:
    static constexpr int singleColumnMaxWidth = 760;
    static constexpr int twoColumnMaxWidth = 1180;

    explicit HomeScreen(QWidget* parent = nullptr);

    bool isTwoColumn() const;
    // The page's body: the scrolling column of cards.
    PageBody* body() const { return cards_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void arrange(bool twoColumn);
    void followWindowWidth();

    PageBody* cards_;
    ColumnPair* columns_;
    StateView* checkIn_;
    QList<StateView*> dated_; // daily target, remaining, activity, meals
    QString today_;
};
