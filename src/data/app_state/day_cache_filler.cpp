#include "data/app_state/day_cache_filler.h"

#include "data/app_state/day_runs.h"

#include <utility>

DayCacheFiller::Caches DayCacheFiller::group(const SharedList<DiaryEntry>& entries, const std::atomic_bool& stop)
{
    struct DayCursor {
        SharedList<DiaryEntry>* list = nullptr;
        Nutrients* total = nullptr;
    };
    Caches caches;
    DayCursor cursor;
    walkDayRuns(
        entries,
        [&](const QString& day, qsizetype length) -> DayCursor* {
            if (stop.load(std::memory_order_relaxed))
                return nullptr;
            // Both places hold until the next run's look-up inserts into the tables.
            cursor.list = &caches.lists[day];
            cursor.total = &caches.totals[day];
            cursor.list->reserve(cursor.list->size() + length);
            return &cursor;
        },
        [](DayCursor& at, const Shared<DiaryEntry>& e) {
            at.list->append(e);
            at.total->addScaled(e->unitNutrients, e->quantity); // as + e->nutrients()
        });
    return caches;
}

DayCacheFiller::DayCacheFiller(std::function<void()> done) : m_done(std::move(done)) {}

DayCacheFiller::~DayCacheFiller()
{
    stop();
}

void DayCacheFiller::start(SharedList<DiaryEntry> entries, std::uint64_t revision)
{
    stop();
    m_revision = revision;
    m_stop = false;
    m_ended = false;
    m_pending = true;
    // A result never taken goes on the thread too: freeing years of lists would hold up the loop.
    m_thread = std::thread([this, snapshot = std::move(entries), untaken = std::exchange(m_caches, {})]() mutable {
        untaken = {};
        m_caches = group(snapshot, m_stop);
        snapshot = {}; // the event loop's next change of the list then copies nothing
        m_ended.store(true, std::memory_order_release);
        if (m_done)
            m_done();
    });
}

void DayCacheFiller::stop()
{
    m_stop = true;
    join();
    m_pending = false;
}

void DayCacheFiller::wait()
{
    join();
}

void DayCacheFiller::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

std::optional<DayCacheFiller::Result> DayCacheFiller::take()
{
    if (!m_pending || !m_ended.load(std::memory_order_acquire))
        return std::nullopt;
    join(); // it has only to return from `done`
    m_pending = false;
    return Result{m_revision, std::exchange(m_caches, {})};
}
