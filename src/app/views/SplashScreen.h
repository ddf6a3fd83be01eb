#pragma once

#include "platform/display/Sprite.h"

namespace tessaro {

/// The picture that covers the stage during start-up. Its `content` fills the width and stands on the bottom edge of
/// its `background`, so that on a wide screen its top is cut off.
class SplashScreen final : public platform::Sprite {
public:
    SplashScreen(int screenWidth, int screenHeight);
};

}  // namespace tessaro
