#pragma once

#include "app/services/IPushNotificationService.h"
#include "platform/extensions/RemoteNotifier.h"

#include <memory>

namespace tessaro {

/// Push on iOS, through the device's remote notifier.
class PushNotificationService final : public IPushNotificationService, public platform::Owner {
public:
    PushNotificationService(platform::RemoteNotifications& notifications, platform::EventDispatcher& bus)
        : _notifications(notifications), _bus(bus) {}

    /// The latest notifier; null before the first `init`.
    [[nodiscard]] const platform::RemoteNotifier* remoteNot() const { return _remoteNot.get(); }

private:
    void registerDevice(const Styles& styles) override;
    void onToken(const platform::PushEvent& event);
    void onNotification(const platform::PushEvent& event);

    platform::RemoteNotifications& _notifications;
    platform::EventDispatcher& _bus;
    std::shared_ptr<platform::RemoteNotifier> _remoteNot;
};

}  // namespace tessaro
