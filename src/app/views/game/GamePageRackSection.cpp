/*
 * Holds the player's cards in a fixed row of slots and moves them there by flight or at once. Two
 * arrays stay in step: _currentCards has the view in each slot, and _cardPositionIndexs the place
 * of its card in the list received, so the player's own order survives a refill. A drag passes
 * through beginDrag, reorder and drop; drops outside the tray are left to other listeners. flyHome
 * and land are the two ways back, and a flight ends in land.
 */
#include "app/views/game/GamePageRackSection.h"

#include "app/events/CardDragEvent.h"
#include "app/factories/ICardTextureFactory.h"
#include "app/factories/IUITextureFactory.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessaro {

using platform::Milliseconds;
using platform::Point;

namespace {

// The wait between two departures in a one-by-one recall.
constexpr Milliseconds STAGGER{250};

/// Where the cards' centres lie, as a share of the tray's height.
constexpr double CARDS_LINE = 0.1;

/// The room that each card gives up, beyond what it must, when seven do not fit.
constexpr double SQUEEZE_MARGIN = 5;

// A joker back on the rack loses its borrowed face, so that it can be named afresh when next laid.
void forgetJokerName(Card& card) {
    if (card.isJoker()) {
        card.changeCard({}, {}, card.size(), true);
    }
}

}  // namespace

GamePageRackSection::GamePageRackSection(double scaleFactor, const ICardTextureFactory& cardFactory,
                                         const IUITextureFactory& uiFactory)
    : _cardFactory(cardFactory) {
    for (const auto name : {IUITextureFactory::VREL_BACKING, IUITextureFactory::VREL_FRONT}) {
        const auto picture = uiFactory.getImage(name);
        picture->setX(-picture->width() / 2);
        picture->setTouchable(false);
        addChild(picture);
    }
    // Read while the front picture is still the last child, and the bounds below before the cards
    // exist, so that cards do not widen the sorting area.
    _rackFrontGraphicHeight = children().back()->height();
    _cardSortingBounds = Sprite::localBounds();
    layOutSlots(scaleFactor);

    for (std::size_t slot = 0; slot < SLOTS; ++slot) {
        const auto card = std::make_shared<Card>(cardFactory, CardSize::Large);
        card->addEventListener(CardDragEvent::STARTED_DRAGGING, this, &GamePageRackSection::beginDrag);
        card->addEventListener(CardDragEvent::IN_DRAGGING, this, &GamePageRackSection::reorder);
        card->addEventListener(CardDragEvent::STOPPED_DRAGGING, this, &GamePageRackSection::drop);
        // Index 1 lies just above the backing, which keeps the front picture over every card.
        addChildAt(card, 1);
        _currentCards[slot] = card;
        _cardPositionIndexs[slot] = slot;
        // land looks the card up by its slot, so the card must be stored first.
        land(*card);
    }
}

// Slot centres are measured from the tray's middle. With a tray of 700, cards of 110, seven slots
// and a scale of 1, 770 does not fit: the share is (100 - 5) / 110, rounded to 0.86. Cards are
// then 94.6 wide with gaps of 4.725, the first centre lies at -297.975 and the fourth at 0.
void GamePageRackSection::layOutSlots(double scaleFactor) {
    const double trayWidth = std::trunc(_cardSortingBounds.width);
    const double cardWidth = std::trunc(_cardFactory.largeCardWidth());
    if (SLOTS * cardWidth > trayWidth) {
        const double share = (trayWidth / SLOTS - SQUEEZE_MARGIN * scaleFactor) / cardWidth;
        _cardsOfRackScaleFactor = std::round(share * 100) / 100;
    }
    const double slotWidth = cardWidth * _cardsOfRackScaleFactor;
    const double gap = (trayWidth - SLOTS * slotWidth) / (SLOTS + 1);
    for (std::size_t slot = 0; slot < SLOTS; ++slot) {
        _vrelXPositions[slot] = (slotWidth - trayWidth) / 2 + gap + static_cast<double>(slot) * (gap + slotWidth);
    }
    _cardsPositionY = CARDS_LINE * _cardSortingBounds.height;
}

// Returns SLOTS for a card that is not on this rack. moveSpecificCardBackToRack tests for that;
// centreOf does not, so flyHome and land must be given a card of the rack.
std::size_t GamePageRackSection::slotOf(const Card& card) const {
    const auto place = std::ranges::find(_currentCards, &card, &std::shared_ptr<Card>::get);
    return static_cast<std::size_t>(place - _currentCards.begin());
}

Point GamePageRackSection::centreOf(std::size_t slot) const {
    return {_vrelXPositions[slot], _cardsPositionY};
}

// No list leaves the rack as it is, while an empty list blanks every slot.
void GamePageRackSection::setCardsOnRack(const std::optional<CardList>& cards) {
    if (!cards) {
        return;
    }
    std::size_t slot = 0;
    // Fills the slots in the player's order: with indexes 2, 0, 1 in front, cards A, B, C appear
    // as C, A, B. Indexes beyond the list are skipped, so the cards close up to the left and
    // blanks follow.
    for (const std::size_t index : _cardPositionIndexs) {
        if (index < cards->size()) {
            _currentCards[slot++]->changeCard((*cards)[index], CardSize::Large);
        }
    }
    for (; slot < SLOTS; ++slot) {
        _currentCards[slot]->changeCard(CardVO(), CardSize::Large);
    }
    recallCards(Recall::AtOnce);
}

