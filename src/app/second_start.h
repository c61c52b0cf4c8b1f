#pragma once
// A start that finds the data folder's lock held: the person opened the program again
// (from the menu, or while the first copy was still closing). The running copy is asked to
// show its window, and this start ends without reading or writing a document.

#include "app/instance_lock.h"

#include <chrono>

class QElapsedTimer;

// How long a later start waits for the running copy to answer, or to end (which frees the
// data folder for this start).
inline constexpr std::chrono::milliseconds runningCopyPatience{5000};

enum class RunningCopy {
    showedItsWindow, // this start has nothing more to do
    ended,           // it no longer holds the lock (tryTake() took it, or tells why not)
    noAnswer,        // it neither answered nor ended in time
};

// Asks the copy holding `lock` to show its window over `channelName` until it answers or
// ends, at most `patience`. Blocks; needs the application object, not its event loop.
RunningCopy askTheRunningCopy(InstanceLock& lock, const QString& channelName, std::chrono::milliseconds patience);

// Tells the person that the running copy did not respond, in a message box, and returns
// the process's exit status once it is closed.
int tellTheRunningCopyDidNotRespond(const QElapsedTimer& sinceStart);
