#pragma once
// The countdowns of one cook-mode session: one per step whose text names a time, made the
// first time the step is asked for and kept until clear(). One periodic one-second ticker
// exists exactly while some countdown runs, so an idle session does no periodic work.
// tick() is what the ticker runs; tests call it to pass a second without waiting for one.

#include "ui/cook_mode/step_duration.h"

#include <QObject>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

class QTimer;

struct StepTimer {
    StepSeconds total{0};
    StepSeconds remaining{0};
    bool running = false;
    bool done = false; // reached zero since the last reset

    // Back to the full time (a new one when given), stopped.
    void reset(std::optional<StepSeconds> newTotal = std::nullopt);
};

class StepTimers : public QObject {
    Q_OBJECT
public:
    static constexpr int tickMs = 1000;

    explicit StepTimers(QStringList steps, QObject* parent = nullptr);

    // The countdown of the step, or null when its text names no time.
    StepTimer* timerFor(int step);
    // Starts or pauses; a stopped countdown with nothing left stays as it is.
    void toggle(int step);
    void reset(int step, std::optional<StepSeconds> newTotal = std::nullopt);
    // One second off every running countdown, in the order they were made.
    void tick();
    // Drops every countdown and the ticker.
    void clear();

    // The steps with a running countdown, in step order.
    std::vector<int> runningSteps() const;
    // The ticker while one exists.
    QTimer* ticker() const { return ticker_; }

Q_SIGNALS:
    void changed();
    // The steps (numbered from 1) whose countdown reached zero on one tick, in creation order.
    void finished(const QList<int>& stepNumbers);

private:
    void syncTicker();
    StepTimer* existing(int step);

    QStringList steps_;
    std::deque<std::pair<int, StepTimer>> timers_; // in the order they were made; entries stay put
    QTimer* ticker_ = nullptr;
};
