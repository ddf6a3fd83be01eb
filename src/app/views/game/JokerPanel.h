#pragma once

#include "app/views/BasePanel.h"
#include "tessaro/vo/gamevo/CardVO.h"

#include <array>

namespace platform {
class TouchEvent;
}

namespace tessaro {

class Card;
class CardEvent;
class ICardTextureFactory;

/// Where the player names a joker that has just been laid: a slider for the pips, four suit buttons and the card they
/// make. After Okay or Cancel it fades out and stays on its parent, hidden.
class JokerPanel final : public BasePanel {
public:
    /// With the chosen face, as a plain card. `currentCard` already shows it.
    static constexpr platform::EventType<CardEvent> SELECT_JOKER{"selectJoker"};
    static constexpr platform::EventType<CardEvent> CANCEL_JOKER{"cancelJoker"};

    JokerPanel(double scaleFactor, int stageWidth, int stageHeight, const ICardTextureFactory& cardFactory,
               const IUITextureFactory& uiFactory, bool is3GS);

    /// The joker's view, to be set before each showing. The panel opens on its face, or on the ace of clubs.
    [[nodiscard]] const std::shared_ptr<Card>& currentCard() const { return _currentCard; }
    void setCurrentCard(std::shared_ptr<Card> card) { _currentCard = std::move(card); }

    void dispose() override;

private:
    void addedToStage() override;

    /// `box` and `fontSize` are in design pixels.
    std::shared_ptr<platform::TextField> addText(const platform::Rectangle& box, std::string_view text,
                                                 double fontSize);
    void addSlider(platform::Point start);
    void addSuitButtons(platform::Point start);

    void handleScrobberTouch(const platform::TouchEvent& event);
    [[nodiscard]] double placeOf(int pips) const;
    void choose(int suit, int pips);
    void confirm();
    void cancel();

    std::shared_ptr<Card> _currentCard;
    CardVO _selected{CardVO::CLUBS, CardVO::ACE};
    std::shared_ptr<Card> _displayCard;
    std::shared_ptr<platform::TextField> _valueText;
    std::shared_ptr<platform::DisplayObject> _scrobber;
    /// The travel of the knob's centre.
    double _lowBoundX = 0;
    double _highBoundX = 0;
    /// By suit.
    std::array<std::shared_ptr<platform::DisplayObject>, CardVO::SUITES.size()> _suitButtons;
};

}  // namespace tessaro
