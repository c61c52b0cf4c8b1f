#pragma once
// Start-up measurement switch. With TANDELO_EXIT_AFTER_FIRST_FRAME=1 in the environment,
// the application prints one line, "first frame: <ms> ms" (milliseconds since `sinceStart`
// was started), to standard output once the main window has painted for the first time,
// then quits the normal way (so the quit path runs too). Without the variable nothing is
// installed. Used by the start-up benchmark; harmless in everyday use.

class QElapsedTimer;
class QWidget;

void exitAfterFirstFrameIfAsked(QWidget& window, const QElapsedTimer& sinceStart);
