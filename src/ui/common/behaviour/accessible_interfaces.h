#pragma once
// What assistive technology is told about the program's own kinds of views, beside what Qt
// tells of its widgets:
// - composites made leaves (accessible_leaf.h) are one node with their role and name;
// - a frame that is not a window (a card, an app bar, the rail, a footer) is a grouping that
//   keeps its children: Qt shows it as a "frame", which screen readers take for a window of
//   its own and whose focus events they drop while it is not active;
// - a scroll bar is named by what it scrolls;
// - a bottom sheet is a dialog named by its title, and while one is open the window shows
//   only the sheet (and what is above it, the toasts): the page behind is no part of it.
//
// Installed once, right after the QApplication is made (Qt's own widget interfaces are
// installed then, and the interfaces installed last are asked first).

class QObject;

void installAccessibleInterfaces();

// Whether anything has asked for `object`'s accessible interface since the install: until
// then Qt has made and kept none for it.
bool accessibleInterfaceAsked(const QObject* object);
