#pragma once
// One thread that writes the state's documents, so that a save never holds up the event
// loop. Saves are written one after another in the order handed over, each through the
// store's durable sequence, so two writes of one document never overlap and a later
// save always lands last. Other work on what the state handed over (texts made from
// snapshots) runs on the same thread, in the same order.

#include "data/app_state/diary_text.h"
#include "data/app_state/state_data.h"
#include "data/store/file_store.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <variant>

class SaveWorker {
public:
    // A document to write: its JSON object, its compact text already made, the draft of the
    // diary's text, composed here, or a copy of the document's fields (StateDocuments::copyOf),
    // whose text is made here.
    struct Document {
        QString name;
        std::variant<Json, QByteArray, std::shared_ptr<DiaryText::Draft>, std::shared_ptr<const StateData>> content;
    };
    struct Failure {
        QString document;
        QString error;
    };
    // What one save did, in the order the documents were handed over.
    struct Outcome {
        QStringList written;
        QList<Failure> failures;
        QList<std::shared_ptr<DiaryText::Draft>> composed; // the drafts it composed, to keep
    };

    // `done` is called on the worker's thread after each save, once its outcome can be taken.
    SaveWorker(FileStore store, std::function<void()> done);
    // Writes what is still queued, then ends the thread.
    ~SaveWorker();
    SaveWorker(const SaveWorker&) = delete;
    SaveWorker& operator=(const SaveWorker&) = delete;

    // `failed` are the save's documents that could not even be taken; they lead its outcome.
    void submit(QList<Document> documents, QList<Failure> failed = {});
    // Runs `job` on the thread after everything handed over before it.
    void run(std::function<void()> job);
    // Blocks until everything handed over is done.
    void waitUntilIdle();
    // The outcomes of the finished saves, oldest first, that nobody took yet.
    QList<Outcome> takeOutcomes();

private:
    struct Save {
        QList<Document> documents;
        QList<Failure> failed;
    };
    void loop();
    Outcome write(Save& save) const;

    const FileStore store_;
    const std::function<void()> done_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    QList<Outcome> outcomes_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_; // last: started once everything it uses is in place
};
