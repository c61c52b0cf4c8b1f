#include "app/instance_lock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

namespace {

QString thisHost()
{
    return QSysInfo::machineHostName();
}

} // namespace

InstanceLock::InstanceLock(const QString& lockFile) : file_(lockFile) {}

InstanceLock::~InstanceLock()
{
    // An empty file names no copy: a folder copied to another computer after this one ended
    // asks nothing there.
    if (owned_)
        kernelLock_.write({});
    kernelLock_.unlock();
}

InstanceLock::State InstanceLock::tryTake()
{
    if (owned_)
        return State::owned;
    switch (kernelLock_.tryLock(file_)) {
    case KernelFileLock::Outcome::held:
        return State::heldByAnother;
    case KernelFileLock::Outcome::failed:
        return State::unavailable;
    case KernelFileLock::Outcome::locked:
        break;
    }
    // No process here holds it; a copy on another computer may, over a shared folder whose
    // locks do not reach this one.
    const std::optional<Record> before = recordIn(file_);
    if (before && before->host != thisHost())
        return State::takenElsewhere;
    takeOver();
    return State::owned;
}

void InstanceLock::takeOver()
{
    if (!kernelLock_.isLocked())
        return;
    owned_ = true;
    // A record that cannot be written (a full disk) leaves the lock held all the same.
    kernelLock_.write(recordOfThisCopy());
}

QString InstanceLock::problem() const
{
    return kernelLock_.error().isEmpty() ? QString() : QStringLiteral("%1: %2").arg(file_, kernelLock_.error());
}

QByteArray InstanceLock::recordOfThisCopy()
{
    // The first three lines as other lock files of this kind have them: process, program, host.
    return QStringLiteral("%1\n%2\n%3\n%4\n")
        .arg(QCoreApplication::applicationPid())
        .arg(QCoreApplication::applicationName(), thisHost(), QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
        .toUtf8();
}

std::optional<InstanceLock::Record> InstanceLock::recordIn(const QString& lockFile)
{
    const QList<QByteArray> lines = KernelFileLock::read(lockFile).split('\n');
    if (lines.size() < 3)
        return std::nullopt;
    Record record;
    bool isNumber = false;
    record.pid = lines[0].trimmed().toLongLong(&isNumber);
    record.host = QString::fromUtf8(lines[2]).trimmed();
    if (!isNumber || record.pid <= 0 || record.host.isEmpty())
        return std::nullopt;
    // Lock files of other kinds have no time: the file's is when it was last written.
    if (lines.size() > 3)
        record.takenAt = QDateTime::fromString(QString::fromUtf8(lines[3]).trimmed(), Qt::ISODate);
    if (!record.takenAt.isValid())
        record.takenAt = QFileInfo(lockFile).lastModified();
    return record;
}
