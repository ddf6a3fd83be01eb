/*
 * Pairs the game service with the current game model: joining takes its ID from the event, leaving
 * from the model. Both are held by reference and must outlive the command.
 */
#pragma once

#include "app/events/JoinOrLeaveRoomEvent.h"
#include "app/models/ICurrentGameModel.h"
#include "app/services/IServerConnectionService.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Enters a game, or leaves the open one.
class HandleJoinOrLeaveGameCommand final : public platform::Command<JoinOrLeaveRoomEvent> {
public:
    HandleJoinOrLeaveGameCommand(IServerConnectionService& service, ICurrentGameModel& model)
        : _service(service), _model(model) {}

    void execute(const JoinOrLeaveRoomEvent& event) override;

private:
    IServerConnectionService& _service;
    ICurrentGameModel& _model;
};

}  // namespace tessaro
