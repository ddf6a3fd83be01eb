#pragma once

#include "app/views/panels/ScrollingPanel.h"

namespace tessaro {

class ICardTextureFactory;

/// The joker rule and the ten poker hands with their points, for the game page and the home page.
class HandsGuidePanel final : public ScrollingPanel {
public:
    /// Whether a line above the list counts the cards left in the deck.
    enum class Counter { Hidden, Shown };

    /// `stageHeight` is the height that the panel and its dim may cover.
    HandsGuidePanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory, bool is3GS,
                    const ICardTextureFactory& cardFactory, Counter counter = Counter::Hidden);

    /// -1 shows as "--". Does nothing without the counter.
    void setCardRemainingCount(int count);

private:
    struct Hand;

    /// Bold and aligned left. `box` is in screen pixels, and `fontSize` in design pixels.
    std::shared_ptr<platform::TextField> addText(platform::Sprite& parent, const platform::Rectangle& box,
                                                 std::string_view text, double fontSize) const;
    void addCounter();
    std::shared_ptr<platform::TextField> addName(std::string_view name, double top);
    void addDescription(std::string_view description, double top, double bottom);

    // Each returns where the next part of the list begins.
    double addJokerRow(const ICardTextureFactory& cardFactory, double top);
    double addHandRow(const Hand& hand, double top);
    double addDivider(double top);

    std::shared_ptr<platform::Sprite> _list;
    std::shared_ptr<platform::TextField> _cardsRemainingNumeral;
};

}  // namespace tessaro
