#pragma once
// Whether a focus change came from the keyboard, so that a view shows its focus ring: a
// ring after every click or programmatic focus would only be noise.

#include <Qt>

inline bool isKeyboardFocus(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}
