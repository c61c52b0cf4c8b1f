#pragma once
// Composite figures and cards are read by assistive technology as ONE node: one role, one
// name, no inner texts read separately. Call before the widget is first shown.
//
// The node's name is the widget's accessibleName; a label without one speaks its text and
// a button its text. A button leaf is pressable and reports its checked state, as does a
// view with a "checked" property (a row that toggles as a whole).

#include <QAccessible>

class QWidget;

void makeAccessibleLeaf(QWidget* widget, QAccessible::Role role);

// A label marked as a heading for assistive technology.
inline void markHeading(QWidget* label)
{
    makeAccessibleLeaf(label, QAccessible::Heading);
}
