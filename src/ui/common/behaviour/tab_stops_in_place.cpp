#include "ui/common/behaviour/tab_stops_in_place.h"

#include <QHash>
#include <QWidget>

#include <algorithm>

namespace {

bool isTabStop(const QWidget* w)
{
    return w->focusPolicy() != Qt::NoFocus;
}

// The last tab stop before `container` in the chain that is not inside it.
QWidget* stopBefore(QWidget* container)
{
    for (QWidget* w = container->previousInFocusChain(); w && w != container; w = w->previousInFocusChain()) {
        if (!container->isAncestorOf(w) && isTabStop(w))
            return w;
    }
    return nullptr;
}

} // namespace

void putTabStopsInPlace(QWidget* container)
{
    QWidget* previous = container ? stopBefore(container) : nullptr;
    if (!previous)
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
    chainTabOrder(previous, stops);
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
    QWidget* previous = container ? stopBefore(container) : nullptr;
    if (!previous)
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
    chainTabOrder(previous, ordered);
}
