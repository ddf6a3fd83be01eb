#pragma once

#include "platform/display/Sprite.h"

namespace tessaro {

/// A picture that a factory lends to one view after another. It ignores touches, and outlives the disposal of the view
/// that holds it.
class SharedSprite final : public platform::Sprite {
public:
    SharedSprite() { setTouchable(false); }

    void dispose() override { removeFromParent(); }
};

}  // namespace tessaro
