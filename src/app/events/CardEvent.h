#pragma once

#include "platform/events/Event.h"
#include "tessaro/vo/gamevo/CardVO.h"

#include <utility>

namespace tessaro {

/// Carries cards from a panel to the game page. Its types belong to the panels that send it.
class CardEvent final : public platform::Event {
public:
    explicit CardEvent(platform::EventType<CardEvent> type, CardList cards = {})
        : Event(type), cardVO(std::move(cards)) {}

    /// Empty for the cancelling types.
    CardList cardVO;
};

}  // namespace tessaro
