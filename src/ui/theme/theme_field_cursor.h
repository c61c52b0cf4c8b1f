#pragma once
// Text fields tell the accessibility bus of their cursor's first move before their first
// focus, not in it. Qt tells of a field's first cursor move, even to where the cursor already
// is, and selecting the text as Tab reaches the field makes that move just before Qt tells of
// the focus. A screen reader hearing of the cursor of a field that has the focus by then
// takes the field as focused without a word (Orca does), and the field's name is never read:
// "Text unselected." instead of "Search recipes or ingredients, text".

class QApplication;

// Installs the watch on the application once; later calls do nothing.
void syncFieldCursorsBeforeFocus(QApplication& app);
