#pragma once
// Enter (or the keypad's Enter) in a one-line field of `form`, or on the selected choice of a
// radio group in it, does what the form's main button does, as a dialog's default button.
// Multi-line fields keep Enter for new lines, buttons for themselves, and a TagEditor's field
// adds its tag instead.

#include <functional>

class QWidget;

void submitOnEnter(QWidget* form, std::function<void()> submit);
