/*
 * Works on four collaborators held by reference, which must outlive the command. The model answers
 * first, the user details back it up offline, and the service is asked for what is missing.
 */
#pragma once

#include "app/events/UserStatsDataEvent.h"
#include "app/models/IConnectionStateModel.h"
#include "app/models/IUserStatsModel.h"
#include "app/services/IServerConnectionService.h"
#include "app/services/IUserDetailsService.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Serves statistics and leaderboards from the model where it can, and keeps what the game service sends.
class HandleUserStatsCommand final : public platform::Command<UserStatsDataEvent> {
public:
    HandleUserStatsCommand(IServerConnectionService& service, IUserStatsModel& model, IUserDetailsService& userDetails,
                           IConnectionStateModel& connectionState)
        : _service(service), _model(model), _userDetails(userDetails), _connectionState(connectionState) {}

    void execute(const UserStatsDataEvent& event) override;

private:
    void serveStats();
    // Takes over a record only if it is present and differs from a default one; otherwise the
    // event stops here.
    void keepStats(const UserStatsDataEvent& update);
    void serveAllTimeScores();
    // Shared by fresh and cached scores, so listeners get the same event for both.
    void announceAllTimeScores();

    IServerConnectionService& _service;
    IUserStatsModel& _model;
    IUserDetailsService& _userDetails;
    IConnectionStateModel& _connectionState;
};

}  // namespace tessaro
