/*
 * Turns a selected flag into an animated progress value, storing each step and asking the owner to
 * repaint.
 */
#include "ui/common/private/selection_fade.h"

#include <QWidget>

SelectionFade::SelectionFade(QWidget& owner) : owner_(owner)
{
    animation_.setDuration(durationMs);
    animation_.setEasingCurve(QEasingCurve::InOutCubic);
    QObject::connect(&animation_, &QVariantAnimation::valueChanged, &owner, [this](const QVariant& value) {
        progress_ = value.toReal();
        owner_.update();
    });
}

void SelectionFade::moveTo(bool selected)
{
    const qreal target = selected ? 1 : 0;
    animation_.stop();
    if (!owner_.isVisible()) {
        progress_ = target;
        owner_.update();
        return;
    }
    // Starting from the current progress lets a change made halfway, say at 0.4, turn back without
    // a jump.
    animation_.setStartValue(progress_);
    animation_.setEndValue(target);
    animation_.start();
}
