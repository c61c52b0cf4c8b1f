#pragma once
// Qt tells assistive technology of every change to a text field's text and cursor, also
// while the field is built and not yet shown. A screen reader works through those notices
// after the page opens, when the field has the focus: it takes a stale cursor notice of the
// focused field for the focus itself, silently, and then has nothing to say of the field's
// real focus ("80" instead of "Current weight, 80, kg"; nothing at all for an empty field).
// So the text notices of a field that is not shown are not passed on; what it holds is read
// as it gets the focus.
//
// Installed once with the program's accessible interfaces.

class QAccessibleEvent;

// Whether the event goes on to assistive technology.
bool passesToAssistiveTechnology(const QAccessibleEvent& event);

void holdTextEventsOfUnseenFields();
