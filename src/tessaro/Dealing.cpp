/*
 * Builds and shuffles the deck and deals from its front. The opening deal serves the board, the
 * first rack and the second rack in turn from one deck, so their order decides who gets which
 * cards. Jokers are never in the deck: dealing makes one when the receiver's counter stands at a
 * trigger, and the bag count adds those still to come. All randomness comes from the caller's
 * source.
 */
#include "tessaro/Dealing.h"

#include "tessaro/TessaroRules.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <algorithm>
#include <utility>

namespace tessaro {

namespace {

constexpr int NUMBER_OF_PACKS = 2;

// A player who has been dealt this many replacement cards is dealt a joker next.
constexpr int JOKER_TRIGGER_ONE = 10;
constexpr int JOKER_TRIGGER_TWO = 20;

CardVO takeCard(CardList& cards, std::ptrdiff_t index) {
    CardVO card = std::move(cards[index]);
    cards.erase(cards.begin() + index);
    return card;
}

// A counter that stands on a trigger still has that joker ahead of it: 10 gives 2, 11 gives 1 and
// 21 gives 0.
int jokersDue(int cardsDealt) {
    return (cardsDealt <= JOKER_TRIGGER_ONE ? 1 : 0) + (cardsDealt <= JOKER_TRIGGER_TWO ? 1 : 0);
}

}  // namespace

OpeningDeal dealOpening(const Chance& chance) {
    OpeningDeal deal;
    deal.deck = buildNewDeck(chance);
    deal.cardsOnBoard = buildStartingCards(deal.deck);
    deal.firstRack = shiftFromDeck(deal.deck, TessaroGameConstants::MAXIMUM_NUMBER_OF_CARDS_IN_RACK);
    deal.secondRack = shiftFromDeck(deal.deck, TessaroGameConstants::MAXIMUM_NUMBER_OF_CARDS_IN_RACK);
    // With both counters at 0, two jokers are due to each player, so the bag is four larger than
    // the deck.
    deal.cardsLeftInBag = bagCount(deal.deck, 0, 0);
    deal.firstPlayerStarts = chance() > 0.5;
    return deal;
}

CardList buildNewDeck(const Chance& chance) {
    CardList deck;
    for (int pips = CardVO::ACE; pips <= CardVO::KING; ++pips) {
        for (const int suit : CardVO::SUITES) {
            deck.insert(deck.end(), NUMBER_OF_PACKS, CardVO(suit, pips));
        }
    }
    shuffleCards(deck, chance);
    return deck;
}

void shuffleCards(CardList& cards, const Chance& chance) {
    CardList shuffled;
    shuffled.reserve(cards.size());
    while (!cards.empty()) {
        // The draw must stay below 1, or the index would equal the size and point past the last
        // card.
        shuffled.push_back(takeCard(cards, static_cast<std::ptrdiff_t>(chance() * static_cast<double>(cards.size()))));
    }
    cards = std::move(shuffled);
}

CardList buildStartingCards(CardList& deck) {
    CardList cards = shiftFromDeck(deck, TessaroRules::NUMBER_OF_START_CARDS);
    TessaroRules::moveToStartRow(cards);
    return cards;
}

CardList shiftFromDeck(CardList& deck, int count, int cardsDealt) {
    // Fixed before the loop, so a joker fills a place without using up the deck. With 3 cards
    // left, a count of 3 and a counter of 9, the deal is card, joker, card, and one card remains.
    const int dealSize = std::min(count, static_cast<int>(deck.size()));
    CardList cards;
    for (int index = 0; index < dealSize; ++index) {
        const bool isJokerDue = cardsDealt == JOKER_TRIGGER_ONE || cardsDealt == JOKER_TRIGGER_TWO;
        cards.push_back(isJokerDue ? blankJoker() : takeCard(deck, 0));
        // An uncounted deal must keep its -1, or a long one would climb to 10 and bring a joker.
        if (cardsDealt != UNCOUNTED_DEAL) {
            ++cardsDealt;
        }
    }
    return cards;
}

int bagCount(const CardList& deck, int firstCardsDealt, int secondCardsDealt) {
    if (deck.empty()) {
        return 0;
    }
    return static_cast<int>(deck.size()) + jokersDue(firstCardsDealt) + jokersDue(secondCardsDealt);
}

CardVO blankJoker() {
    CardVO joker;
    joker.isJoker = true;
    return joker;
}

}  // namespace tessaro
