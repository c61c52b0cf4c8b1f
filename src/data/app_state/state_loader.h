#pragma once
// Reads the five state documents on worker threads, each on its own, so that the small
// documents do not wait behind the diary. Each document falls back to its ".bak" and sets
// a damaged file aside exactly as one reading in turn would; the log lines are kept and
// given in document order when the result is taken.
//
// Asked to, the loader reads the diary in two steps (StateDocuments::DiaryInTwoSteps): the
// entries of the recent days come with the other documents, found through the day index
// beside the diary's file where it has one (reading only the end of the file) and else by a
// quick look over the whole text, and the rest of the history is read when it is asked for.
// Whatever the second step finds wrong is dealt with then, as one reading would have: the
// diary is taken from its ".bak" instead, or starts empty.

#include "data/app_state/app_state.h"
#include "data/app_state/state_data.h"
#include "data/store/file_store.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class StateLoader {
public:
    using DiaryRest = ::DiaryRest;

    struct Result {
        StateData data;
        QList<AppState::LoadRecovery> recoveries;
        QStringList toSaveAgain; // read from a ".bak": the next save gives them their own file again
        QStringList log;         // what went wrong, in document order
        // The diary read whole: its text and day totals beside `data.entries`.
        std::optional<DiaryRead> diary;
        // The diary was read in two steps and `data.entries` are its recent days only: this
        // gives the whole diary (see DiaryRest).
        std::shared_future<DiaryRest> diaryRest;
    };
    // Starts reading at once; `stamp` names the set-aside copies of damaged files. With
    // `recentFrom`, a day key, the diary is read in two steps, the entries dated from that
    // day on first.
    StateLoader(const FileStore& store, const QString& stamp, std::optional<QString> recentFrom = std::nullopt);
    // Waits for the reads still running.
    ~StateLoader();
    StateLoader(const StateLoader&) = delete;
    StateLoader& operator=(const StateLoader&) = delete;

    // Waits for every document and gives them together, once.
    Result take();

    // What names the set-aside copy of a file damaged at `time`.
    static QString stampFor(const QDateTime& time);

private:
    std::shared_ptr<std::mutex> settingAside_ = std::make_shared<std::mutex>(); // one rename at a time
    std::vector<std::future<Result>> documents_; // in document order; last, so the reads end first
};
