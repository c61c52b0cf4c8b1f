#pragma once
// An exclusive lock on an open file that the system itself lets go when its process ends,
// however it ends (killed, crashed, the power cut): flock on Posix, LockFileEx on Windows.
// Nothing in the file says whether it is locked, so no leftover file can keep a later
// process out; what the file holds is a record for people and later starts to read.

#include <QByteArray>
#include <QString>

class KernelFileLock {
public:
    KernelFileLock() = default;
    ~KernelFileLock();
    KernelFileLock(const KernelFileLock&) = delete;
    KernelFileLock& operator=(const KernelFileLock&) = delete;

    enum class Outcome {
        locked, // this object holds the lock
        held,   // another process (or another object of this one) holds it
        failed, // the file cannot be opened or locked at all: error() says why
    };
    // Opens `path` (made, private, when missing) and locks it without waiting.
    Outcome tryLock(const QString& path);
    bool isLocked() const;
    QString error() const { return error_; }

    // What the file holds; empty when it cannot be read.
    static QByteArray read(const QString& path);
    // Replaces what the locked file holds; false when it cannot be written (a full disk),
    // which leaves the lock as it is.
    bool write(const QByteArray& bytes);
    // Lets go of the lock and closes the file.
    void unlock();

private:
#ifdef _WIN32
    void* handle_ = nullptr; // a HANDLE
#else
    int fd_ = -1;
#endif
    QString error_;
};
