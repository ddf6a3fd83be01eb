#pragma once

#include <memory>

namespace tessaro {

class Card;

/// A card's view, and the board cell on which it lies.
struct DroppedCardVO {
    std::shared_ptr<Card> card;
    int x = 0;
    int y = 0;
};

}  // namespace tessaro
