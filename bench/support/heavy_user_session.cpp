#include "support/heavy_user_session.h"

#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "data/store/file_store.h"
#include "support/heavy_user.h"
#include "ui/common/page/state_access.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <ctime>

namespace {

void runTheLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Once loaded, the state copies its diary on the event loop from encodeAheadDelayMs on and
// encodes it for the first save on its writing thread. A benchmark would time that with its
// own steps (a page benchmark turns the loop in every step), so it runs here first: until the
// process, left to itself, is idle.
void letTheDiaryEncodeAhead()
{
    runTheLoopFor(AppState::encodeAheadDelayMs * 11 / 10 + 100); // a coarse timer may be late
    for (int round = 0; round < 100; ++round) {
        const std::clock_t before = std::clock();
        runTheLoopFor(100);
        if (std::clock() - before < CLOCKS_PER_SEC / 200)
            break;
    }
}

} // namespace

HeavyUserSession::HeavyUserSession(QSize windowSize, const QDateTime& now, int years)
    : catalog(std::make_shared<const Catalog>(Catalog::load()))
{
    const QString path = folder.path() + QStringLiteral("/heavy");
    writeHeavyUser(path, catalog, now.date(), years);
    state = std::make_unique<AppState>(catalog, *FileStore::openAt(path));
    state->clock = [now] { return now; };
    state->load();
    AppScope::install(state.get());
    window_ = std::make_unique<PageBenchWindow>(windowSize);
    letTheDiaryEncodeAhead();
}

HeavyUserSession::~HeavyUserSession()
{
    window_.reset();
    state->dispose();
    AppScope::install(nullptr);
}
