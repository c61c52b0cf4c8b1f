/*
 * Asks for the lock at each save until it is held, then compares one new listing of the folder
 * with the one made at construction and keeps the answer, writable or out of date, for good.
 */
#include "app/late_lock.h"

#include "app/instance_lock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <utility>

// documentStamps() uses lock_ and folder_, so both must stay declared before readAs_.
LateLock::LateLock(InstanceLock& lock, const QString& dataFolder)
    : lock_(lock), folder_(dataFolder), readAs_(documentStamps())
{
}

QString LateLock::refusal()
{
    if (writable_)
        return {};
    if (!outOfDate_.isEmpty())
        return outOfDate_;
    switch (lock_.tryTake()) {
    case InstanceLock::State::owned:
        break;
    case InstanceLock::State::heldByAnother:
        return QCoreApplication::translate("LateLock", "another copy of Tandelo has your data open");
    case InstanceLock::State::takenElsewhere:
        return QCoreApplication::translate("LateLock", "your data is in use on another computer");
    case InstanceLock::State::unavailable:
        return QCoreApplication::translate("LateLock", "Tandelo cannot lock its data folder");
    }
    // Emptied before it runs, so it cannot run twice.
    if (onTaken)
        std::exchange(onTaken, nullptr)();
    // Compared only with the lock held: before that, another copy could still save after the
    // check.
    if (documentStamps() != readAs_) {
        outOfDate_ =
            QCoreApplication::translate("LateLock", "another copy of Tandelo saved your data after this one opened it");
        return outOfDate_;
    }
    writable_ = true;
    return {};
}

QStringList LateLock::documentStamps() const
{
    QStringList stamps;
    const QString lockName = QFileInfo(lock_.file()).fileName();
    for (const QFileInfo& file : QDir(folder_).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        // Taking the lock rewrites this file, which would look like another copy's save.
        if (file.fileName() != lockName)
            stamps.append(QStringLiteral("%1 %2 %3")
                              .arg(file.fileName())
                              .arg(file.size())
                              .arg(file.lastModified().toMSecsSinceEpoch()));
    }
    return stamps;
}
