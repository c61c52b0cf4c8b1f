#include "ui/shell/tandelo_app.h"

#include "data/app_state/app_state.h"
#include "data/services/app_info.h"
#include "ui/common/behaviour/enter_press.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/app_icon.h"
#include "ui/onboarding/onboarding_flow.h"
#include "ui/shell/day_watch.h"
#include "ui/shell/desktop_shortcuts.h"
#include "ui/shell/load_completion.h"
#include "ui/shell/shell.h"
#include "ui/shell/splash_page.h"
#include "ui/shell/storage_notices.h"
#include "ui/shell/text_scale.h"
#include "ui/shell/window_place.h"
#include "ui/theme/theme_switcher.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The platform's quit keys; Ctrl+Q where it has none (Windows).
QKeySequence quitKeys()
{
    const QKeySequence keys(QKeySequence::Quit);
    return keys.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : keys;
}

} // namespace

TandeloApp::TandeloApp(AppState& state, NotificationService* notifications, TdThemeSwitcher* theme, QWidget* parent)
    : QWidget(parent), state_(state), theme_(theme)
{
    setObjectName(QStringLiteral("tandeloApp"));
    // Before the native window exists: the desktop matches it to the installed entry and
    // its icon by this name.
    QGuiApplication::setDesktopFileName(AppInfo::desktopFileName());
    setWindowTitle(QStringLiteral("Tandelo"));
    setWindowIcon(QIcon(QPixmap::fromImage(appIconPicture())));
    setMinimumSize(360, 480);
    AppScope::install(&state, notifications);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    navigator_ = new Navigator;
    layout->addWidget(navigator_);
    toasts_ = new ToastHost(this);
    // The place it opens at, before its pages are built: they are laid out for its size
    // from the start instead of once more when the window is shown.
    placeWindow(*this, startSize);
    storageNotices_ = new StorageNotices(state, toasts_, this);
    connect(&state_, &AppState::saveSucceeded, this, [this] { closeRefused_ = false; });
    connect(&state_, &AppState::changed, this, [this] { flushedAtClose_ = false; });
    qApp->installEventFilter(this); // for the quit that closes the windows (eventFilter)
    // Quitting by the keyboard is closing the window: the same flush and the same refusal.
    auto* quit = new QShortcut(quitKeys(), this);
    quit->setContext(Qt::ApplicationShortcut);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
    addDesktopShortcuts(*this, *navigator_);

    StateAccess::app(this, [this] { refresh(); });
    refresh();
    watchDayWhileOpen(state_, *this);
    completeLoadAfterFirstFrame(state_, *this); // after the pages: before what they leave for after the first frame
}

TandeloApp::~TandeloApp()
{
    delete storageNotices_; // a window on its way out tells nothing
    if (!flushedAtClose_)   // a failed save is not tried again on the way out
        state_.flush();
    // The views go while the scope still holds the state; after them nothing may reach a
    // state whose owner is about to end it.
    delete navigator_;
    if (AppScope::state() == &state_)
        AppScope::install(nullptr, nullptr);
}

TandeloApp::Home TandeloApp::homeFor(const AppState& state)
{
    if (!state.loaded())
        return Home::splash;
    return state.profile.onboarded ? Home::shell : Home::onboarding;
}

void TandeloApp::refresh()
{
    if (theme_) {
        theme_->setTextScale(effectiveTextScale(systemTextScaleFactor(), state_.profile.textScale));
        theme_->setHighContrast(state_.profile.highContrast);
    }
    const Home wanted = homeFor(state_);
    if (homeBuilt_ && wanted == home_)
        return; // the page stack and the tabs keep their state
    home_ = wanted;
    homeBuilt_ = true;
    navigator_->popToRoot();
    switch (wanted) {
    case Home::splash:
        navigator_->setRoot(new SplashPage(navigator_)); // made in place: not restyled by a move
        break;
    case Home::onboarding:
        navigator_->setRoot(new OnboardingFlow(navigator_));
        break;
    case Home::shell:
        navigator_->setRoot(new Shell(navigator_));
        break;
    }
}

void TandeloApp::keyPressEvent(QKeyEvent* event)
{
    // Outside a dialog a push button leaves Enter to its parents; the window's own painted
    // buttons take it, and so do these, or the keyboard could press only some buttons.
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (button && isAncestorOf(button) && button->isEnabled() && pressOnEnter(*button, event))
        return;
    QWidget::keyPressEvent(event);
}

void TandeloApp::closeEvent(QCloseEvent* event)
{
    // The last change before closing must reach the disk, not wait for the save timer.
    state_.flush();
    // What failed to save would go with the process: the user is told once, and the window
    // stays for them to make room or keep a backup; closing again quits regardless. A quit
    // the person did not ask for here is not refused: nobody may be there to close again,
    // and a refused close cancels that quit for good.
    if (!state_.dirtyDocuments().isEmpty() && !closeRefused_ && !quitAsked_) {
        closeRefused_ = true;
        storageNotices_->tellUnsavedOnClose();
        event->ignore();
        return;
    }
    flushedAtClose_ = true;
    rememberWindowPlace(*this);
    QWidget::closeEvent(event);
}

bool TandeloApp::eventFilter(QObject* watched, QEvent* event)
{
    // The quit closes the windows while it is being delivered; once it is through (a quit
    // some other window refused), closes are the person's again.
    if (watched == qApp && event->type() == QEvent::Quit && !quitAsked_) {
        quitAsked_ = true;
        QTimer::singleShot(0, this, [this] { quitAsked_ = false; });
    }
    return QWidget::eventFilter(watched, event);
}
