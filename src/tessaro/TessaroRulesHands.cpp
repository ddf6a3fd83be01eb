/*
 * Names the hand that a line makes and works out its points. The number of cards picks the test,
 * and the pips and suits are then compared in the order given, so equal cards must lie side by
 * side to form a group. Multipliers and penalties count newly laid cards only, which are told
 * apart by their slates still being empty. The board passed in must therefore not hold this turn's
 * cards yet.
 */
#include "tessaro/TessaroRules.h"

#include <algorithm>

namespace tessaro::TessaroRules {

namespace {

constexpr PokerHand NO_HAND{HAND_INVALID, 0};
constexpr PokerHand PAIR{HAND_PAIR, VALUE_PAIR};
constexpr PokerHand TWO_PAIRS{HAND_TWO_PAIRS, VALUE_TWO_PAIRS};
constexpr PokerHand THREES{HAND_THREES, VALUE_THREES};
constexpr PokerHand FULL_HOUSE{HAND_FULL_HOUSE, VALUE_FULL_HOUSE};
constexpr PokerHand FOURS{HAND_FOURS, VALUE_FOURS};
constexpr PokerHand FLUSH{HAND_FLUSH, VALUE_FLUSH};
constexpr PokerHand FIVES{HAND_FIVES, VALUE_FIVES};
constexpr PokerHand STRAIGHT{HAND_STRAIGHT, VALUE_STRAIGHT};
constexpr PokerHand STRAIGHT_FLUSH{HAND_STRAIGHT_FLUSH, VALUE_STRAIGHT_FLUSH};
constexpr PokerHand ROYAL_FLUSH{HAND_ROYAL_FLUSH, VALUE_ROYAL_FLUSH};

// Five cards, as `CardVO::evaluatePips` and `evaluateSuits` spell them.
constexpr std::string_view TEN_UP_TO_ACE = "0-1-1-112";
constexpr std::string_view ACE_DOWN_TO_TEN = "0-12111";
constexpr std::string_view RISING_BY_ONE = "0-1-1-1-1";
constexpr std::string_view FALLING_BY_ONE = "01111";
constexpr std::string_view ALL_ALIKE = "00000";

bool haveEqualPips(std::span<const CardVO> cards) {
    return std::ranges::all_of(cards, [&](const CardVO& card) { return card.pips == cards.front().pips; });
}

/// Whether the first `count` cards have equal pips, and so have the rest.
bool formTwoGroups(std::span<const CardVO> cards, std::size_t count) {
    return haveEqualPips(cards.first(count)) && haveEqualPips(cards.subspan(count));
}

PokerHand handOfFour(std::span<const CardVO> cards) {
    // Four equal cards would also pass as two groups, so this test has to come first.
    if (haveEqualPips(cards)) {
        return FOURS;
    }
    // 5, 5, 9, 9 is two pairs, but 5, 9, 5, 9 is no hand.
    return formTwoGroups(cards, 2) ? TWO_PAIRS : NO_HAND;
}

// Two packs and named jokers let one line be several hands at once. The order of these tests settles which it is.
PokerHand handOfFive(std::span<const CardVO> cards) {
    const auto pips = CardVO::evaluatePips(cards);
    const bool isOneSuit = CardVO::evaluateSuits(cards) == ALL_ALIKE;
    if (pips == TEN_UP_TO_ACE || pips == ACE_DOWN_TO_TEN) {
        return isOneSuit ? ROYAL_FLUSH : STRAIGHT;
    }
    // Ace to five is found here, as the ace is low. A run that goes on from king through ace to
    // two matches no pattern.
    if (pips == RISING_BY_ONE || pips == FALLING_BY_ONE) {
        return isOneSuit ? STRAIGHT_FLUSH : STRAIGHT;
    }
    if (pips == ALL_ALIKE) {
        return FIVES;
    }
    // Five equal cards of one suit have already left with 16 points instead of 15. A full house of
    // one suit stops here and earns 15 instead of 12.
    if (isOneSuit) {
        return FLUSH;
    }
    // The split after two finds 5, 5, 9, 9, 9 and the split after three finds 5, 5, 5, 9, 9.
    return formTwoGroups(cards, 2) || formTwoGroups(cards, 3) ? FULL_HOUSE : NO_HAND;
}

/// The multiplier of the slate under a card that was laid this turn; 0 for any other card.
int multiplierUnder(const BoardGrid& board, const CardVO& card) {
    if (!isOnGrid(card.x, card.y)) {
        return 0;
    }
    const SlateVO& slate = board[card.y][card.x];
    return slate.cardInSpace ? 0 : slate.multiplier;
}

}  // namespace

PokerHand evaluateHand(std::span<const CardVO> cards) {
    switch (cards.size()) {
    case 2:
        return haveEqualPips(cards) ? PAIR : NO_HAND;
    case 3:
        return haveEqualPips(cards) ? THREES : NO_HAND;
    case 4:
        return handOfFour(cards);
    case 5:
        return handOfFive(cards);
    default:
        return NO_HAND;
    }
}

int evaluateMultiplier(const BoardGrid& board, std::span<const CardVO> cards) {
    int bonus = 0;
    for (const auto& card : cards) {
        if (const int multiplier = multiplierUnder(board, card); multiplier > 1) {
            // Bonuses add up and do not multiply each other: new cards on a 2 and a 3 give 5.
            bonus += multiplier;
        }
    }
    return std::max(bonus, 1);
}

int evaluateScore(const BoardGrid& board, std::span<const CardVO> cards, int value) {
    int score = value * evaluateMultiplier(board, cards);
    for (const auto& card : cards) {
        if (card.isJoker) {
            // The penalty grows with the joker's own slate, not with the line's sum, and is 0 for
            // a joker from an earlier turn. A new joker on a 3 that pairs with a board card scores
            // 4 * 3 - 20 * 3 = -48, so a valid line can cost points.
            score -= JOKER_PENALTY * multiplierUnder(board, card);
        }
    }
    return score;
}

}  // namespace tessaro::TessaroRules
