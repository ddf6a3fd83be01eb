#pragma once

#include "support/tessaro/CardText.h"

#include <array>
#include <string_view>

namespace support {

/// The deck of a game that is about to run out of cards, before the front `deckSize` of them are all that is left.
inline constexpr std::string_view SHORT_DECK = "2C 3C 4C 5C 6C";

/// A play of one card from such a deck. The mover has been dealt `cardsDealt` replacement cards: 21 is past both
/// jokers, 15 leaves one due and 0 both. The other player is past both jokers. A swap after the play, if there is a
/// bag to swap with, deals 3C.
struct ShortDeck {
    int deckSize, cardsDealt, bagAfterPlay;

    [[nodiscard]] tessaro::CardList deck() const {
        tessaro::CardList front = cards(SHORT_DECK);
        front.resize(static_cast<std::size_t>(deckSize));
        return front;
    }
};

inline constexpr std::array SHORT_DECKS{
    ShortDeck{0, 21, 0}, ShortDeck{1, 21, 0}, ShortDeck{2, 21, 1}, ShortDeck{5, 21, 4},
    ShortDeck{0, 15, 0}, ShortDeck{1, 15, 0}, ShortDeck{2, 15, 2}, ShortDeck{5, 15, 5},
    ShortDeck{0, 0, 0},  ShortDeck{1, 0, 0},  ShortDeck{2, 0, 3},  ShortDeck{5, 0, 6},
};

}  // namespace support
