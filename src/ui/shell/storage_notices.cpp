#include "ui/shell/storage_notices.h"

#include "ui/common/sheet_dialog/toast.h"

#include <algorithm>

StorageNotices::StorageNotices(AppState& state, ToastHost* toasts, QObject* parent)
    : QObject(parent), state_(state), toasts_(toasts)
{
    connect(&state_, &AppState::saveFailed, this,
            [this](const QString&, const QString& reason) { onSaveFailed(reason); });
    connect(&state_, &AppState::saveSucceeded, this, &StorageNotices::onSaveSucceeded);
    // The rest of a diary read in two steps may still add a recovery.
    const auto loadedWhole = [this] { return state_.loaded() && !state_.loadPending(); };
    if (loadedWhole())
        tellRecoveries();
    else
        waitForLoad_ = connect(&state_, &AppState::changed, this, [this, loadedWhole] {
            if (loadedWhole()) {
                disconnect(waitForLoad_);
                tellRecoveries();
            }
        });
}

namespace {

// The reason as the middle of a sentence: no closing full stop, never empty.
QString reasonText(const QString& reason)
{
    QString why = reason.trimmed();
    while (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    if (why.isEmpty())
        why = StorageNotices::tr("the file could not be written");
    return why;
}

} // namespace

QString StorageNotices::saveFailedMessage(const QString& reason)
{
    return tr("Your data couldn't be saved: %1. Your changes are kept and will be saved when possible.")
        .arg(reasonText(reason));
}

QString StorageNotices::closeRefusedMessage(const QString& reason)
{
    return tr("Your data couldn't be saved: %1. Close the window again to quit without your latest changes.")
        .arg(reasonText(reason));
}

QString StorageNotices::recoveryMessage(const QList<AppState::LoadRecovery>& recoveries)
{
    if (recoveries.isEmpty())
        return {};
    const bool startedEmpty =
        std::any_of(recoveries.begin(), recoveries.end(), [](const AppState::LoadRecovery& r) { return !r.usedCopy; });
    if (startedEmpty)
        return tr("Some of your saved data couldn't be read and was set aside, so that part starts empty.");
    return tr("Your latest saved data couldn't be read, so an earlier copy was used. Your most recent changes may "
              "be missing.");
}

void StorageNotices::onSaveFailed(const QString& reason)
{
    lastFailure_ = reason;
    if (!shownSaveNotice_.isEmpty() || !toasts_)
        return;
    shownSaveNotice_ = saveFailedMessage(reason);
    toasts_->showToast(shownSaveNotice_, {.untilDismissed = true});
}

void StorageNotices::onSaveSucceeded()
{
    // Everything is on disk again: a notice still showing would tell of changes not yet saved.
    if (toasts_ && !shownSaveNotice_.isEmpty() && toasts_->currentMessage() == shownSaveNotice_)
        toasts_->dismiss();
    shownSaveNotice_.clear();
}

void StorageNotices::tellUnsavedOnClose()
{
    if (!toasts_)
        return;
    // It stands for the save notice too: a later success takes it away the same way.
    shownSaveNotice_ = closeRefusedMessage(lastFailure_);
    toasts_->showToast(shownSaveNotice_, {.untilDismissed = true});
}

void StorageNotices::tellRecoveries()
{
    const QString message = recoveryMessage(state_.loadRecoveries());
    if (!message.isEmpty() && toasts_)
        toasts_->showToast(message, {.untilDismissed = true});
}
