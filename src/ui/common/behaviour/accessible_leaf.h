#pragma once
// Composite figures and cards are read by assistive technology as ONE node: one role, one
// name, no inner texts read separately. It may be called before or after the widget's text
// or name is set, and again to change the role.
//
// The node's name is the widget's accessibleName; a label without one speaks its text and
// a button its text. A button leaf is pressable and reports its checked state, as does a
// view with a "checked" property (a row that toggles as a whole).

#include <QAccessible>

class QObject;
class QWidget;

void makeAccessibleLeaf(QWidget* widget, QAccessible::Role role);

// A control inside a leaf that acts on its own (a row's menu button or check mark): the
// leaf lists it as its one kind of child, so that it can still be reached and named.
void exposeInLeaf(QWidget* control);

// The leaf's interface, for the program's accessible-interface factory; null for a widget
// that is no leaf.
QAccessibleInterface* accessibleLeafInterface(QObject* object);

// A container heard as one named group around its controls (a page, a flow's step, the
// members of a radio group named by their question): a screen reader says its name, once, as
// the focus comes into it from outside. Its name is the widget's accessibleName; a group
// without one is a plain container. A Form is heard by its name alone; a Grouping also has the texts
// it holds outside scrolling areas read out, which suits a small group (a radio group's
// members) and not a page.
void makeAccessibleGroup(QWidget* widget, QAccessible::Role role = QAccessible::Grouping);

// The group's interface, for the program's accessible-interface factory; null for a widget
// that is no group.
QAccessibleInterface* accessibleGroupInterface(QObject* object);

// A label marked as a heading for assistive technology.
inline void markHeading(QWidget* label)
{
    makeAccessibleLeaf(label, QAccessible::Heading);
}
