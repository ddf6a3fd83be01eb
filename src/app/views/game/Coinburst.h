#pragma once

#include "platform/display/Sprite.h"

#include <memory>
#include <string_view>

namespace platform {
class TextField;
}

namespace tessaro {

class IUITextureFactory;

/// The badge that shows what a line of the move being built would score. The picture hangs half its height below the
/// badge's origin, and the badge takes no touches.
class Coinburst final : public platform::Sprite {
public:
    Coinburst(double scaleFactor, const IUITextureFactory& uiFactory);

    [[nodiscard]] const std::string& score() const;
    void setScore(std::string_view score);

private:
    std::shared_ptr<platform::TextField> _scoreText;
};

}  // namespace tessaro
