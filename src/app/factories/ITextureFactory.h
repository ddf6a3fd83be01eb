#pragma once

#include "platform/events/EventDispatcher.h"

namespace tessaro {

/// What the texture factories have in common: each is filled once, at start-up, and says when it is done.
class ITextureFactory : public platform::EventDispatcher {
public:
    /// May be sent before `generateTextures` returns.
    static constexpr platform::EventType<platform::Event> COMPLETE{"complete"};
};

}  // namespace tessaro
