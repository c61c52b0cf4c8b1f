#include "data/services/file_writes.h"

#include <QMetaObject>

FileWrites::FileWrites()
{
    pool_.setMaxThreadCount(1); // one at a time, in order: two saves to one path land in turn
    pool_.setObjectName(QStringLiteral("file writes"));
}

FileWrites::~FileWrites()
{
    pool_.waitForDone();
}

void FileWrites::run(std::function<QString()> write, std::function<void(const QString& error)> done)
{
    QObject* replies = &replies_; // outlives the job: the pool waits for it before replies_ goes
    pool_.start([replies, write = std::move(write), done = std::move(done)]() mutable {
        const QString error = write();
        QMetaObject::invokeMethod(
            replies, [error, done = std::move(done)] { done(error); }, Qt::QueuedConnection);
    });
}

void FileWrites::waitForDone()
{
    pool_.waitForDone();
}
