#pragma once
// One thread that writes the state's documents, so that a save never holds up the event
// loop. Saves are written one after another in the order handed over, each through the
// store's durable sequence, so two writes of one document never overlap and a later
// save always lands last.

#include "data/store/file_store.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <variant>

class SaveWorker {
public:
    // A document to write: its JSON object, or its compact text already made.
    struct Document {
        QString name;
        std::variant<Json, QByteArray> content;
    };
    struct Failure {
        QString document;
        QString error;
    };
    // What one save did, in the order the documents were handed over.
    struct Outcome {
        QStringList written;
        QList<Failure> failures;
    };

    // `done` is called on the worker's thread after each save, once its outcome can be taken.
    SaveWorker(FileStore store, std::function<void()> done);
    // Writes what is still queued, then ends the thread.
    ~SaveWorker();
    SaveWorker(const SaveWorker&) = delete;
    SaveWorker& operator=(const SaveWorker&) = delete;

    // `failed` are the save's documents that could not even be taken; they lead its outcome.
    void submit(QList<Document> documents, QList<Failure> failed = {});
    // Blocks until every save handed over is written.
    void waitUntilIdle();
    // The outcomes of the finished saves, oldest first, that nobody took yet.
    QList<Outcome> takeOutcomes();

private:
    struct Save {
        QList<Document> documents;
        QList<Failure> failed;
    };
    void run();
    Outcome write(Save& save) const;

    const FileStore m_store;
    const std::function<void()> m_done;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Save> m_queue;
    QList<Outcome> m_outcomes;
    bool m_writing = false;
    bool m_stopping = false;
    std::thread m_thread; // last: started once everything it uses is in place
};
