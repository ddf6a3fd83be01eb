#pragma once

#include "app/events/GameListEvent.h"
#include "app/models/IGameListModel.h"
#include "app/services/IServerConnectionService.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Asks for the player's games, and merges what the game service reports into the game list.
class GameListCommand final : public platform::Command<GameListEvent> {
public:
    GameListCommand(IServerConnectionService& service, IGameListModel& model) : _service(service), _model(model) {}

    void execute(const GameListEvent& event) override;

private:
    void merge(const GameListEvent& report, IGameListModel::Missing missing);

    IServerConnectionService& _service;
    IGameListModel& _model;
};

}  // namespace tessaro
