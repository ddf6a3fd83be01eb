/*
 * Chooses an implementation for each service interface, in part from the extension pointers of the
 * device. Push, Facebook and analytics go through bindOver, which binds the service only where its
 * extension pointer is set and reports the outcome, so that the caller can bind a fallback
 * instead. The other services do not depend on the device. Extensions must be mapped beforehand,
 * and Settings too where push runs over GCMService.
 */
#include "app/bootstraps/BootstrapServices.h"

#include "app/commands/FriendsCheck.h"
#include "app/commands/RunTimeMappings.h"
#include "app/modules/gcm/GCMConfig.h"
#include "app/modules/gcm/GCMService.h"
#include "app/services/AppSettingService.h"
#include "app/services/BlankPushService.h"
#include "app/services/ConfigLoaderService.h"
#include "app/services/DesktopFacebookService.h"
#include "app/services/DesktopFlurryService.h"
#include "app/services/FacebookService.h"
#include "app/services/FlurryService.h"
#include "app/services/ImageUploaderService.h"
#include "app/services/PassAndPlayGamesService.h"
#include "app/services/PushNotificationService.h"
#include "app/services/UserDetailsService.h"
#include "app/settings/Settings.h"
#include "app/vos/ServerSettingsVO_Live.h"
#include "platform/extensions/Extensions.h"
#include "platform/injection/Injector.h"

namespace tessaro {

namespace {

/// Binds a service that stands on an extension. False if the device lacks that.
template <class Interface, class Service, class Extension>
bool bindOver(platform::Injector& injector, Extension* extension) {
    if (extension == nullptr) {
        return false;
    }
    // The extension itself goes into the injector under its own type, so that a class built by
    // injection can ask for it.
    injector.mapValue<Extension>(*extension);
    injector.mapSingleton<Interface, Service>();
    return true;
}

// Tries remoteNotifications first, then push, then falls back to the blank service, so one
// implementation is bound in every case. If the device has both extensions, the first wins and the
// second is not mapped.
void bindPushService(platform::Injector& injector, const platform::Extensions& device) {
    if (bindOver<IPushNotificationService, PushNotificationService>(injector, device.remoteNotifications)) {
        return;
    }
    if (bindOver<IPushNotificationService, GCMService>(injector, device.push)) {
        // Only this path maps the sender ID; with either of the other two implementations,
        // IGCMConfig gets no mapping here.
        injector.mapValue<IGCMConfig>(std::make_shared<GCMConfig>(injector.get<Settings>().androidGCMSenderID));
    } else {
        injector.mapSingleton<IPushNotificationService, BlankPushService>();
    }
}

}  // namespace

BootstrapServices::BootstrapServices(platform::Injector& injector) {
    const auto& device = injector.get<platform::Extensions>();

    injector.mapSingleton<IConfigLoaderService, ConfigLoaderService>();
    injector.mapSingleton<IServerSettingsVO, ServerSettingsVO_Live>();
    injector.mapSingleton<IImageUploaderService, ImageUploaderService>();
    injector.mapSingleton<IUserDetailsService, UserDetailsService>();
    bindPushService(injector, device);
    injector.mapSingleton<IAppSettingService, AppSettingService>();
    injector.mapSingleton<IPassAndPlayGamesService, PassAndPlayGamesService>();
    // On a null pointer bindOver has mapped nothing, so the desktop service is the first mapping
    // of this interface here and replaces none.
    if (!bindOver<IFacebookService, FacebookService>(injector, device.facebook)) {
        injector.mapSingleton<IFacebookService, DesktopFacebookService>();
    }
    if (!bindOver<IFlurryService, FlurryService>(injector, device.analytics)) {
        injector.mapSingleton<IFlurryService, DesktopFlurryService>();
    }

    // Mapped under their own classes, with no interface in front. FriendsCheck takes
    // RunTimeMappings by reference, and the singleton mapping gives it the same object that others
    // get.
    injector.mapSingleton<RunTimeMappings>();
    injector.mapSingleton<FriendsCheck>();
}

}  // namespace tessaro
