#pragma once

#include "app/views/generic/Button.h"
#include "platform/display/Sprite.h"

#include <memory>

namespace tessaro {

/// The bar across the top of the menu pages. Pages listen to its two buttons.
class MainMenuHeader final : public platform::Sprite {
public:
    MainMenuHeader(int width, double scaleFactor, const IUITextureFactory& uiFactory);

    [[nodiscard]] Button& backButton() const { return *_backButton; }
    [[nodiscard]] Button& settingsButton() const { return *_settingsButton; }

    /// Those of the bar, without the sunburst that reaches below it.
    [[nodiscard]] double width() const override { return _bar->width(); }
    [[nodiscard]] double height() const override { return _bar->height(); }

private:
    std::shared_ptr<platform::DisplayObject> _bar;
    std::shared_ptr<Button> _backButton;
    std::shared_ptr<Button> _settingsButton;
};

}  // namespace tessaro
