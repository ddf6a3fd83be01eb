#pragma once

#include "app/models/IConnectionServiceModel.h"
#include "platform/injection/CommandMap.h"
#include "platform/injection/Injector.h"

namespace tessaro {

/// The bindings and command mappings that several commands change while the app runs.
class RunTimeMappings {
public:
    RunTimeMappings(platform::Injector& injector, platform::CommandMap& commandMap, IConnectionServiceModel& services)
        : _injector(injector), _commandMap(commandMap), _services(services) {}

    /// Also makes sure that a lost link is heard, whatever local game came before.
    void bindOnlineService();
    void bindPassAndPlayService();
    [[nodiscard]] bool isPassAndPlayServiceBound() const;

    /// Whether a lost link leads to the offline switch.
    void mapLinkLoss();
    void unmapLinkLoss();

    /// Whether the app disconnects in the background, and connects again on its return.
    void mapResumeHandling();
    void unmapResumeHandling();

private:
    platform::Injector& _injector;
    platform::CommandMap& _commandMap;
    IConnectionServiceModel& _services;
};

}  // namespace tessaro
