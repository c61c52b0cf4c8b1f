#pragma once
// The data folder's lock: one copy of the program at a time owns the folder, since each copy
// writes its whole documents at its saves and two would overwrite each other's entries. It
// is taken before the documents are read and held until it goes, after the last save at quit.
// The lock of a copy that was killed is taken over: it names a process that is gone.

#include <QLockFile>
#include <QString>

class InstanceLock {
public:
    explicit InstanceLock(const QString& lockFile);

    enum class State {
        owned,         // this copy owns the folder
        heldByAnother, // a running copy owns it
        unavailable,   // it cannot be taken at all (a read-only folder): the copy runs as it would alone
    };
    // Takes the lock when it is free; asks again after an earlier refusal.
    State tryTake();
    // Why the lock is unavailable.
    QString problem() const;

private:
    QLockFile lock_;
    QString file_;
};
