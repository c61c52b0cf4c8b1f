#pragma once
// The window's keys for actions its pages already offer, while the shell is shown (not
// during the set-up): Ctrl+F puts the focus in the search field of the page in view, or opens
// the search page where the page has none; F1 opens Help. Neither acts under an open sheet.
// Ctrl+Z belongs to the toast's Undo (toast.h).

class Navigator;
class QWidget;

void addDesktopShortcuts(QWidget& window, Navigator& navigator);
