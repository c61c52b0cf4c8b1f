#pragma once
// Start-up may show the first frame with only the diary's recent days read
// (AppState::loadPending). From the event-loop turn after `window` first paints, the rest is
// read on a thread of its own and taken in on a later turn (AppState::whenLoadCompleted):
// neither the work that waits for that frame nor input waits for it meanwhile, and what they
// read of the diary is the recent days, today's among them, until the rest is in and the
// views follow it. Nothing is installed when the load is complete.
class AppState;
class QWidget;

void completeLoadAfterFirstFrame(AppState& state, QWidget& window);
