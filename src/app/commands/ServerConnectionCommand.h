/*
 * Ties the server connection to the login that follows it. The private steps split into a path for
 * an established link and one for a failed link, and the failed path leads to offline mode, at
 * once or through the scheduler. All five collaborators are held by reference and not owned, so
 * they must outlive the command.
 */
#pragma once

#include "app/commands/RunTimeMappings.h"
#include "app/events/LoginEvent.h"
#include "app/models/IConnectionStateModel.h"
#include "app/services/IServerConnectionService.h"
#include "app/services/IUserDetailsService.h"
#include "platform/injection/Command.h"
#include "platform/runtime/Scheduler.h"

#include <string>

namespace tessaro {

/// Connects, logs in from the stored details once the link is up, and switches to offline play when it is not.
class ServerConnectionCommand final : public platform::Command<> {
public:
    ServerConnectionCommand(IServerConnectionService& service, IUserDetailsService& userDetails,
                            IConnectionStateModel& connectionState, RunTimeMappings& mappings,
                            platform::Scheduler& scheduler)
        : _service(service),
          _userDetails(userDetails),
          _connectionState(connectionState),
          _mappings(mappings),
          _scheduler(scheduler) {}

    void execute(const platform::Event& event) override;

private:
    void onEstablished();
    [[nodiscard]] LoginEvent automaticLogin() const;
    void onFailed();
    // The message comes by value, so this call has its own copy and does not depend on the
    // caller's string.
    void startOfflineModeSoon(std::string message);
    void startOfflineMode(const std::string& message);

    IServerConnectionService& _service;
    IUserDetailsService& _userDetails;
    IConnectionStateModel& _connectionState;
    RunTimeMappings& _mappings;
    platform::Scheduler& _scheduler;
};

}  // namespace tessaro
