#pragma once
// Opens the screens of screen_list.h one at a time, each over a fresh application window on
// a fresh copy of the benchmarks' heavy user (one year ending on a fixed day, written with
// predictable identifiers, so that two runs show the same). The picture tool and the tests
// that look at every screen share it.

#include "screen_list.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class Catalog;
class QDialog;
class TdThemeSwitcher;

struct StageSize {
    int width = 1200;
    int height = 900;
    double textScale = 1.0;
    bool highContrast = false;
};

// Whose data the screen shows: the heavy user's year, or only the heavy user's profile, as
// just after the first run, where the empty states show.
enum class StageUser { heavy, newcomer };

// The screen as it stands once opened and settled.
struct StagedScreen {
    AppState& state;
    TandeloApp& app;
    TdThemeSwitcher& theme;
    QDialog* dialog; // the dialog the screen opened, else null
};

class ScreenStage {
public:
    static const QDateTime now;

    ScreenStage();
    ~ScreenStage();

    // Opens `screen` at `size` over `user`'s data, hands it to `look`, then closes the window
    // and drops the data.
    void show(const ScreenEntry& screen, const StageSize& size, const std::function<void(StagedScreen&)>& look,
              StageUser user = StageUser::heavy);

    // Delivers what is queued (deferred deletes included) until the window is still.
    static void settle();

private:
    QString heavy() const;

    QTemporaryDir folder_;
    std::shared_ptr<const Catalog> catalog_;
};
