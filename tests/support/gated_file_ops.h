#pragma once
// A FileOps whose writes wait at a gate until the test opens it, as a slow disk would
// hold a save, and which counts how many writes were ever in progress at once.
#include "data/store/file_ops.h"

#include <QStringList>

#include <algorithm>
#include <condition_variable>
#include <mutex>

class GatedFileOps : public FileOps {
public:
    void open()
    {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    // Blocks until a write waits at the closed gate.
    void waitForWriter()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_ > 0; });
    }
    int mostAtOnce() const
    {
        std::lock_guard lock(mutex_);
        return mostAtOnce_;
    }
    QStringList written() const
    {
        std::lock_guard lock(mutex_);
        return written_;
    }

    bool writeDurably(const QString& path, const QByteArray& bytes, QString* error) override
    {
        {
            std::unique_lock lock(mutex_);
            mostAtOnce_ = std::max(mostAtOnce_, ++atOnce_);
            ++waiting_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
            --waiting_;
        }
        const bool ok = FileOps::system()->writeDurably(path, bytes, error);
        std::lock_guard lock(mutex_);
        --atOnce_;
        written_.append(path.section(QLatin1Char('/'), -1));
        return ok;
    }
    bool copyReplacing(const QString& from, const QString& to, QString* error) override
    {
        return FileOps::system()->copyReplacing(from, to, error);
    }
    bool renameReplacing(const QString& from, const QString& to, QString* error) override
    {
        return FileOps::system()->renameReplacing(from, to, error);
    }
    void syncFolder(const QString& folder) override { FileOps::system()->syncFolder(folder); }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    int waiting_ = 0;
    int atOnce_ = 0;
    int mostAtOnce_ = 0;
    QStringList written_;
};
