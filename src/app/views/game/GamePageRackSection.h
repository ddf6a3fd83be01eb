#pragma once

#include "app/views/game/Card.h"
#include "platform/display/Sprite.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

namespace tessaro {

class CardDragEvent;
class IUITextureFactory;

/// The player's rack: seven cards that can be put in order or dragged out. A drop outside the rack rises to the game
/// page. A card that is laid stays in its slot, hidden, until it is sent home. The origin is the middle of the tray's
/// top edge.
class GamePageRackSection final : public platform::Sprite {
public:
    static constexpr std::size_t SLOTS = TessaroGameConstants::MAXIMUM_NUMBER_OF_CARDS_IN_RACK;

    /// How long a card takes to fly home.
    static constexpr platform::Milliseconds ANIMATION_TIME{500};

    enum class Recall { AtOnce, OneByOne };

    /// The card factory outlives the rack.
    GamePageRackSection(double scaleFactor, const ICardTextureFactory& cardFactory, const IUITextureFactory& uiFactory);

    /// Shows every card and sends it home. Those that fly set out at `startSize`, the size of the board's cards.
    void recallCards(Recall manner, CardSize startSize = CardSize::Large);

    /// Shows these cards, in the order into which the player has put the slots. No list, no change.
    void setCardsOnRack(const std::optional<CardList>& cards);

    /// Shows the card and flies it home. One that is not the rack's is ignored.
    void moveSpecificCardBackToRack(const std::shared_ptr<Card>& card);

    /// The hidden card that `card` was made from, or null.
    [[nodiscard]] std::shared_ptr<Card> getCardThatsBeenDropped(const CardVO& card) const;

    /// From left to right. The same seven views serve the whole game; those of empty slots are blank and hidden.
    [[nodiscard]] const std::array<std::shared_ptr<Card>, SLOTS>& currentCards() const { return _currentCards; }

    /// The tray, in the rack's coordinates.
    [[nodiscard]] const platform::Rectangle& cardBounds() const { return _cardSortingBounds; }
    [[nodiscard]] double rackFrontGraphicHeight() const { return _rackFrontGraphicHeight; }

    /// The scale at which cards rest in the rack.
    [[nodiscard]] double cardsOfRackScaleFactor() const { return _cardsOfRackScaleFactor; }

    /// A dragged card is large over the zoomed board and while a panel takes the cards; otherwise it is small.
    void setBoardCurrentlyZoomedIn(bool zoomedIn) { _boardCurrentlyZoomedIn = zoomedIn; }
    void setPanelInteraction(bool panelTakesCards) { _panelInteraction = panelTakesCards; }

    /// No card of a blocked rack can be dragged, and one that is being dragged goes home.
    [[nodiscard]] bool blockInteraction() const { return _blockInteraction; }
    void setBlockInteraction(bool block);

private:
    void layOutSlots(double scaleFactor);
    [[nodiscard]] std::size_t slotOf(const Card& card) const;
    [[nodiscard]] platform::Point centreOf(std::size_t slot) const;

    void flyHome(Card& card, platform::Milliseconds delay = {}, CardSize startSize = CardSize::Large);
    void land(Card& card);

    void beginDrag(const CardDragEvent& event);
    void reorder(const CardDragEvent& event);
    void changePlaces(std::size_t draggedSlot, std::size_t passedSlot);
    void drop(const CardDragEvent& event);

    const ICardTextureFactory& _cardFactory;
    std::array<std::shared_ptr<Card>, SLOTS> _currentCards;
    std::array<double, SLOTS> _vrelXPositions{};
    double _cardsPositionY = 0;

    /// Which card of a rack each slot shows. It keeps the player's order from turn to turn.
    std::array<std::size_t, SLOTS> _cardPositionIndexs{};

    platform::Rectangle _cardSortingBounds;
    double _rackFrontGraphicHeight = 0;
    double _cardsOfRackScaleFactor = 1;
    bool _boardCurrentlyZoomedIn = false;
    bool _panelInteraction = false;
    bool _blockInteraction = false;
};

}  // namespace tessaro
