#pragma once
// Qt tells assistive technology of every change to a view, also while the view is built and
// not yet shown, and again when nothing changed. A screen reader works through all of them:
// a whole screen built at once (the set-up's end, as Home comes in) queues a hundred notices
// before the one that says where the focus is, and speech falls behind the keys. Worse, it
// takes a stale cursor notice of the focused field for the focus itself, silently, and then
// has nothing to say of the field's real focus ("80" instead of "Current weight, 80, kg").
// So what goes on is what a listener needs:
// - the change notices (text, cursor, name, description, value, states) of a view that is not
//   shown are held: what it holds is read as it shows, or as it gets the focus;
// - a name or description told again unchanged is held;
// - a window under an open pop-up (a menu, a drop-down's list) is not told as activated
//   again: the pop-up is part of it, and a screen reader would name the window between the
//   pop-up's items.
//
// Installed once with the program's accessible interfaces.

class QAccessibleEvent;

// Whether the event goes on to assistive technology.
bool passesToAssistiveTechnology(const QAccessibleEvent& event);

void holdNeedlessAccessibleNotices();
