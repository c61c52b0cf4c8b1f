/*
 * Fills the static service slots and the state's reminder callback, in two stages because the
 * dialogs and printing need a window, and empties them again at destruction.
 */
#include "app/platform_services.h"

#include "data/app_state/app_state.h"
#include "data/services/file_dialogs.h"
#include "data/services/mailto_share_service.h"
#include "data/services/notification_service.h"
#include "data/services/print_service.h"
#include "data/services/qt_http_client.h"
#include "data/services/share_service.h"
#include "ui/platform/qt_file_dialogs.h"
#include "ui/platform/qt_print_service.h"

#include <QWidget>

PlatformServices::PlatformServices(AppState& state)
    : state_(state), notifications_(NotificationService::createDefault())
{
    ShareService::install(std::make_shared<MailtoShareService>());
    HttpClient::installDefault([] { return std::make_unique<QtHttpClient>(); });

    // Without a notification service (no session bus) sync only logs why; the rest works.
    state.onRemindersChanged = [this] { notifications_->sync(state_); };
    // The callback reports only later changes, so the reminders already in the state are synced
    // here.
    notifications_->sync(state);
}

void PlatformServices::attachTo(QWidget& window)
{
    FileDialogs::install(std::make_shared<QtFileDialogs>(&window));
    PrintService::install(std::make_shared<QtPrintService>(&window));
}

PlatformServices::~PlatformServices()
{
    // The callback holds this object's pointer and the state outlives it, so it is taken off
    // before notifications_ goes.
    state_.onRemindersChanged = nullptr;
    ShareService::install(nullptr);
    HttpClient::installDefault(nullptr);
    PrintService::install(nullptr);
    FileDialogs::install(nullptr);
}
