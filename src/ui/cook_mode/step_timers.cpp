/*
 * Keeps the countdowns by step index and drives them all from one shared ticker. timerFor() is the
 * only place that creates one; toggle() and reset() act only on those already made. Each change to
 * what is running is followed by syncTicker(), which starts or drops the ticker to match.
 */
#include "ui/cook_mode/step_timers.h"

#include <QTimer>

#include <algorithm>

void StepTimer::reset(std::optional<StepSeconds> newTotal)
{
    total = newTotal.value_or(total);
    remaining = total;
    running = false;
    done = false;
}

StepTimers::StepTimers(QStringList steps, QObject* parent) : QObject(parent), steps_(std::move(steps)) {}

StepTimer* StepTimers::existing(int step)
{
    const auto it =
        std::find_if(timers_.begin(), timers_.end(), [step](const auto& entry) { return entry.first == step; });
    return it == timers_.end() ? nullptr : &it->second;
}

StepTimer* StepTimers::timerFor(int step)
{
    if (step < 0 || step >= steps_.size())
        return nullptr;
    if (StepTimer* timer = existing(step))
        return timer;
    const auto span = stepDuration(steps_[step]);
    if (!span)
        return nullptr;
    StepTimer timer;
    timer.reset(*span);
    // Adding at the end of a deque leaves its other elements where they are, so pointers handed
    // out earlier stay valid until clear().
    timers_.emplace_back(step, timer);
    return &timers_.back().second;
}

void StepTimers::toggle(int step)
{
    StepTimer* timer = existing(step);
    // A countdown at zero must be reset before it can start again.
    if (!timer || (!timer->running && timer->remaining <= StepSeconds(0)))
        return;
    timer->running = !timer->running;
    syncTicker();
    Q_EMIT changed();
}

void StepTimers::reset(int step, std::optional<StepSeconds> newTotal)
{
    StepTimer* timer = existing(step);
    if (!timer)
        return;
    timer->reset(newTotal);
    syncTicker();
    Q_EMIT changed();
}

void StepTimers::tick()
{
    QList<int> finishedSteps;
    for (auto& [step, timer] : timers_) {
        if (!timer.running)
            continue;
        timer.remaining -= StepSeconds(1);
        if (timer.remaining <= StepSeconds(0)) {
            timer.remaining = StepSeconds(0);
            timer.running = false;
            timer.done = true;
            finishedSteps.append(step + 1);
        }
    }
    // The signals wait until the loop is over, because a listener may call timerFor() and add an
    // entry to the deque being walked. changed goes first, so the display already shows the end
    // when finished arrives.
    syncTicker();
    Q_EMIT changed();
    if (!finishedSteps.isEmpty())
        Q_EMIT finished(finishedSteps);
}

void StepTimers::clear()
{
    timers_.clear();
    syncTicker();
}

std::vector<int> StepTimers::runningSteps() const
{
    std::vector<int> steps;
    for (const auto& entry : timers_)
        if (entry.second.running)
            steps.push_back(entry.first);
    std::sort(steps.begin(), steps.end());
    return steps;
}

void StepTimers::syncTicker()
{
    const bool anyRunning =
        std::any_of(timers_.begin(), timers_.end(), [](const auto& entry) { return entry.second.running; });
    if (anyRunning && !ticker_) {
        ticker_ = new QTimer(this);
        ticker_->setInterval(tickMs);
        connect(ticker_, &QTimer::timeout, this, &StepTimers::tick);
        ticker_->start();
    } else if (!anyRunning && ticker_) {
        // Not deleted at once: the last tick may be running from this timer's signal.
        ticker_->stop();
        ticker_->deleteLater();
        // Forgotten right away, so a countdown started before the deletion gets a new ticker.
        ticker_ = nullptr;
    }
}
