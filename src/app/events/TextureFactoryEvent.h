#pragma once

#include "platform/events/Event.h"

namespace tessaro {

/// Sent once on the bus, when all three texture factories are filled.
class TextureFactoryEvent final : public platform::Event {
public:
    static constexpr platform::EventType<TextureFactoryEvent> TEXTURES_GENERATED{"texturesGenerated"};

    explicit TextureFactoryEvent(platform::EventType<TextureFactoryEvent> type) : Event(type) {}
};

}  // namespace tessaro
