#pragma once
// What the window tells the user about the data on disk, in its message host: that saving
// keeps failing (once, and again only after a save succeeded and a new one failed), and at
// start-up that damaged data was replaced by an earlier copy or set aside. The state goes
// on retrying the saves by itself; these notices only make the trouble known.
#include "data/app_state/app_state.h"

#include <QObject>
#include <QPointer>

class ToastHost;

class StorageNotices : public QObject {
    Q_OBJECT
public:
    StorageNotices(AppState& state, ToastHost* toasts, QObject* parent = nullptr);

    // "Your data couldn't be saved: <reason>. Your changes are kept and will be saved when possible."
    static QString saveFailedMessage(const QString& reason);
    // "Your data couldn't be saved: <reason>. Close the window again to quit without your latest changes."
    static QString closeRefusedMessage(const QString& reason);
    // What the user is told about the recoveries of a load; empty when there were none.
    static QString recoveryMessage(const QList<AppState::LoadRecovery>& recoveries);

    // Tells, in place of any notice showing, that the window stays open because the last
    // save failed (the reason of the latest failure).
    void tellUnsavedOnClose();

private:
    void onSaveFailed(const QString& reason);
    void onSaveSucceeded();
    // Once, when the state is first seen loaded.
    void tellRecoveries();

    AppState& state_;
    QPointer<ToastHost> toasts_;
    QString shownSaveNotice_; // empty until saving fails; cleared by the next successful save
    QString lastFailure_;     // the reason of the latest failed save
    QMetaObject::Connection waitForLoad_;
};
