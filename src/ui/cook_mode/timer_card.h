#pragma once
// The countdown of the step shown in cook mode: an icon, the time left ("Done" once it has
// reached zero), "Reset timer" and Start/Pause (each with its glyph, the button as wide as
// the wider of the two), and, for a step that names several times,
// one chip per time to count down from instead. Updated in place as the countdown runs, so
// the focus stays on the button the user pressed.

#include "ui/common/list_card/section_card.h"
#include "ui/cook_mode/step_timers.h"

class ChipChoice;
class IconButton;
class IconView;
class QLabel;
class QPushButton;

class TimerCard : public SectionCard {
    Q_OBJECT
public:
    TimerCard(const StepTimer& timer, QList<StepSeconds> durations, QWidget* parent = nullptr);

    void show(const StepTimer& timer);

    QLabel* timeLabel() const { return time_; }
    QPushButton* toggleButton() const { return toggle_; }
    IconButton* resetButton() const { return reset_; }
    ChipChoice* durationChips() const { return chips_; } // null for one time

    // What the time reads for assistive technology.
    static QString spokenTime(const StepTimer& timer);

Q_SIGNALS:
    void toggleRequested();
    void resetRequested();
    void durationChosen(StepSeconds total);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showToggle(bool running);
    void fitToggleWidth();

    QList<StepSeconds> durations_;
    IconView* icon_;
    QLabel* time_;
    IconButton* reset_;
    QPushButton* toggle_;
    ChipChoice* chips_ = nullptr;
};
