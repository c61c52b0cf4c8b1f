#pragma once
// Start-up may show the first frame with only the diary's recent days read
// (AppState::loadPending). This completes the load on the event-loop turn after `window`
// first paints, ahead of the work that waits for that frame, or before the first input
// event reaches the application, whichever comes first: nothing the user does ever acts on
// a part of the diary. Nothing is installed when the load is complete.
class AppState;
class QWidget;

void completeLoadAfterFirstFrame(AppState& state, QWidget& window);
