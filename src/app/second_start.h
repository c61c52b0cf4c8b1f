#pragma once
// A start that finds the data folder's lock held: the person opened the program again
// (from the menu, or while the first copy was still starting or closing). The running copy
// is asked to show its window, and this start ends without reading or writing a document;
// or the copy ends, and this start goes on in its place.

#include "app/instance_lock.h"

#include <chrono>

class TerminationSignals;

// How long a later start waits before it tells the person that it is waiting.
inline constexpr std::chrono::milliseconds waitingNoteAfter{1500};

enum class RunningCopy {
    showedItsWindow, // this start has nothing more to do
    ended,           // it no longer holds the lock (tryTake() took it, or tells why not)
    leftWaiting,     // the person stopped waiting, or the system asked this start to end
};

// Asks the copy holding `lock` to show its window over `channelName`, and waits on the event
// loop until it has or until it ends, for as long as that takes: a copy still reading a
// long diary, or writing it at its end, answers late but does answer. After a moment a
// note says that this start waits, with a button to stop waiting. Needs the application.
// `endRequests`, when given, ends the wait as the person would.
RunningCopy waitForTheRunningCopy(InstanceLock& lock, const QString& channelName,
                                  const TerminationSignals* endRequests);
