#pragma once

#include "platform/events/Event.h"

#include <cstdint>

namespace tessaro {

/// Asks for the background to be drawn, in the stored colour or in a new one.
class BackgroundColourEvent final : public platform::Event {
public:
    using Type = platform::EventType<BackgroundColourEvent>;

    static constexpr Type DRAW_BACKGROUND{"tessaroDrawColour"};
    static constexpr Type CHANGE_COLOUR{"tessaroChangeColour"};

    explicit BackgroundColourEvent(Type type, std::uint32_t colour = 0) : Event(type), colour(colour) {}

    /// 0xRRGGBB.
    std::uint32_t colour;
};

}  // namespace tessaro
