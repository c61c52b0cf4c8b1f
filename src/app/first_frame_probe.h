#pragma once
// Start-up measurement switch. With TANDELO_EXIT_AFTER_FIRST_FRAME=1 in the environment,
// the application prints one line, "first frame: <ms> ms" (milliseconds since `sinceStart`
// was started), to standard output once the main window has painted for the first time,
// then quits the normal way (so the quit path runs too), and at the very end of the process
// "threads at exit: <n>", the threads it had then (1 once every other one has ended; -1
// where the system does not tell). Without the variable nothing is installed. Used by the
// start-up benchmark and by tests of the real program; harmless in everyday use. The other
// switch for tests is TANDELO_TEST_SCRIPT (test_script.h).

class QElapsedTimer;
class QWidget;

void exitAfterFirstFrameIfAsked(QWidget& window, const QElapsedTimer& sinceStart);
// What the end of the process reports its threads to (waitForOtherThreadsAtExit), or
// nothing without the variable.
using ThreadsAtExitReport = void (*)(int threads);
ThreadsAtExitReport threadsAtExitReport();
