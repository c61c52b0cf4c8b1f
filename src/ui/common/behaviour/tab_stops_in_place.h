#pragma once
// Views made inside a shown container join the window's focus chain at its end, so Tab
// would reach them after everything below the container. putTabStopsInPlace puts the
// container's tab stops back where the container stands, in the order they were made;
// call it after rebuilding the container's content. chainTabOrder puts `stops` right
// after `after`, in the order given, for views laid out without a container of their own.
// putTabStopsInOrder puts the container's tab stops where the container stands, those of
// each of `parts` (its children) together, part by part in the order given: for rows kept
// across a refresh that were moved, or made beside rows made earlier.

#include <QList>

class QWidget;

void putTabStopsInPlace(QWidget* container);
void chainTabOrder(QWidget* after, const QList<QWidget*>& stops);
void putTabStopsInOrder(QWidget* container, const QList<QWidget*>& parts);
