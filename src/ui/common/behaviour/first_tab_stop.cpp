#include "ui/common/behaviour/first_tab_stop.h"

#include <QWidget>

QWidget* firstTabStop(const QWidget* within)
{
    if (!within)
        return nullptr;
    // The focus chain is Tab's order; descendants of `within` may sit anywhere in it.
    for (QWidget* w = within->nextInFocusChain(); w && w != within; w = w->nextInFocusChain()) {
        if (within->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(within->window()))
            return w;
    }
    return nullptr;
}
