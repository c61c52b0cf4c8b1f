#pragma once
// Writes (and reads) the files the user chose on a thread of their own, one after another in
// the order asked, and reports each outcome on the thread that asked: a long backup or export
// is written and synced to disk, or a chosen backup read, without holding up the window. Destroying it waits for the
// writes still running or queued, so quitting never leaves one half done; their outcomes
// are then not reported.

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>

class FileWrites {
public:
    FileWrites();
    ~FileWrites();
    FileWrites(const FileWrites&) = delete;
    FileWrites& operator=(const FileWrites&) = delete;

    // Runs `write` on the writing thread; `done` gets what it returned (empty when the file
    // was written, else why not) on this thread's event loop.
    void run(std::function<QString()> write, std::function<void(const QString& error)> done);
    // Blocks until every write handed over is done (their outcomes still wait for the loop).
    void waitForDone();

private:
    QObject replies_;  // the outcomes are posted to it; gone, they are dropped
    QThreadPool pool_; // after replies_: destroyed first, it waits for the writes
};
