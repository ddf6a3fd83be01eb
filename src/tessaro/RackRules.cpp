/*
 * Finds, removes and prices the cards of a rack, with one matching rule behind both the taking and
 * the checking.
 */
#include "tessaro/RackRules.h"

#include "tessaro/TessaroRules.h"

#include <algorithm>
#include <utility>

namespace tessaro {

namespace {

constexpr int ACE_DEDUCTION = 11;
constexpr int COURT_CARD_DEDUCTION = 10;

// The clamp brings every court card down to 10. An ace, a seven and a joker left over cost 11 + 7
// + 20, so the rack adds -38.
int deductionFor(const CardVO& card) {
    if (card.isJoker) {
        return TessaroRules::JOKER_PENALTY;
    }
    return card.pips == CardVO::ACE ? ACE_DEDUCTION : std::clamp(card.pips, 0, COURT_CARD_DEDUCTION);
}

}  // namespace

std::optional<CardVO> takeFromRack(CardList& rack, const CardVO& card) {
    const auto match = std::ranges::find_if(rack, [&card](const CardVO& held) {
        return held.isJoker == card.isJoker && (card.isJoker || held.hasFaceOf(card));
    });
    if (match == rack.end()) {
        return std::nullopt;
    }
    // Moved out first, because erasing invalidates the iterator.
    CardVO taken = std::move(*match);
    rack.erase(match);
    return taken;
}

bool rackHolds(const CardList& rack, std::span<const CardVO> cards) {
    // Matches are used up on a copy, so two equal cards need two in the rack and the caller's rack
    // stays whole.
    CardList rest = rack;
    return std::ranges::all_of(cards, [&rest](const CardVO& card) { return takeFromRack(rest, card).has_value(); });
}

int rackDeduction(std::span<const CardVO> rack) {
    int deduction = 0;
    for (const auto& card : rack) {
        deduction -= deductionFor(card);
    }
    return deduction;
}

}  // namespace tessaro
