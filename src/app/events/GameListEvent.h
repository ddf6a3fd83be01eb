#pragma once

#include "platform/events/Event.h"
#include "tessaro/vo/gamevo/GameVO.h"

#include <memory>
#include <utility>

namespace tessaro {

/// Requests for, and reports of, the player's list of games.
class GameListEvent final : public platform::Event {
public:
    using Type = platform::EventType<GameListEvent>;

    static constexpr Type REQUEST_ALL{"requestAll"};
    static constexpr Type RECEIVED_GAME_LIST{"recievedGameList"};
    static constexpr Type UPDATE_SINGLE_GAME{"updateSingleGame"};
    static constexpr Type GAME_LIST_UPDATED{"gameListUpdated"};
    static constexpr Type LISTEN_FOR_UPDATES_TO_INDIVIDUAL_GAMES{"listenForUpdatesToIndividualGames"};
    static constexpr Type STOP_LISTENING_FOR_UPDATES_TO_INDIVIDUAL_GAMES{"stopListeningForUpdatesToIndividualGames"};

    explicit GameListEvent(Type type, std::shared_ptr<GameList> gameList = nullptr)
        : Event(type), gameList(std::move(gameList)) {}

    /// Null in a request. With `GAME_LIST_UPDATED` it is the model's own list.
    std::shared_ptr<GameList> gameList;
};

}  // namespace tessaro
