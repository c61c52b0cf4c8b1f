/*
 * Tracks hover from a widget's enter and leave events, asks the theme about the focus ring, and
 * turns both into an opacity for painting. The events are watched, not consumed, so the widget
 * still handles them.
 */
#include "ui/common/behaviour/hover_focus.h"

#include "ui/theme/theme_focus.h"

#include <QEvent>
#include <QWidget>

HoverFocus::HoverFocus(QWidget& widget) : QObject(&widget), widget_(widget)
{
    widget.installEventFilter(this);
}

bool HoverFocus::focusRing() const
{
    return showsFocusRing(&widget_);
}

qreal HoverFocus::layerOpacity(bool pressed) const
{
    // The states do not add up: hovered and pressed together give 0.10, not 0.18.
    return pressed || focusRing() ? 0.10 : hovered_ ? 0.08 : 0.0;
}

bool HoverFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &widget_) {
        switch (event->type()) {
        case QEvent::Enter:
            hovered_ = true;
            widget_.update();
            break;
        case QEvent::Leave:
            hovered_ = false;
            widget_.update();
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            widget_.update();
            break;
        default:
            break;
        }
    }
    return false;
}
