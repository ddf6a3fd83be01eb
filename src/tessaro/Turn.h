#pragma once

#include "tessaro/Dealing.h"
#include "tessaro/vo/gamevo/MoveVO.h"

#include <optional>
#include <span>

namespace tessaro {

/// The hands of a move, as they are shown after it, from the lines of its check.
[[nodiscard]] std::vector<HandVO> handsOf(const std::vector<RackVO>& lines);

/// What each kind of move does to the table and to the player who makes it. It refers to the caller's own records, so
/// that pass-and-play and the server keep games as they like and still play them alike.
struct Turn {
    /// Applies a play that the move check has accepted and the rack holds: scores it, lays its cards, deals their
    /// replacements and counts the bag again. Fills the move's `handsPlayed` from its lines.
    void play(MoveVO& move) const;

    /// Puts those of `cards` that the rack holds, jokers aside, under the deck, deals as many and shuffles the deck.
    /// False, with nothing changed, if the bag counts fewer cards than are named. A deck shorter than the swap, while
    /// jokers are still due, hands some of the named cards back.
    [[nodiscard]] bool swapCards(std::span<const CardVO> cards, const Chance& chance) const;

    /// Takes the joker on a cell in exchange for the rack's card that it stands for. Returns the card as it now lies;
    /// none, with nothing changed, if the cell holds no joker or the rack lacks the card.
    [[nodiscard]] std::optional<CardVO> swapJoker(int x, int y) const;

    /// Takes the plain card on a cell in exchange for a joker, which then stands for it. Returns the joker as it now
    /// lies; none, with nothing changed, if the cell holds no plain card or the rack no joker.
    [[nodiscard]] std::optional<CardVO> swapJokerForCardOnBoard(int x, int y) const;

    CardList& cardsOnBoard;
    CardList& deck;
    /// What can still be drawn, as `bagCount` has it.
    int& cardsLeftInBag;

    CardList& rack;
    int& score;

    /// How many replacement cards the mover has been dealt after plays.
    int& cardsDealt;
    /// The same of the other player, whose jokers to come are in the bag too.
    const int& opponentsCardsDealt;
};

}  // namespace tessaro
