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
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }
    // Blocks until a write waits at the closed gate.
    void waitForWriter()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_waiting > 0; });
    }
    int mostAtOnce() const
    {
        std::lock_guard lock(m_mutex);
        return m_mostAtOnce;
    }
    QStringList written() const
    {
        std::lock_guard lock(m_mutex);
        return m_written;
    }

    bool writeDurably(const QString& path, const QByteArray& bytes, QString* error) override
    {
        {
            std::unique_lock lock(m_mutex);
            m_mostAtOnce = std::max(m_mostAtOnce, ++m_atOnce);
            ++m_waiting;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_open; });
            --m_waiting;
        }
        const bool ok = FileOps::system()->writeDurably(path, bytes, error);
        std::lock_guard lock(m_mutex);
        --m_atOnce;
        m_written.append(path.section(QLatin1Char('/'), -1));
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
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    int m_waiting = 0;
    int m_atOnce = 0;
    int m_mostAtOnce = 0;
    QStringList m_written;
};
