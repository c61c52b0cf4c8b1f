#include "app/instance_lock.h"

#include "data/store/private_files.h"

#include <QFile>

InstanceLock::InstanceLock(const QString& lockFile) : lock_(lockFile), file_(lockFile)
{
    // However long a copy runs, its lock stays its own: only the lock of a process that is
    // gone counts as stale.
    lock_.setStaleLockTime(0);
}

InstanceLock::State InstanceLock::tryTake()
{
    if (lock_.isLocked() || lock_.tryLock(0)) {
        QFile::setPermissions(file_, privateFilePermissions);
        return State::owned;
    }
    return lock_.error() == QLockFile::LockFailedError ? State::heldByAnother : State::unavailable;
}

QString InstanceLock::problem() const
{
    switch (lock_.error()) {
    case QLockFile::PermissionError:
        return QStringLiteral("%1 cannot be created").arg(file_);
    case QLockFile::UnknownError:
        return QStringLiteral("%1 cannot be written").arg(file_);
    case QLockFile::NoError:
    case QLockFile::LockFailedError:
        break;
    }
    return {};
}
