#include "app/instance_lock.h"

#include "data/store/private_files.h"

#include <QFile>

InstanceLock::InstanceLock(const QString& lockFile) : m_lock(lockFile), m_file(lockFile)
{
    // However long a copy runs, its lock stays its own: only the lock of a process that is
    // gone counts as stale.
    m_lock.setStaleLockTime(0);
}

InstanceLock::State InstanceLock::tryTake()
{
    if (m_lock.isLocked() || m_lock.tryLock(0)) {
        QFile::setPermissions(m_file, privateFilePermissions);
        return State::owned;
    }
    return m_lock.error() == QLockFile::LockFailedError ? State::heldByAnother : State::unavailable;
}

QString InstanceLock::problem() const
{
    switch (m_lock.error()) {
    case QLockFile::PermissionError:
        return QStringLiteral("%1 cannot be created").arg(m_file);
    case QLockFile::UnknownError:
        return QStringLiteral("%1 cannot be written").arg(m_file);
    case QLockFile::NoError:
    case QLockFile::LockFailedError:
        break;
    }
    return {};
}
