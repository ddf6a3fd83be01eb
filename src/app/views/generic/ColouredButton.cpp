/*
 * Picks a background by comparing the colour key with the game mode constants, and gives it to the
 * base Button as its skin. Construction and changeColour share this lookup, so both fall back to
 * grey alike. The texture factory is held by reference for later changes and must outlive the
 * button.
 */
#include "app/views/generic/ColouredButton.h"

#include "app/factories/IUITextureFactory.h"
#include "app/views/textfields/GameText.h"

namespace tessaro {
namespace {

std::shared_ptr<platform::DisplayObject> skinFor(const IUITextureFactory& uiFactory, std::string_view colour) {
    if (colour == TessaroGameConstants::FRIENDLY_GAME) {
        return uiFactory.getFriendlyButtonBackground();
    }
    if (colour == TessaroGameConstants::RANKED_GAME) {
        return uiFactory.getRankedButtonBackground();
    }
    if (colour == TessaroGameConstants::ADRENALINE_GAME) {
        return uiFactory.getAdrenalineButtonBackground();
    }
    if (colour == TessaroGameConstants::PASS_AND_PLAY_GAME) {
        return uiFactory.getPassAndPlayButtonBackground();
    }
    return uiFactory.getGreyButtonBackground();
}

}  // namespace

ColouredButton::ColouredButton(const IUITextureFactory& uiFactory, double scaleFactor, std::string_view text,
                               double width, double height, std::string_view colour)
    : Button(uiFactory, scaleFactor, text, width, height, skinFor(uiFactory, colour)),
      _uiFactory(uiFactory),
      _colour(colour) {
    setFontColour(WHITE);
}

void ColouredButton::changeColour(std::string_view colour) {
    // Repeating the present key leaves the skin alone. Two different unknown keys still count as a
    // change, from one grey skin to another.
    if (colour != _colour) {
        _colour = colour;
        replaceSkin(skinFor(_uiFactory, colour));
    }
}

}  // namespace tessaro
