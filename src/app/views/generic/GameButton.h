#pragma once

#include "app/views/generic/ColouredButton.h"
#include "platform/display/Image.h"

namespace tessaro {

/// An entry of the game list or of the create-game choices, with the mode's icon on the left and, when it is the
/// player's turn, a mark on the right.
class GameButton final : public ColouredButton {
public:
    static constexpr double ENTRY_WIDTH = 460;
    static constexpr double ENTRY_HEIGHT = 95;

    /// A pass-and-play game starts without the mark, whatever `isMyTurn` says.
    GameButton(const IUITextureFactory& uiFactory, double scaleFactor, std::string_view gameMode, bool isMyTurn,
               double width = ENTRY_WIDTH, double height = ENTRY_HEIGHT, std::string_view text = {});

    void setSize(double width, double height) override;

    [[nodiscard]] bool isMyTurn() const { return _isMyTurnIcon->parent() == this; }
    void setIsMyTurn(bool isMyTurn);

    [[nodiscard]] platform::Image& gameIcon() const { return *_gameIcon; }
    [[nodiscard]] platform::Image& isMyTurnIcon() const { return *_isMyTurnIcon; }

private:
    void placeIcons();

    std::shared_ptr<platform::Image> _isMyTurnIcon;
    std::shared_ptr<platform::Image> _gameIcon;
};

}  // namespace tessaro
