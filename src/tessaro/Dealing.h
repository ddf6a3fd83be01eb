#pragma once

#include "tessaro/vo/gamevo/CardVO.h"

#include <functional>

/// The deck, and how cards are dealt from it. The front of a deck is dealt next.
namespace tessaro {

/// The caller's source of uniform random numbers in [0, 1).
using Chance = std::function<double()>;

/// The dealt-card counter of a deal that never brings a joker.
inline constexpr int UNCOUNTED_DEAL = -1;

/// The table before the first move.
struct OpeningDeal {
    CardList deck;
    CardList cardsOnBoard;
    CardList firstRack;
    CardList secondRack;

    /// The deck, and the jokers that are still to come.
    int cardsLeftInBag = 0;
    bool firstPlayerStarts = false;
};

[[nodiscard]] OpeningDeal dealOpening(const Chance& chance);

/// Two shuffled packs, without jokers.
[[nodiscard]] CardList buildNewDeck(const Chance& chance);

void shuffleCards(CardList& cards, const Chance& chance);

/// Deals the start cards onto their cells of the centre row.
[[nodiscard]] CardList buildStartingCards(CardList& deck);

/// Deals `count` cards, or as many as the deck holds. `cardsDealt` is how many replacement cards the receiver has had
/// so far: their 11th and 21st are blank jokers, which do not come out of the deck.
[[nodiscard]] CardList shiftFromDeck(CardList& deck, int count, int cardsDealt = UNCOUNTED_DEAL);

/// What can still be drawn: the deck, and while it lasts the jokers that either player is still due, for an empty deck
/// deals nothing, not even a joker. Each player is given by the count of replacement cards dealt so far.
[[nodiscard]] int bagCount(const CardList& deck, int firstCardsDealt, int secondCardsDealt);

/// A joker as it is dealt, without suit or pips.
[[nodiscard]] CardVO blankJoker();

}  // namespace tessaro
