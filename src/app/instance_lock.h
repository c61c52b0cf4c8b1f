#pragma once
// The data folder's lock: one copy of the program at a time owns the folder, since each copy
// writes its whole documents at its saves and two would overwrite each other's entries. It
// is taken before the documents are read and held until it goes, after the last save at quit.
// The system holds it for the process (KernelFileLock), so a copy that was killed, or a file
// left empty or damaged by a power cut, keeps no later start out. The file records which
// copy took it: a record of another computer (a folder shared over the network, or copied
// from there with the record in it) is not taken over unasked.

#include "app/kernel_file_lock.h"

#include <QDateTime>
#include <QString>

#include <optional>

class InstanceLock {
public:
    explicit InstanceLock(const QString& lockFile);
    // Clears this copy's record and lets go.
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum class State {
        owned,          // this copy owns the folder
        heldByAnother,  // a running copy owns it
        takenElsewhere, // free here, but recorded as taken on another computer: takeOver() if the person says so
        unavailable,    // it cannot be taken at all (a read-only folder, a file in its way): problem() says why
    };
    // Takes the lock when it is free; asks again after an earlier refusal.
    State tryTake();
    // Owns the folder after takenElsewhere: this copy's record replaces the other computer's.
    void takeOver();
    bool owned() const { return owned_; }
    const QString& file() const { return file_; }
    // Why the lock is unavailable.
    QString problem() const;

    // The copy a lock file names; none for a file that holds no record (empty, damaged).
    struct Record {
        qint64 pid = 0;
        QString host;
        QDateTime takenAt;
    };
    static std::optional<Record> recordIn(const QString& lockFile);

private:
    static QByteArray recordOfThisCopy();

    KernelFileLock kernelLock_;
    QString file_;
    bool owned_ = false;
};
