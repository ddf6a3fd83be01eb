#pragma once

#include "app/views/generic/Button.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

class IUITextureFactory;

/// A box on the create-game screen that explains one mode and holds the buttons that start it. Its origin is the middle
/// of its top edge.
class CreateGamePageInfoConfigPanel final : public platform::Sprite {
public:
    /// The box is 20 screen pixels narrower than `width`. The buttons, at least one, stand from top to bottom, each
    /// with the label of its place in `labels`.
    CreateGamePageInfoConfigPanel(const IUITextureFactory& uiFactory, double width, double scaleFactor,
                                  std::vector<std::shared_ptr<Button>> buttons, std::string_view text,
                                  const std::vector<std::string>& labels);

    [[nodiscard]] const std::vector<std::shared_ptr<Button>>& buttons() const { return _buttons; }

private:
    std::vector<std::shared_ptr<Button>> _buttons;
};

}  // namespace tessaro
