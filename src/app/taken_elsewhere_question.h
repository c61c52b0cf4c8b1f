#pragma once
// A start that finds the data folder recorded as taken by a copy on another computer: the
// folder may be shared with it over the network, where that copy writes it too, or it was
// copied from there (a restored or synced home folder) with the record in it. The person
// decides: open the data here anyway, or quit.

#include "app/instance_lock.h"

// Asks, before the program's own event loop runs; true for opening the data here.
bool askToOpenDataTakenElsewhere(const InstanceLock::Record& record);
