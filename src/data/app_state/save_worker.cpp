#include "data/app_state/save_worker.h"

#include "data/app_state/document_names.h"

SaveWorker::SaveWorker(FileStore store, std::function<void()> done)
    : m_store(std::move(store)), m_done(std::move(done)), m_thread([this] { loop(); })
{
}

SaveWorker::~SaveWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SaveWorker::submit(QList<Document> documents, QList<Failure> failed)
{
    auto save = std::make_shared<Save>(Save{std::move(documents), std::move(failed)});
    run([this, save] {
        Outcome outcome = write(*save);
        *save = {}; // the trees are freed here too, not on the event loop
        {
            std::lock_guard lock(m_mutex);
            m_outcomes.append(std::move(outcome));
        }
        if (m_done)
            m_done();
    });
}

void SaveWorker::run(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void SaveWorker::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

QList<SaveWorker::Outcome> SaveWorker::takeOutcomes()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_outcomes, {});
}

void SaveWorker::loop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty())
            return; // stopping, and everything handed over is done
        std::function<void()> job = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        lock.unlock();
        job();
        job = nullptr; // what it held goes here too, not on the event loop
        lock.lock();
        m_busy = false;
        if (m_queue.empty())
            m_idle.notify_all();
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
            } else if (auto* draft = std::get_if<std::shared_ptr<DiaryText::Draft>>(&document.content)) {
                texts.append({document.name, (*draft)->compose()});
                outcome.composed.append(*draft);
            } else {
                texts.append({document.name, std::get<QByteArray>(std::move(document.content))});
            }
        } catch (const std::exception& e) {
            outcome.failures.append({document.name, QString::fromUtf8(e.what())});
        }
    }
    QList<StoreResult> results;
    try {
        results = m_store.writeEach(texts);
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
            DiaryDayIndex::noteBeside(m_store, draft->entries(), draft->dayBlocks());
    }
    return outcome;
}