std::shared_ptr<Card> GamePageRackSection::getCardThatsBeenDropped(const CardVO& card) const {
    const auto found = std::ranges::find_if(_currentCards, [&card](const auto& view) {
        // The name is compared as well as the face, since two cards may look alike.
        return !view->visible() && view->shows(card) && view->name() == card.name;
    });
    return found == _currentCards.end() ? nullptr : *found;
}

void GamePageRackSection::setBlockInteraction(bool block) {
    _blockInteraction = block;
    for (const auto& card : _currentCards) {
        if (block && card->isInDrag()) {
            flyHome(*card);
        }
        card->setDraggable(!block);
    }
}

void GamePageRackSection::recallCards(Recall manner, CardSize startSize) {
    Milliseconds delay{0};
    for (const auto& card : _currentCards) {
        if (manner == Recall::AtOnce) {
            land(*card);
        } else {
            flyHome(*card, delay, startSize);
            // Only a card that really took off delays the next. If just the first and fourth are
            // away, they leave at 0 and 250 milliseconds.
            delay += card->isTweening() ? STAGGER : Milliseconds(0);
        }
    }
}

void GamePageRackSection::moveSpecificCardBackToRack(const std::shared_ptr<Card>& card) {
    if (card != nullptr && slotOf(*card) < SLOTS) {
        flyHome(*card);
    }
}

void GamePageRackSection::flyHome(Card& card, Milliseconds delay, CardSize startSize) {
    const Point home = centreOf(slotOf(card));
    if (card.isBlank() || card.position() == home) {
        land(card);
        return;
    }
    // A card that is already in the air keeps the size that it has reached.
    if (!card.isTweening()) {
        // Decided before makeLarge below, which would hide that the card was small. The large
        // picture then starts at the small card's width: widths of 40 and 100 give a scale of 0.4.
        const bool startsSmall = (startSize == CardSize::Small || !card.isLarge()) && !_panelInteraction;
        card.setScale(startsSmall ? _cardFactory.smallCardWidth() / _cardFactory.largeCardWidth()
                                  : _cardsOfRackScaleFactor);
    }
    forgetJokerName(card);
    card.makeLarge();
    card.abandonDrag();
    // A card in flight cannot be grabbed; land makes it draggable again unless interaction is
    // blocked.
    card.setDraggable(false);
    card.setVisible(true);
    card.killTweens();
    card.tween(ANIMATION_TIME, {.x = home.x,
                                .y = home.y,
                                .scaleX = _cardsOfRackScaleFactor,
                                .scaleY = _cardsOfRackScaleFactor,
                                .delay = delay,
                                .onComplete = [this, &card] { land(card); },
                                .owner = this});
}

void GamePageRackSection::land(Card& card) {
    forgetJokerName(card);
    card.makeLarge();
    card.abandonDrag();
    card.setDraggable(!_blockInteraction);
    card.setVisible(!card.isBlank());
    card.killTweens();
    card.setPosition(centreOf(slotOf(card)));
    card.setScale(_cardsOfRackScaleFactor);
}

void GamePageRackSection::beginDrag(const CardDragEvent& event) {
    Card& card = *event.card;
    card.killTweens();
    card.setScale(1);
    // Outside a panel, the dragged card matches the board's current zoom.
    card.setSize(_boardCurrentlyZoomedIn || _panelInteraction ? CardSize::Large : CardSize::Small);
    // Above the other cards, and still behind the tray's lip.
    setChildIndex(card, SLOTS);
}

void GamePageRackSection::reorder(const CardDragEvent& event) {
    const Card& card = *event.card;
    if (!card.bounds().intersects(_cardSortingBounds)) {
        return;
    }
    std::size_t slot = slotOf(card);
    // Steps one slot at a time while the card's centre has reached the neighbour's. With centres
    // at -100, 0 and 100, a card dragged from the last to -5 passes the middle one and stops
    // there.
    for (; slot > 0 && card.x() <= _vrelXPositions[slot - 1]; --slot) {
        changePlaces(slot, slot - 1);
    }
    for (; slot + 1 < SLOTS && card.x() >= _vrelXPositions[slot + 1]; ++slot) {
        changePlaces(slot, slot + 1);
    }
}

void GamePageRackSection::changePlaces(std::size_t draggedSlot, std::size_t passedSlot) {
    Card& passed = *_currentCards[passedSlot];
    std::swap(_currentCards[draggedSlot], _currentCards[passedSlot]);
    // Swapped together with the views, or the next setCardsOnRack would undo the player's order.
    std::swap(_cardPositionIndexs[draggedSlot], _cardPositionIndexs[passedSlot]);
    // A hidden card is lying on the board. It changes slot silently, since flyHome would make it
    // visible.
    if (passed.visible()) {
        flyHome(passed);
    }
}

void GamePageRackSection::drop(const CardDragEvent& event) {
    // A drag that ends with no finger lifted, as when it is given up, only goes home.
    if (event.touch && event.touch->phase == platform::TouchPhase::Ended) {
        if (!_cardSortingBounds.contains(event.card->position())) {
            // Returning without stopping the event lets listeners after this one deal with a drop
            // outside the tray.
            return;
        }
        // The last step of a drag is reported before it is taken.
        reorder(event);
    }
    // This drop is settled here, so later listeners must not treat it as one on the board.
    event.stopImmediatePropagation();
    flyHome(*event.card);
}

}  // namespace tessaro
