/*
 * Draws one countdown with its controls and keeps none of its state: show() copies a StepTimer's
 * values into the widgets, and clicks only emit signals. The owner changes the timer and calls
 * show() again, which is when the button, time and chips follow.
 */
#include "ui/cook_mode/timer_card.h"

#include "ui/common/control/chip_choice.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TimerCard::TimerCard(const StepTimer& timer, QList<StepSeconds> durations, QWidget* parent)
    : SectionCard(nullptr, {}, parent), durations_(std::move(durations))
{
    setObjectName(QStringLiteral("cookTimerCard"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    icon_ = new IconView(MaterialIcon::timer, 30, [] { return TdTheme::colors().primary; });
    row->addWidget(icon_);
    time_ = textLabel({}, TdTextRole::headlineMedium, {.objectName = QStringLiteral("cookTimerTime")});
    row->addWidget(time_, 1);
    reset_ = new IconButton(MaterialIcon::replay, tr("Reset timer"));
    reset_->setObjectName(QStringLiteral("cookTimerReset"));
    connect(reset_, &IconButton::clicked, this, &TimerCard::resetRequested);
    row->addWidget(reset_);
    toggle_ = new QPushButton;
    toggle_->setObjectName(QStringLiteral("cookTimerToggle"));
    TdTheme::setComponent(toggle_, TdComponent::filledButton);
    connect(toggle_, &QPushButton::clicked, this, &TimerCard::toggleRequested);
    row->addWidget(toggle_);
    column->addLayout(row);

    // With a single duration there is nothing to choose. The labels keep the order of durations_,
    // so a chip's index is also the index of its span.
    if (durations_.size() > 1) {
        QStringList labels;
        for (const StepSeconds span : durations_)
            labels.append(shortDurationText(span));
        chips_ = new ChipChoice(labels);
        chips_->setObjectName(QStringLiteral("cookTimerDurations"));
        connect(chips_, &ChipChoice::chosen, this, [this](int index) { Q_EMIT durationChosen(durations_[index]); });
        column->addWidget(chips_);
    }
    setChild(content);
    // Comes after the chips are made, so that the one for the timer's present total is marked from
    // the start.
    show(timer);
    // Measured once the style has given the button its font, and again for each text size.
    toggle_->installEventFilter(this);
}

void TimerCard::showToggle(bool running)
{
    toggle_->setText(running ? tr("Pause") : tr("Start"));
    setButtonGlyph(toggle_, running ? MaterialIcon::pause : MaterialIcon::playArrow, 18, &TdColorScheme::onPrimary);
}

void TimerCard::fitToggleWidth()
{
    // As wide as its wider face, so that the row keeps still as Start turns to Pause and back.
    const QString shown = toggle_->text();
    int widest = 0;
    // Puts on each face in turn and measures it. If Start needs 90 pixels and Pause 96, the
    // smallest width becomes 96.
    for (const bool running : {false, true}) {
        showToggle(running);
        widest = std::max(widest, toggle_->sizeHint().width());
    }
    // Puts back the face that was shown before measuring, recognised by its text.
    showToggle(shown == tr("Pause"));
    toggle_->setMinimumWidth(widest);
}

bool TimerCard::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: it still goes on to the base class and the button.
    if (watched == toggle_ && (event->type() == QEvent::Polish || event->type() == QEvent::FontChange))
        fitToggleWidth();
    return SectionCard::eventFilter(watched, event);
}

QString TimerCard::spokenTime(const StepTimer& timer)
{
    return timer.done ? tr("Timer finished") : tr("Timer %1 remaining").arg(clockText(timer.remaining));
}

void TimerCard::show(const StepTimer& timer)
{
    icon_->setIcon(timer.done ? MaterialIcon::alarm : MaterialIcon::timer);
    time_->setText(timer.done ? tr("Done") : clockText(timer.remaining));
    const QString spoken = spokenTime(timer);
    // show() also runs when only another step's countdown changed. Comparing first avoids telling
    // assistive technology about a time that is the same as before.
    if (time_->accessibleName() != spoken) {
        time_->setAccessibleName(spoken);
        // Qt has no live regions: tell assistive technology the name changed.
        QAccessibleEvent event(time_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    showToggle(timer.running);
    // A finished countdown can't be started, so the button is off until a reset or a newly chosen
    // duration clears `done`.
    toggle_->setEnabled(!timer.done);
    if (chips_) {
        // The mark follows the timer's total and not the last click. For spans of 1500 and 1800
        // seconds, a total of 1800 marks the second chip; a total not in the list marks none.
        const auto index = durations_.indexOf(timer.total);
        chips_->setValue(index >= 0 ? std::optional<int>(int(index)) : std::nullopt);
    }
}
