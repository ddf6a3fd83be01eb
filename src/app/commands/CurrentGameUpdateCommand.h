/*
 * Declares the command that links game events with the connection service and the current game
 * model. It keeps no state of its own between events; whatever lasts sits in the two referenced
 * objects.
 */
#pragma once

#include "app/events/GameUpdateEvent.h"
#include "app/models/ICurrentGameModel.h"
#include "app/services/IServerConnectionService.h"
#include "platform/injection/Command.h"

#include <optional>

namespace tessaro {

/// Opens, plays, cancels and deletes games, through whichever game service is bound.
class CurrentGameUpdateCommand final : public platform::Command<GameUpdateEvent> {
public:
    CurrentGameUpdateCommand(IServerConnectionService& service, ICurrentGameModel& model)
        : _service(service), _model(model) {}

    void execute(const GameUpdateEvent& event) override;

private:
    // An empty move is ignored, without a loading status.
    void takeTurn(const std::optional<MoveVO>& move);
    void openGame(const GameUpdateEvent& event);
    void mergeTurn(const GameUpdateEvent& event);

    // Both objects are held by reference and must outlive the command.
    IServerConnectionService& _service;
    ICurrentGameModel& _model;
};

}  // namespace tessaro
