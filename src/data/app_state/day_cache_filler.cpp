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

DayCacheFiller::DayCacheFiller(std::function<void()> done) : done_(std::move(done)) {}

DayCacheFiller::~DayCacheFiller()
{
    stop();
}

void DayCacheFiller::start(SharedList<DiaryEntry> entries, std::uint64_t revision)
{
    stop();
    revision_ = revision;
    stop_ = false;
    ended_ = false;
    pending_ = true;
    // A result never taken goes on the thread too: freeing years of lists would hold up the loop.
    thread_ = std::thread([this, snapshot = std::move(entries), untaken = std::exchange(caches_, {})]() mutable {
        untaken = {};
        caches_ = group(snapshot, stop_);
        snapshot = {}; // the event loop's next change of the list then copies nothing
        ended_.store(true, std::memory_order_release);
        if (done_)
            done_();
    });
}

void DayCacheFiller::stop()
{
    stop_ = true;
    join();
    pending_ = false;
}

void DayCacheFiller::wait()
{
    join();
}

void DayCacheFiller::join()
{
    if (thread_.joinable())
        thread_.join();
}

std::optional<DayCacheFiller::Result> DayCacheFiller::take()
{
    if (!pending_ || !ended_.load(std::memory_order_acquire))
        return std::nullopt;
    join(); // it has only to return from `done`
    pending_ = false;
    return Result{revision_, std::exchange(caches_, {})};
}
