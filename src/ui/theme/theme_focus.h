#pragma once
// Focus rings (the style's frames and the painted views' rings) show only while the keyboard
// leads: from a key press (Tab, an arrow, Esc or Enter that closed something and gave the
// focus back) until the next mouse press, in every window of the application. Qt marks a
// window so on Tab and arrows alone, and never clears the mark: one Tab would leave a frame
// on every button clicked afterwards. The mark is the window's Qt::WA_KeyboardFocusChange,
// which the toolkit's styles read.

class QApplication;
class QWidget;

// Installs the watch on the application once; later calls do nothing.
void trackKeyboardFocusChanges(QApplication& app);

// Whether `widget` has the focus and shows its ring: the keyboard leads in its window.
bool showsFocusRing(const QWidget* widget);
