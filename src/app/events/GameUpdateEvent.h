#pragma once

#include "platform/events/Event.h"
#include "tessaro/vo/gamevo/GameVO.h"
#include "tessaro/vo/gamevo/MoveVO.h"

#include <memory>
#include <optional>
#include <utility>

namespace tessaro {

/// A game opened, a turn sent or taken, a game cancelled or deleted.
class GameUpdateEvent final : public platform::Event {
public:
    using Type = platform::EventType<GameUpdateEvent>;

    /// From the game service.
    static constexpr Type JOIN_GAME{"joinsGame"};
    static constexpr Type TURN_TAKEN{"turnUpdated"};

    /// From the screens.
    static constexpr Type TAKE_TURN{"takeTurn"};
    static constexpr Type CANCEL_GAME{"cancelGame"};
    static constexpr Type DELETE_GAME{"deleteGame"};

    GameUpdateEvent(Type type, std::shared_ptr<GameVO> gameVO, std::optional<MoveVO> moveVO = std::nullopt)
        : Event(type), gameVO(std::move(gameVO)), moveVO(std::move(moveVO)) {}

    std::shared_ptr<GameVO> gameVO;
    std::optional<MoveVO> moveVO;
};

}  // namespace tessaro
