#pragma once

#include "app/commands/RunTimeMappings.h"
#include "app/models/IConnectionServiceModel.h"
#include "app/services/IFacebookService.h"
#include "platform/events/Owner.h"

#include <functional>
#include <string>
#include <vector>

namespace tessaro {

/// Asks the game server which of the player's Facebook friends have an account, and marks them in the Facebook
/// service's list.
class FriendsCheck {
public:
    FriendsCheck(IFacebookService& facebook, IConnectionServiceModel& services, RunTimeMappings& mappings)
        : _facebook(facebook), _services(services), _mappings(mappings) {}

    /// Calls `done` unless `owner` has ended. Where no answer could come, it does so at once and marks nobody.
    void run(const platform::Owner* owner, std::function<void()> done);

private:
    void markFriends(const std::vector<std::string>& answer);

    IFacebookService& _facebook;
    IConnectionServiceModel& _services;
    RunTimeMappings& _mappings;
};

}  // namespace tessaro
