/*
 * Saves and other jobs enter one queue as closures, and a single thread takes them from the front
 * and runs each with the mutex released. A save's job turns its documents into texts, hands them
 * to the store together, and appends an outcome for the owner to collect. The mutex guards the
 * queue, the outcomes and the two flags; one condition wakes the thread, the other those waiting
 * for idleness.
 */
#include "data/app_state/save_worker.h"

#include "data/app_state/document_names.h"
#include "data/app_state/state_documents.h"

SaveWorker::SaveWorker(FileStore store, std::function<void()> done)
    : store_(std::move(store)), done_(std::move(done)), thread_([this] { loop(); })
{
}

SaveWorker::~SaveWorker()
{
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the change cannot slip between the thread's check of its
        // condition and its going to sleep, which would leave the join waiting forever.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SaveWorker::submit(QList<Document> documents, QList<Failure> failed)
{
    // Held by pointer because std::function may copy its callable, and a copy must not duplicate
    // the documents.
    auto save = std::make_shared<Save>(Save{std::move(documents), std::move(failed)});
    run([this, save] {
        Outcome outcome = write(*save);
        *save = {}; // the trees are freed here too, not on the event loop
        {
            std::lock_guard lock(mutex_);
            outcomes_.append(std::move(outcome));
        }
        // Called with the mutex free, so it may take the outcomes; busy_ is still true here, so
        // waiting for idleness from it would never end.
        if (done_)
            done_();
    });
}

void SaveWorker::run(std::function<void()> job)
{
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void SaveWorker::waitUntilIdle()
{
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: a job leaves the queue before it runs.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

QList<SaveWorker::Outcome> SaveWorker::takeOutcomes()
{
    std::lock_guard lock(mutex_);
    return std::exchange(outcomes_, {});
}

void SaveWorker::loop()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty())
            return; // stopping, and everything handed over is done
        std::function<void()> job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        // An exception leaving a job would end the program, as nothing on this thread catches it.
        job();
        job = nullptr; // what it held goes here too, not on the event loop
        lock.lock();
        busy_ = false;
        if (queue_.empty())
            idle_.notify_all();
    }
}

SaveWorker::Outcome SaveWorker::write(Save& save) const
{
    Outcome outcome;
    outcome.failures = save.failed;
    QList<std::pair<QString, QByteArray>> texts;
    for (Document& document : save.documents) {
        try {
            if (Json* object = std::get_if<Json>(&document.content)) {
                texts.append({document.name, FileStore::encode(*object)});
                document.content = Json(); // the tree is not needed past its text
            } else if (const auto* fields = std::get_if<std::shared_ptr<const StateData>>(&document.content)) {
                texts.append({document.name, FileStore::encode(StateDocuments::write(document.name, **fields))});
            } else if (auto* draft = std::get_if<std::shared_ptr<DiaryText::Draft>>(&document.content)) {
                texts.append({document.name, (*draft)->compose()});
                outcome.composed.append(*draft);
            } else {
                texts.append({document.name, std::get<QByteArray>(std::move(document.content))});
            }
        } catch (const std::exception& e) {
            // A document that fails here gets no text, and the others are still written. If the
            // second of three fails, results[1] below belongs to the third.
            outcome.failures.append({document.name, QString::fromUtf8(e.what())});
        }
    }
    QList<StoreResult> results;
    try {
        results = store_.writeEach(texts);
    } catch (const std::exception& e) {
        results = QList<StoreResult>(texts.size(), StoreResult::failure(QString::fromUtf8(e.what())));
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (results[i].ok)
            outcome.written.append(texts[i].first);
        else
            outcome.failures.append({texts[i].first, results[i].error});
    }
    // The diary's day index follows each text of it written, so that the next start-up finds
    // the recent days without reading the whole file.
    for (const std::shared_ptr<DiaryText::Draft>& draft : outcome.composed) {
        if (outcome.written.contains(DocumentName::diary))
            DiaryDayIndex::noteBeside(store_, draft->entries(), draft->dayBlocks());
    }
    return outcome;
}
