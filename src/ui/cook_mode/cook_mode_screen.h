#pragma once
// Cooking a recipe step by step: one page per method step in large type, a countdown for
// every step that names a time (several may run while the user moves on), the running ones
// of other steps as chips, and the ingredients scaled to the servings one tap away.
// Nothing is kept: the countdowns end with the screen.

#include "domain/models/recipe.h"
#include "ui/common/control/action_chips.h"
#include "ui/common/page/page.h"
#include "ui/cook_mode/timer_card.h"

#include <QPointer>

class ActionChips;
class BottomSheet;
class LinearProgress;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class StepTimers;
class TimerCard;

class CookModeScreen : public Page {
    Q_OBJECT
public:
    static constexpr int slideMs = 220;
    static constexpr int swipeDistance = 60; // pixels of a drag or trackpad swipe that turn a page

    CookModeScreen(Recipe recipe, int servings, QWidget* parent = nullptr);

    int step() const { return step_; }
    int stepCount() const { return int(recipe_.steps.size()); }
    // Turns to that page; any index outside the steps does nothing.
    void go(int index);
    // Starts or pauses the shown step's countdown.
    void toggleShownTimer();
    BottomSheet* showIngredients();

    StepTimers* timers() const { return timers_; }
    LinearProgress* progress() const { return progress_; }
    TimerCard* timerCard() const { return card_; }       // null while the shown step has no countdown
    ActionChips* runningChips() const { return chips_; } // null while no other step's countdown runs
    QPushButton* previousButton() const { return previous_; }
    QPushButton* nextButton() const { return next_; }

protected:
    void requestBack() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSteps();
    QWidget* stepPage(int index);
    void slideTo(int index, int direction);
    void showStep();
    // "Step n of N" for the step at `index`.
    QString stepNumberText(int index) const;
    void updateTimers();
    void updateRunningChips();
    void announceFinished(const QList<int>& stepNumbers);
    void leave();

    Recipe recipe_;
    int servings_;
    int step_ = 0;
    StepTimers* timers_;
    LinearProgress* progress_;
    QStackedWidget* pages_ = nullptr;
    QVBoxLayout* controls_ = nullptr;
    QPointer<ActionChips> chips_;
    std::vector<int> chipSteps_;
    QPointer<TimerCard> card_;
    QLabel* titleLabel_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPoint dragStart_;
    bool dragging_ = false;
    int swipeDelta_ = 0;
};
