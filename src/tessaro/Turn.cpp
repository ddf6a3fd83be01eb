/*
 * Carries out plays, card swaps and joker exchanges on the caller's own records, which a `Turn`
 * holds by reference, so its const methods still change them. `play` takes the score and lines as
 * they stand in the move, so the check must have filled them first. Both joker exchanges share one
 * helper and differ only in the kind of card lifted.
 */
#include "tessaro/Turn.h"

#include "tessaro/RackRules.h"
#include "tessaro/TessaroRules.h"

#include <algorithm>
#include <utility>

namespace tessaro {

namespace {

void append(CardList& list, const CardList& cards) {
    list.insert(list.end(), cards.begin(), cards.end());
}

enum class Kind { Plain, Joker };

/// Exchanges the card on a cell, if it is of the kind to be `taken`, for the rack's counterpart of the other kind.
std::optional<CardVO> exchangeOnBoard(const Turn& turn, int x, int y, Kind taken) {
    const bool takesJoker = taken == Kind::Joker;
    const auto lying = std::ranges::find_if(
        turn.cardsOnBoard, [&](const CardVO& card) { return card.isAt(x, y) && card.isJoker == takesJoker; });
    if (lying == turn.cardsOnBoard.end()) {
        return std::nullopt;
    }
    const CardVO face(lying->suit, lying->pips);
    CardVO given = face.at(x, y);
    given.isJoker = !takesJoker;
    if (!takeFromRack(turn.rack, given)) {
        return std::nullopt;
    }
    // A lifted joker goes back blank, free to stand for another card.
    turn.rack.push_back(takesJoker ? CardVO(CardVO::NO_SUIT, CardVO::JOKER) : face);
    // Erasing comes before the push, which could reallocate the list and leave `lying` dangling.
    turn.cardsOnBoard.erase(lying);
    turn.cardsOnBoard.push_back(given);
    turn.score -= TessaroRules::JOKER_PENALTY;
    return given;
}

}  // namespace

std::vector<HandVO> handsOf(const std::vector<RackVO>& lines) {
    std::vector<HandVO> hands;
    hands.reserve(lines.size());
    for (const auto& line : lines) {
        hands.push_back({line.RackHandFormed, line.RackScore, line.RackMultiplier, line.rackContents});
    }
    return hands;
}

void Turn::play(MoveVO& move) const {
    move.handsPlayed = handsOf(move.racksCreated);
    score += move.score;

    const CardList& laid = orEmpty(move.cardsUsed);
    append(cardsOnBoard, laid);
    // Runs before the deal, so that a fresh card cannot be taken in place of a laid one.
    for (const auto& card : laid) {
        takeFromRack(rack, card);
    }

    const int laidCount = static_cast<int>(laid.size());
    const CardList dealt = shiftFromDeck(deck, laidCount, cardsDealt);
    append(rack, dealt);
    // Adds what was dealt, not what was asked for, and before `bagCount` reads it.
    cardsDealt += static_cast<int>(dealt.size());
    cardsLeftInBag = bagCount(deck, cardsDealt, opponentsCardsDealt);
}

bool Turn::swapCards(std::span<const CardVO> cards, const Chance& chance) const {
    if (std::ssize(cards) > cardsLeftInBag) {
        return false;
    }
    int returnedCount = 0;
    for (const auto& card : cards) {
        // Only cards really given up are counted: three named with one joker among them draw two
        // at most.
        if (auto returned = card.isJoker ? std::nullopt : takeFromRack(rack, card)) {
            deck.push_back(std::move(*returned));
            ++returnedCount;
        }
    }
    // Drawn before the shuffle, while the returned cards are still last in the deck.
    append(rack, shiftFromDeck(deck, returnedCount));
    shuffleCards(deck, chance);
    return true;
}

std::optional<CardVO> Turn::swapJoker(int x, int y) const {
    return exchangeOnBoard(*this, x, y, Kind::Joker);
}

std::optional<CardVO> Turn::swapJokerForCardOnBoard(int x, int y) const {
    return exchangeOnBoard(*this, x, y, Kind::Plain);
}

}  // namespace tessaro
