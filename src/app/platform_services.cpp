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
    : m_state(state), m_notifications(NotificationService::createDefault())
{
    ShareService::install(std::make_shared<MailtoShareService>());
    HttpClient::installDefault([] { return std::make_unique<QtHttpClient>(); });

    // Without a notification service (no session bus) sync only logs why; the rest works.
    state.onRemindersChanged = [this] { m_notifications->sync(m_state); };
    m_notifications->sync(state);
}

void PlatformServices::attachTo(QWidget& window)
{
    FileDialogs::install(std::make_shared<QtFileDialogs>(&window));
    PrintService::install(std::make_shared<QtPrintService>(&window));
}

PlatformServices::~PlatformServices()
{
    m_state.onRemindersChanged = nullptr;
    ShareService::install(nullptr);
    HttpClient::installDefault(nullptr);
    PrintService::install(nullptr);
    FileDialogs::install(nullptr);
}
