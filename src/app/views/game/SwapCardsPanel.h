#pragma once

#include "app/views/BasePanel.h"
#include "tessaro/vo/gamevo/CardVO.h"

#include <optional>

namespace platform {
class TouchEvent;
}

namespace tessaro {

class Card;
class CardEvent;
class ICardTextureFactory;

/// Seven slots for the cards that the player wants to give back to the bag. The page offers it each card dropped from
/// the rack; a touch on a filled slot takes that card out again.
class SwapCardsPanel final : public BasePanel {
public:
    /// Okay, with the chosen cards in slot order. The panel stays as it is until the page dismisses it.
    static constexpr platform::EventType<CardEvent> CONFIRM_SWAP_CARDS{"SELECT_CARDS"};
    /// Cancel, or Okay with nothing chosen. The panel then dismisses itself.
    static constexpr platform::EventType<CardEvent> CANCEL_SWAP_CARDS{"CANCEL_SWAP_CARDS"};
    /// With the one card that has been taken out of its slot. Its view is `cancelledCard`.
    static constexpr platform::EventType<CardEvent> RETURN_CARD_BY_VO{"RETURN_CARD_BY_VO"};

    SwapCardsPanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                   const ICardTextureFactory& cardFactory, bool is3GS);

    /// Both empty the panel first. A dismissal always removes it.
    void fadeIn() override;
    void dismiss(bool remove = true) override;
    void dispose() override;

    /// Takes a rack card that has just been dropped into the next slot, where it is shown at `rackScale`, and returns
    /// its record. None for a joker, for a card whose centre lies outside the box, and when all slots are filled.
    /// Hiding `card`, or sending it home, is left to the caller.
    std::optional<CardVO> addCard(const std::shared_ptr<Card>& card, double rackScale);
    void clear();

    /// The rack card taken out last. It has been moved to its slot, so that it can fly home from there.
    [[nodiscard]] const std::shared_ptr<Card>& cancelledCard() const { return _cancelledCard; }
    void setCancelledCard(std::shared_ptr<Card> card) { _cancelledCard = std::move(card); }

private:
    struct Slot {
        std::shared_ptr<platform::DisplayObject> frame;
        std::shared_ptr<Card> face;
    };

    struct Choice {
        CardVO record;
        /// Borrowed from the rack.
        std::shared_ptr<Card> view;
    };

    void addSlots(const ICardTextureFactory& cardFactory, const platform::Rectangle& heading);
    void refreshFaces();
    void handleSlotTouch(std::size_t index, const platform::TouchEvent& event);
    void takeBack(std::size_t index);
    void confirm();
    void cancel();

    std::vector<Slot> _slots;
    std::vector<Choice> _chosen;
    std::shared_ptr<Card> _cancelledCard;
};

}  // namespace tessaro
