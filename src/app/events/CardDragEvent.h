#pragma once

#include "platform/display/TouchEvent.h"
#include "platform/events/Event.h"

#include <memory>
#include <optional>
#include <utility>

namespace tessaro {

class Card;

/// The course of a card's drag, sent on the card. Only `STOPPED_DRAGGING` rises through its containers.
class CardDragEvent final : public platform::Event {
public:
    static constexpr platform::EventType<CardDragEvent> STARTED_DRAGGING{"startedDragging"};

    /// Sent before the card takes the step.
    static constexpr platform::EventType<CardDragEvent> IN_DRAGGING{"inDragging"};
    static constexpr platform::EventType<CardDragEvent> STOPPED_DRAGGING{"stoppedDragging"};

    CardDragEvent(platform::EventType<CardDragEvent> type, std::shared_ptr<Card> card,
                  std::optional<platform::Touch> touch = std::nullopt)
        : Event(type), card(std::move(card)), touch(std::move(touch)) {}

    std::shared_ptr<Card> card;

    /// The touch that ended the drag, which may be a cancelled one. Only `STOPPED_DRAGGING` has it.
    std::optional<platform::Touch> touch;
};

}  // namespace tessaro
