#pragma once
// Keeps the window on the calendar's day while it stays open (AppState::watchDay): the
// state looks at the clock now, again at every local midnight, and whenever `window` is
// activated, since the clock may have jumped while it was not (a resume from suspend, a new
// time zone).
class AppState;
class QWidget;

void watchDayWhileOpen(AppState& state, QWidget& window);
