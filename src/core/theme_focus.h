#pragma once
// The style's own focus frames (buttons, check boxes, lists) show only while the window's
// focus last moved by the keyboard. Qt marks a window so on Tab but never clears the mark,
// so one Tab would leave a frame on every button clicked afterwards; a mouse press clears it.

class QApplication;

// Installs the watch on the application once; later calls do nothing.
void trackKeyboardFocusChanges(QApplication& app);
