#pragma once

#include "platform/display/Sprite.h"

#include <vector>

namespace tessaro {

class GamePageRackSection;
class IUITextureFactory;
class TwoStateButton;

/// The bar along the bottom of the game page: the rack over two rows of action buttons. On a tall screen both rows
/// always show; elsewhere an arrow slides the footer up to show the second. It only reports taps.
class GamePageFooterSection final : public platform::Sprite {
public:
    /// Sent when the button of that name has been tapped, lit or not.
    using Action = platform::EventType<platform::Event>;

    static constexpr Action BUTTON_HANDS_GUIDE{"handsGuideButton"};
    static constexpr Action BUTTON_RECALL_CARDS{"recallCardsButton"};
    static constexpr Action BUTTON_PLAY{"playButton"};
    static constexpr Action BUTTON_SWAP_CARDS{"swapCardsButton"};
    static constexpr Action BUTTON_HELP{"helpButton"};
    static constexpr Action BUTTON_RESIGN{"resignButton"};
    static constexpr Action BUTTON_PASS{"passButton"};

    /// The name of the arrow, which sends nothing.
    static constexpr std::string_view EXPAND_BUTTON = "expandButton";

    static constexpr platform::Milliseconds ANIMATION_TIME{500};

    /// The footer adds `rack` to itself, places it, and disposes it with itself.
    GamePageFooterSection(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                          const std::shared_ptr<GamePageRackSection>& rack, bool isIphone5);

    /// Slides the footer open or shut. Does nothing on a tall screen.
    void toggleExpansion();
    /// It changes as a slide starts.
    [[nodiscard]] bool isExpanded() const { return _isExpanded; }

    /// Lights or unlights Recall, Play, Swap or Pass. The other buttons are always lit.
    void setButtonSelectedState(Action button, bool selected);

    /// The height that the footer takes from the page.
    [[nodiscard]] int visualHeight() const { return _visualHeight; }
    /// The room that a board leaves for the cards that stand out above the footer.
    [[nodiscard]] double cardOverlaySpace() const { return _cardOverlaySpace; }

private:
    /// The first row spans `width` from `start`, the middle of its left edge.
    void addButtons(const IUITextureFactory& uiFactory, double scaleFactor, platform::Point start, double width);
    void addExpandButton(const IUITextureFactory& uiFactory, double scaleFactor, platform::Point centre);

    bool _isIphone5;
    bool _isExpanded;
    int _unexpandedYPosition = 0;
    int _expandedYPosition = 0;
    int _visualHeight = 0;
    double _cardOverlaySpace = 0;
    std::shared_ptr<platform::Sprite> _secondRow;
    /// Null on a tall screen.
    std::shared_ptr<TwoStateButton> _expandButton;
    /// Those that the page lights.
    std::vector<std::shared_ptr<TwoStateButton>> _switchedButtons;
};

}  // namespace tessaro
