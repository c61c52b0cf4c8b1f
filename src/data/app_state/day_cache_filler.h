#pragma once
// The diary grouped by day as the state's per-day caches keep it (each logged day's entries in
// diary order, and their sum), made on a thread of its own from a snapshot of the diary: the
// first page after a load that reads every day then finds them kept, rather than walking
// years of diary on the event loop.
//
// The thread reads the snapshot and the entries it holds, and nothing else. A copy of the
// list is its own (the event loop's list detaches when it changes), and the entries are kept
// alive by it; the event loop changes a listed entry in place only after stop(), which
// returns once the thread has ended.

#include "data/app_state/state_data.h"

#include <QHash>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>

class DayCacheFiller {
public:
    struct Caches {
        QHash<QString, SharedList<DiaryEntry>> lists;
        QHash<QString, Nutrients> totals;
    };
    // Every day of `entries` with its list and total, each summed in diary order as
    // AppState::dayNutrients sums it. Once `stop` is set the rest of the diary is passed by,
    // reading only each entry's day, and the caches are incomplete.
    static Caches group(const SharedList<DiaryEntry>& entries, const std::atomic_bool& stop);

    // `done` is called on the thread as each grouping ends (finished or stopped).
    explicit DayCacheFiller(std::function<void()> done);
    // Stops a grouping still running.
    ~DayCacheFiller();
    DayCacheFiller(const DayCacheFiller&) = delete;
    DayCacheFiller& operator=(const DayCacheFiller&) = delete;

    // Groups `entries` on the thread, tagged with the diary's revision; a grouping still running
    // is stopped first and its result dropped.
    void start(SharedList<DiaryEntry> entries, std::uint64_t revision);
    // Asks a running grouping to stop and returns once its thread has ended, so that no entry
    // is read any more; its result is dropped and nothing is pending.
    void stop();
    // Returns once the running grouping has ended.
    void wait();
    // A grouping was started and nothing was taken from it yet (it may be running).
    bool pending() const { return pending_; }

    struct Result {
        std::uint64_t revision = 0;
        Caches caches;
    };
    // The pending grouping's result once it has ended; none while it runs, and once taken.
    std::optional<Result> take();

private:
    void join();

    const std::function<void()> done_;
    std::atomic_bool stop_{false};
    std::atomic_bool ended_{false};
    bool pending_ = false;
    std::uint64_t revision_ = 0;
    Caches caches_; // written by the thread, read once it has been joined
    std::thread thread_;
};
