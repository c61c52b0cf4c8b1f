#include "data/services/file_writes.h"

#include <QMetaObject>

FileWrites::FileWrites()
{
    m_pool.setMaxThreadCount(1); // one at a time, in order: two saves to one path land in turn
    m_pool.setObjectName(QStringLiteral("file writes"));
}

FileWrites::~FileWrites()
{
    m_pool.waitForDone();
}

void FileWrites::run(std::function<QString()> write, std::function<void(const QString& error)> done)
{
    QObject* replies = &m_replies; // outlives the job: the pool waits for it before m_replies goes
    m_pool.start([replies, write = std::move(write), done = std::move(done)]() mutable {
        const QString error = write();
        QMetaObject::invokeMethod(
            replies, [error, done = std::move(done)] { done(error); }, Qt::QueuedConnection);
    });
}

void FileWrites::waitForDone()
{
    m_pool.waitForDone();
}
