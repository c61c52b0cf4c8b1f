/*
 * Writes a year of data to a temporary folder once, then for each screen copies it, loads a state
 * from the copy and opens a window and the screen over it. The written original is only read, so
 * each screen starts from the same data. Theme, window and dialog live only while the callback
 * runs, so a caller must not keep the StagedScreen.
 */
#include "screen_stage.h"

#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "data/store/file_store.h"
#include "data/store/new_id.h"
#include "support/heavy_user.h"
#include "ui/common/page/state_access.h"
#include "ui/shell/tandelo_app.h"
#include "ui/theme/theme_switcher.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>

namespace {

// Copies the folder's documents, or only those named in `only` when it is not empty.
void copyFolder(const QString& from, const QString& to, const QStringList& only = {})
{
    QDir().mkpath(to);
    for (QDirIterator it(from, QDir::Files); it.hasNext();) {
        const QFileInfo file = it.nextFileInfo();
        if (only.isEmpty() || only.contains(file.fileName()))
            QFile::copy(file.filePath(), to + QLatin1Char('/') + file.fileName());
    }
}

// The dialog the screen opened: the one it returned, else any dialog shown.
QDialog* shownDialog(QDialog* returned)
{
    if (returned && returned->isVisible())
        return returned;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace

const QDateTime ScreenStage::now(QDate(2025, 3, 5), QTime(9, 30));

ScreenStage::ScreenStage()
{
    catalog_ = std::make_shared<const Catalog>(Catalog::load());
    quint32 next = 0;
    setIdSources([&next] { return ++next; }, [] { return now.toMSecsSinceEpoch() * 1000; });
    writeHeavyUser(heavy(), catalog_, now.date(), 1);
    // The counter lambda refers to the local variable next, so the sources are replaced before the
    // constructor returns.
    setIdSources({}, {});
}

ScreenStage::~ScreenStage() = default;

QString ScreenStage::heavy() const
{
    return folder_.path() + QStringLiteral("/heavy");
}

void ScreenStage::settle()
{
    // Delivering events can queue new ones, hence several passes. Deferred deletes are requested
    // by type because processEvents() alone does not deliver them outside a running event loop.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

void ScreenStage::show(const ScreenEntry& screen, const StageSize& size, const std::function<void(StagedScreen&)>& look,
                       StageUser user)
{
    QTemporaryDir data;
    if (!screen.firstRun)
        copyFolder(heavy(), data.path(),
                   user == StageUser::newcomer ? QStringList{QStringLiteral("profile.json")} : QStringList());
    auto state = std::make_unique<AppState>(catalog_, *FileStore::openAt(data.path()));
    state->clock = [] { return now; };
    state->load();
    // Set after load(), so that they override the loaded profile, and before the window is built,
    // so that it opens in this size and scheme.
    state->profile.textScale = size.textScale;
    state->profile.highContrast = size.highContrast;
    {
        TdThemeSwitcher theme(*qApp);
        TandeloApp app(*state, nullptr, &theme);
        app.resize(size.width, size.height);
        app.show();
        settle();
        ScreenScene scene{*state, app};
        QDialog* dialog = shownDialog(screen.open(scene));
        settle();
        StagedScreen staged{*state, app, theme, dialog};
        look(staged);
        if (dialog)
            dialog->reject();
        settle();
    }
    // The inner block has already destroyed the window and theme, which refer to the state.
    state->dispose();
    AppScope::install(nullptr);
}
