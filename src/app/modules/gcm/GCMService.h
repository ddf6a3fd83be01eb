/*
 * Registers the sender id with the push extension, puts the token it receives on the bus, and
 * tells the extension whether the app is in the foreground. Nothing is listened for before
 * registerDevice runs.
 */
#pragma once

#include "app/modules/gcm/IGCMConfig.h"
#include "app/services/IPushNotificationService.h"
#include "platform/extensions/PushExtension.h"

namespace tessaro {

/// Push on Android, through the device's push extension.
class GCMService final : public IPushNotificationService, public platform::Owner {
public:
    // Only references are kept, so all three objects must outlive the service.
    GCMService(platform::PushExtension& extension, const IGCMConfig& config, platform::EventDispatcher& bus)
        : _extension(extension), _config(config), _bus(bus) {}

private:
    void registerDevice(const Styles& styles) override;
    void onToken(const platform::PushEvent& event);
    void onActivate() { _extension.setIsInForeground(true); }
    void onDeactivate() { _extension.setIsInForeground(false); }

    platform::PushExtension& _extension;
    const IGCMConfig& _config;
    platform::EventDispatcher& _bus;
};

}  // namespace tessaro
