#pragma once
// Runs `then` once, on the event-loop turn after `view` (or a widget inside it) is first
// painted: the frame that paint belongs to is finished by then. Work that may wait for the
// first frame (a measurement of it, views built ahead) goes here, so that it never delays
// that frame. Installed before the view is shown, so that no paint can slip past it; nothing
// runs if the view goes first.

#include <functional>

class QWidget;

void afterFirstPaint(QWidget* view, std::function<void()> then);
