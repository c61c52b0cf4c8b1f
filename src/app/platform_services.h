#pragma once
// The desktop's implementations of the platform seams, installed for the life of the
// window: file dialogs, printing, sharing by mail link, the default HTTP client, and the
// reminder notifications kept in step with the state.

#include <memory>

class AppState;
class NotificationService;
class QWidget;

class PlatformServices {
public:
    explicit PlatformServices(AppState& state);
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    NotificationService* notifications() const { return notifications_.get(); }
    // The dialogs (save, open, print) open over `window`.
    void attachTo(QWidget& window);

private:
    AppState& state_;
    std::unique_ptr<NotificationService> notifications_;
};
