#pragma once

#include "app/views/generic/Button.h"
#include "tessaro/constants/TessaroGameConstants.h"

namespace tessaro {

/// A button with a white label, in the colour of a game mode. Any other colour key gives grey.
class ColouredButton : public Button {
public:
    ColouredButton(const IUITextureFactory& uiFactory, double scaleFactor, std::string_view text = DEFAULT_TEXT,
                   double width = DEFAULT_WIDTH, double height = DEFAULT_HEIGHT,
                   std::string_view colour = TessaroGameConstants::FRIENDLY_GAME);

    [[nodiscard]] const std::string& colour() const { return _colour; }
    void changeColour(std::string_view colour);

private:
    const IUITextureFactory& _uiFactory;
    std::string _colour;
};

}  // namespace tessaro
