#pragma once
// The heavy user of heavy_user.h written to a temporary folder, loaded and installed as the
// application's state, with a window to push pages on; the state's idle work after loading
// is done before the constructor returns. The destructor takes them down in the order the
// application does: the window first, then the state.
#include "support/page_bench.h"

#include <QDateTime>
#include <QSize>
#include <QTemporaryDir>

#include <memory>

class AppState;
class Catalog;
class Navigator;

struct HeavyUserSession {
    // The state's clock reads `now` (its day is the heavy user's last day).
    HeavyUserSession(QSize windowSize, const QDateTime& now, int years = 5);
    ~HeavyUserSession();
    HeavyUserSession(const HeavyUserSession&) = delete;
    HeavyUserSession& operator=(const HeavyUserSession&) = delete;

    QWidget* window() const { return window_->window.get(); }
    Navigator& navigator() const { return *window_->navigator; }

    QTemporaryDir folder;
    std::shared_ptr<const Catalog> catalog;
    std::unique_ptr<AppState> state;

private:
    std::unique_ptr<PageBenchWindow> window_;
};
