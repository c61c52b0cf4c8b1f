#pragma once
// The application window: the page navigator with the home view at its bottom (a splash
// until the state has loaded, onboarding until the profile is set up, then the shell), the
// theme and text scale of the profile, and the message host, which also tells of saves that
// fail and of damaged data found at start-up. Closing the window and quitting write every
// pending change before the process ends; a close whose save fails keeps the window open
// once, saying so, so that unsaved changes never go without the user knowing; the quit keys
// (Ctrl+Q) close it the same way from anywhere in it; Ctrl+F and F1 reach the search and Help
// (desktop_shortcuts.h). A quit that the person did not ask for
// in the window (the session ending, QCoreApplication::quit) tries the save once and ends,
// what failed being in the log. It opens where it was last closed, or at `startSize` fitted
// to the screen (window_place.h). Left open overnight, it moves on to the new day at
// midnight (day_watch.h).
#include <QPointer>
#include <QWidget>

class AppState;
class Navigator;
class NotificationService;
class StorageNotices;
class TdThemeSwitcher;
class ToastHost;

class TandeloApp : public QWidget {
    Q_OBJECT
public:
    enum class Home { splash, onboarding, shell };

    static constexpr QSize startSize{1200, 800};

    TandeloApp(AppState& state, NotificationService* notifications, TdThemeSwitcher* theme, QWidget* parent = nullptr);
    ~TandeloApp() override;

    static Home homeFor(const AppState& state);
    Home home() const { return home_; }
    Navigator* navigator() const { return navigator_; }
    // Applies theme, text scale and home view for the state as it is now.
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppState& state_;
    TdThemeSwitcher* theme_;
    Navigator* navigator_;
    ToastHost* toasts_;
    StorageNotices* storageNotices_;
    Home home_ = Home::splash;
    bool homeBuilt_ = false;
    bool closeRefused_ = false;   // a close was refused for a failed save, and nothing was saved since
    bool quitAsked_ = false;      // the application is closing its windows to quit
    bool flushedAtClose_ = false; // the window closed after its flush, and nothing changed since
};
