#include "support/heavy_user_session.h"

#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "data/store/file_store.h"
#include "support/heavy_user.h"
#include "ui/common/state_access.h"

HeavyUserSession::HeavyUserSession(QSize windowSize, const QDateTime& now, int years)
    : catalog(std::make_shared<const Catalog>(Catalog::load()))
{
    const QString path = folder.path() + QStringLiteral("/heavy");
    writeHeavyUser(path, catalog, now.date(), years);
    state = std::make_unique<AppState>(catalog, *FileStore::openAt(path));
    state->clock = [now] { return now; };
    state->load();
    AppScope::install(state.get());
    m_window = std::make_unique<PageBenchWindow>(windowSize);
}

HeavyUserSession::~HeavyUserSession()
{
    m_window.reset();
    state->dispose();
    AppScope::install(nullptr);
}
