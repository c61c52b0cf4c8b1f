#pragma once
// Reads the five state documents on worker threads, each on its own, so that the small
// documents do not wait behind the diary. Each document falls back to its ".bak" and sets
// a damaged file aside exactly as one reading in turn would; the log lines are kept and
// given in document order when the result is taken.

#include "data/app_state/app_state.h"
#include "data/app_state/state_data.h"
#include "data/store/file_store.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <future>
#include <mutex>
#include <vector>

class StateLoader {
public:
    struct Result {
        StateData data;
        QList<AppState::LoadRecovery> recoveries;
        QStringList toSaveAgain; // read from a ".bak": the next save gives them their own file again
        QStringList log;         // what went wrong, in document order
    };

    // Starts reading at once; `stamp` names the set-aside copies of damaged files.
    StateLoader(const FileStore& store, const QString& stamp);
    // Waits for the reads still running.
    ~StateLoader();
    StateLoader(const StateLoader&) = delete;
    StateLoader& operator=(const StateLoader&) = delete;

    // Waits for every document and gives them together, once.
    Result take();

    // What names the set-aside copy of a file damaged at `time`.
    static QString stampFor(const QDateTime& time);

private:
    std::mutex m_settingAside;                    // one rename in the data folder at a time
    std::vector<std::future<Result>> m_documents; // in document order; last, so the reads end first
};
