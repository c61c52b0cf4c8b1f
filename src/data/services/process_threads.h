#pragma once
// The threads of this process as the system counts them. A thread waited for through Qt
// (QThread::wait, QThreadPool::waitForDone) has done its work but may still be on its way
// out for a moment, and so may threads that Qt's own objects end as they go at exit. The
// end of the process waits for them too, so that whatever runs last (the leak check,
// which stops every thread it finds) finds the main thread alone.

// The number of threads this process has, or -1 where the system does not tell.
int processThreadCount();

// Waits until this thread is the process's only one, or `timeoutMs` have passed (at once
// where the system does not tell). True when it is the only one.
bool waitUntilOnlyThread(int timeoutMs);

// Registers, once, a wait at the process's exit: it runs after every static object made
// from now on has gone, so it is called first thing in main. Should other threads stay
// past a few seconds, that is logged. `atEnd`, when given, then gets the number of threads
// left (1: this one alone; -1: the system does not tell).
void waitForOtherThreadsAtExit(void (*atEnd)(int threads) = nullptr);
