#pragma once
// A copy that could not take the data folder's lock at its start (no room for the file, a
// file in its way), where the folder itself is writable: it runs, but writes nothing until it
// holds the lock, since another copy may be running unseen beside it. The lock is asked for
// again before each save; once it is held, the copy writes, unless another copy wrote the
// documents after this one read them: this copy's are then out of date, and writing them
// would replace the other's entries, so it never does.

#include <QString>
#include <QStringList>

#include <functional>

class InstanceLock;

class LateLock {
public:
    // Notes the documents as they are now: before this copy reads them.
    LateLock(InstanceLock& lock, const QString& dataFolder);

    // Empty when saving may go on; else why not, for the save-failure notice (the end of a
    // sentence that starts "Your data couldn't be saved:").
    QString refusal();
    // Runs once, when the lock is taken (later starts can then reach this copy).
    std::function<void()> onTaken;

private:
    QStringList documentStamps() const;

    InstanceLock& lock_;
    QString folder_;
    QStringList readAs_;
    bool writable_ = false;
    QString outOfDate_; // set for good once another copy's writes are seen
};
