#pragma once

namespace platform {

class AdvertExtension;
class AnalyticsExtension;
class FacebookExtension;
class PushExtension;
class RemoteNotifications;

/// The facilities that this device has; null where it lacks one. A desktop has none. They outlive the app.
struct Extensions {
    RemoteNotifications* remoteNotifications = nullptr;
    PushExtension* push = nullptr;
    FacebookExtension* facebook = nullptr;
    AnalyticsExtension* analytics = nullptr;
    AdvertExtension* adverts = nullptr;
};

}  // namespace platform
