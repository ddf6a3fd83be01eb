/*
 * Adds two icons to a coloured button: the mode's picture, and a mark that is put in or taken out
 * of the display list. That list is the only record of the turn, since isMyTurn() looks at the
 * mark's parent. Both icons are placed from the skin's left edge, so every change of size has to
 * place them again.
 */
#include "app/views/generic/GameButton.h"

#include "app/factories/IUITextureFactory.h"

namespace tessaro {
namespace {

constexpr double GAME_ICON_INSET = 20;

/// How far the turn mark starts from the right edge, in widths of the mode's icon.
constexpr double TURN_ICON_INSET = 1.2;

std::string_view iconFor(std::string_view gameMode) {
    if (gameMode == TessaroGameConstants::FRIENDLY_GAME) {
        return IUITextureFactory::FRIENDLY_GAME_ICON;
    }
    if (gameMode == TessaroGameConstants::RANKED_GAME) {
        return IUITextureFactory::RANKED_GAME_ICON;
    }
    if (gameMode == TessaroGameConstants::ADRENALINE_GAME) {
        return IUITextureFactory::ADRENALINE_GAME_ICON;
    }
    // An unknown mode gets the pass-and-play icon, although its background is grey.
    return IUITextureFactory::PASS_AND_PLAY_GAME_ICON;
}

}  // namespace

GameButton::GameButton(const IUITextureFactory& uiFactory, double scaleFactor, std::string_view gameMode, bool isMyTurn,
                       double width, double height, std::string_view text)
    : ColouredButton(uiFactory, scaleFactor, text, width, height, gameMode),
      _isMyTurnIcon(uiFactory.getImage(IUITextureFactory::IS_MY_TURN_ICON)),
      _gameIcon(uiFactory.getImage(iconFor(gameMode))) {
    // Needed here because a setSize() call made by a base constructor cannot reach the override
    // below.
    placeIcons();
    setIsMyTurn(isMyTurn && gameMode != TessaroGameConstants::PASS_AND_PLAY_GAME);
    addChild(_gameIcon);
}

void GameButton::setSize(double width, double height) {
    ColouredButton::setSize(width, height);
    placeIcons();
}

void GameButton::setIsMyTurn(bool isMyTurn) {
    if (isMyTurn) {
        addChild(_isMyTurnIcon);
    } else {
        removeChild(_isMyTurnIcon);
    }
}

void GameButton::placeIcons() {
    _gameIcon->setPosition(skin().x() + GAME_ICON_INSET * scaleFactor(), -_gameIcon->height() / 2);
    // With a mode icon 50 wide, the mark starts 60 to the left of the right edge.
    _isMyTurnIcon->setPosition(skin().x() + width() - TURN_ICON_INSET * _gameIcon->width(),
                               -_isMyTurnIcon->height() / 2);
}

}  // namespace tessaro
