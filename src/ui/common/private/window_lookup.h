#pragma once
// Finds a window-level object (the page navigator, the message host) for a view: an
// ancestor of the view, else one inside the view's window, else, when the view sits in a
// dialog, in the window that owns the dialog, and so on outward.

#include <QWidget>

template <class T>
T* findForWindow(const QWidget* context)
{
    for (const QWidget* w = context; w; w = w->parentWidget()) {
        if (auto* found = qobject_cast<T*>(const_cast<QWidget*>(w)))
            return found;
    }
    for (const QWidget* window = context ? context->window() : nullptr; window;) {
        if (auto* found = window->findChild<T*>())
            return found;
        const QWidget* owner = window->parentWidget();
        window = owner ? owner->window() : nullptr;
    }
    return nullptr;
}
