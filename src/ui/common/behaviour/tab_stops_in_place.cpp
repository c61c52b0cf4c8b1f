#include "ui/common/behaviour/tab_stops_in_place.h"

#include <QHash>
#include <QWidget>

#include <algorithm>

namespace {

bool isTabStop(const QWidget* w)
{
    return w->focusPolicy() != Qt::NoFocus;
}

// The last tab stop before `container` in its window's chain that is not inside it. The
// chain is a ring that starts at the window: the walk ends there, and does not come round to
// what follows the container (views made later, as the content of a view not yet placed).
QWidget* stopBefore(QWidget* container)
{
    const QWidget* window = container->window();
    for (QWidget* w = container->previousInFocusChain(); w && w != container && w != window;
         w = w->previousInFocusChain()) {
        if (!container->isAncestorOf(w) && isTabStop(w))
            return w;
    }
    return nullptr;
}

// `stops` (inside `container`) in that order where the container stands: after the stop
// before it or, with none before it in its window, first in the window's chain.
void placeStops(QWidget* container, const QList<QWidget*>& stops)
{
    if (stops.isEmpty())
        return;
    if (QWidget* previous = stopBefore(container)) {
        chainTabOrder(previous, stops);
        return;
    }
    // Qt orders stops only after a stop: the window, the chain's head, is one for the while.
    QWidget* window = container->window();
    const Qt::FocusPolicy policy = window->focusPolicy();
    window->setFocusPolicy(Qt::TabFocus);
    chainTabOrder(window, stops);
    window->setFocusPolicy(policy);
}

} // namespace

void putTabStopsInPlace(QWidget* container)
{
    if (!container)
        return;
    // The stops inside, in chain order; one inside another stop moves with it.
    QList<QWidget*> stops;
    for (QWidget* w = container->nextInFocusChain(); w && w != container; w = w->nextInFocusChain()) {
        if (!container->isAncestorOf(w) || !isTabStop(w))
            continue;
        const bool inStop =
            std::any_of(stops.begin(), stops.end(), [w](const QWidget* stop) { return stop->isAncestorOf(w); });
        if (!inStop)
            stops.append(w);
    }
    placeStops(container, stops);
}

void chainTabOrder(QWidget* after, const QList<QWidget*>& stops)
{
    QWidget* previous = after;
    for (QWidget* stop : stops) {
        QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

void putTabStopsInOrder(QWidget* container, const QList<QWidget*>& parts)
{
    if (!container)
        return;
    QHash<const QWidget*, qsizetype> partIndex;
    for (qsizetype i = 0; i < parts.size(); ++i)
        partIndex.insert(parts[i], i);
    // Each part's stops, in chain order.
    QList<QList<QWidget*>> stops(parts.size());
    for (QWidget* w = container->nextInFocusChain(); w && w != container; w = w->nextInFocusChain()) {
        if (!isTabStop(w))
            continue;
        const QWidget* part = w;
        while (part && part->parentWidget() != container)
            part = part->isWindow() ? nullptr : part->parentWidget();
        const auto found = part ? partIndex.constFind(part) : partIndex.constEnd();
        if (found != partIndex.constEnd())
            stops[*found].append(w);
    }
    QList<QWidget*> ordered;
    for (const QList<QWidget*>& own : stops)
        ordered.append(own);
    placeStops(container, ordered);
}
