#pragma once

#include "app/commands/RunTimeMappings.h"
#include "app/events/MaintenanceEvent.h"
#include "app/models/IConnectionStateModel.h"
#include "app/modules/pagecontroller/IPageControllerModel.h"
#include "app/services/IAppSettingService.h"
#include "app/services/IConfigLoaderService.h"
#include "app/services/IFacebookService.h"
#include "app/services/IFlurryService.h"
#include "app/services/IUserDetailsService.h"
#include "app/settings/Settings.h"
#include "platform/display/Sprite.h"
#include "platform/injection/Command.h"
#include "platform/runtime/SoundPlayer.h"

#include <string>
#include <string_view>

namespace tessaro {

/// Checks with the publisher whether the server is up, and goes on online, into maintenance or offline. It runs again
/// on each Reconnect or return to the foreground until the server has been found up. A return to the foreground that
/// finds the app offline as before leaves the screen as it was.
class StartupCommand final : public platform::Command<> {
public:
    static constexpr std::string_view FB_PERMISSIONS = "email,publish_stream,photo_upload";

    StartupCommand(IConfigLoaderService& config, IAppSettingService& appSettings, IFlurryService& analytics,
                   IFacebookService& facebook, IUserDetailsService& userDetails, IConnectionStateModel& connectionState,
                   IPageControllerModel& pages, RunTimeMappings& mappings, const Settings& settings,
                   platform::SoundPlayer& sounds, platform::Sprite& root)
        : _config(config),
          _appSettings(appSettings),
          _analytics(analytics),
          _facebook(facebook),
          _userDetails(userDetails),
          _connectionState(connectionState),
          _pages(pages),
          _mappings(mappings),
          _settings(settings),
          _sounds(sounds),
          _root(root) {}

    void execute(const platform::Event& event) override;

private:
    void onOutcome(const MaintenanceEvent& outcome);
    [[nodiscard]] bool changesNothing(const MaintenanceEvent& outcome) const;
    void goOnline();
    void showMaintenance(const std::string& message);
    void goOffline();
    void clearScreen();

    IConfigLoaderService& _config;
    IAppSettingService& _appSettings;
    IFlurryService& _analytics;
    IFacebookService& _facebook;
    IUserDetailsService& _userDetails;
    IConnectionStateModel& _connectionState;
    IPageControllerModel& _pages;
    RunTimeMappings& _mappings;
    const Settings& _settings;
    platform::SoundPlayer& _sounds;
    platform::Sprite& _root;

    /// Whether this run came from a return to the foreground, and what the check before it found.
    bool _isReturn = false;
    std::string _previousOutcome;
};

}  // namespace tessaro
