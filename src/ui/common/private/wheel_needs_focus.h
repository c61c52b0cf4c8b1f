#pragma once
// A drop-down or a slider in a scrolling page must not change its value when the wheel only
// passes over it on the way down the page: the control takes the wheel once it has the focus
// (a click or Tab), and until then the wheel scrolls the page around it. The wheel no longer
// gives the control the focus either.

class QWidget;

void takeWheelOnlyWhenFocused(QWidget* control);
