/*
 * Runs a player's turn against a small fixed state: playing a checked move, swapping rack cards
 * through the deck, and exchanging jokers with the board. The fixture owns board, deck, bag, rack,
 * score and counters, and the Turn works on those same objects, so a test may reassign a field
 * first and read the outcome from it afterwards. The counters of cards dealt decide when jokers
 * arrive and how many the bag still counts.
 */
#include "tessaro/Turn.h"

#include "support/tessaro/CardText.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using support::card;
using support::cards;
using support::textOf;

class TurnTest : public testing::Test {
protected:
    CardList board = cards("7H@5,8 *9C@6,8 *4D@7,8");
    CardList deck = cards("2C 3C 4C");
    int bag = 5;
    CardList rack = cards("7C * 9C 7D");
    int score = 100;
    int cardsDealt = 9;
    // Past both of the other player's jokers.
    int opponentsCardsDealt = 21;
    // Members are initialised in the order they are declared, so this has to stay below the fields
    // it is built from. It is const, yet its calls change those fields.
    const Turn turn{board, deck, bag, rack, score, cardsDealt, opponentsCardsDealt};

    // A constant chance makes the shuffle repeatable, and this value leaves the shuffled cards in
    // reverse order.
    const Chance reversing = [] { return 0.999; };
};

// The line is worth 14 for four of a kind less 20 for the joker, so the score falls from 100 to
// 94. Nine cards were dealt before: 2C is the tenth, the joker follows without leaving the deck,
// and 3C is the twelfth. The bag of 2 is 4C plus one joker still to come.
TEST_F(TurnTest, APlayIsScoredLaidAndReplaced) {
    CardList laid = cards("7C@5,7 *7S@5,9 7D@5,10");
    MoveVO move = TessaroRules::CheckMoveIsLegal(TessaroRules::boardWith(board), laid);

    turn.play(move);

    EXPECT_EQ(textOf(board), "7H@5,8 *9C@6,8 *4D@7,8 7C@5,7 *7S@5,9 7D@5,10");
    EXPECT_EQ(textOf(rack), "9C 2C * 3C");
    EXPECT_EQ(textOf(deck), "4C");
    EXPECT_EQ(cardsDealt, 12);
    EXPECT_EQ(bag, 2);
    EXPECT_EQ(score, 94);
    EXPECT_EQ(move.handsPlayed, (std::vector<HandVO>{{"4x", -6, 1, cards("7C@5,7 7H@5,8 *7S@5,9 7D@5,10")}}));
}

// Two cards are laid but the deck has one to give, so the counter goes from 9 to 10. The bag drops
// to 0 with the deck, even though jokers are still outstanding.
TEST_F(TurnTest, TheCounterRisesByTheCardsDealtNotByThoseLaid) {
    deck = cards("2C");
    bag = 1;
    MoveVO move{.cardsUsed = cards("7C@5,7 7D@5,9")};

    turn.play(move);

    EXPECT_EQ(bag, 0);
    EXPECT_EQ(cardsDealt, 10);
}

// The bag is the deck plus the outstanding jokers of both players, or 0 once the deck is empty. A
// player's jokers come when the counter stands at 10 and at 20, so deck 5 with 15 dealt and 21 for
// the opponent gives 5 + 1 = 6. The play then takes two deck cards, leaving 3 + 1 = 4.
TEST_F(TurnTest, TheBagHoldsWhatCanStillBeDrawnAndNoSwapOutgrowsIt) {
    // The deck is the front of "2C 3C 4C 5C 6C"; the play lays two of the rack's three cards.
    const struct {
        int deckSize, cardsDealt, opponentsCardsDealt;
        int bagBefore, bagAfterPlay, dealtByPlay;
    } cases[] = {
        {0, 21, 21, 0, 0, 0},
        {1, 21, 21, 1, 0, 1},
        {2, 21, 21, 2, 0, 2},
        {5, 21, 21, 5, 3, 2},
        {0, 15, 21, 0, 0, 0},
        {1, 15, 21, 2, 0, 1},
        {2, 15, 21, 3, 0, 2},
        {5, 15, 21, 6, 4, 2},
        {0, 0, 21, 0, 0, 0},
        {1, 0, 21, 3, 0, 1},
        {2, 0, 21, 4, 0, 2},
        {5, 0, 21, 7, 5, 2},
        // A joker that is next comes without touching the deck.
        {1, 10, 21, 3, 2, 1},
        {1, 20, 21, 2, 1, 1},
        // The other player's jokers count while the deck lasts.
        {2, 21, 0, 4, 0, 2},
        {5, 21, 0, 7, 5, 2},
    };
    const CardList fullDeck = cards("2C 3C 4C 5C 6C");
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "deck " << row.deckSize << ", dealt " << row.cardsDealt << " and "
                                        << row.opponentsCardsDealt);
        const auto setUp = [&] {
            deck.assign(fullDeck.begin(), fullDeck.begin() + row.deckSize);
            rack = cards("7C 7D 9C");
            cardsDealt = row.cardsDealt;
            opponentsCardsDealt = row.opponentsCardsDealt;
            bag = bagCount(deck, cardsDealt, opponentsCardsDealt);
        };
        setUp();
        EXPECT_EQ(bag, row.bagBefore);
        MoveVO move{.cardsUsed = cards("7C@5,7 7D@5,9")};
        turn.play(move);
        EXPECT_EQ(bag, row.bagAfterPlay);
        EXPECT_EQ(std::ssize(rack), 1 + row.dealtByPlay);

        setUp();
        // The limit for a swap is the bag and not the deck. A refused swap must leave everything
        // as it was, because the next one starts from the same rack.
        if (row.bagBefore < 3) {
            EXPECT_FALSE(turn.swapCards(cards("7C 7D 9C"), reversing));
        }
        EXPECT_EQ(turn.swapCards(cards("9C"), reversing), row.deckSize > 0);
        EXPECT_EQ(bag, row.bagBefore);
        EXPECT_EQ(std::ssize(deck), row.deckSize);
        EXPECT_EQ(textOf(rack), row.deckSize > 0 ? "7C 7D 2C" : "7C 7D 9C");
    }
}

// The counter stands where a play would deal a joker next, but a swap draws from the deck and
// leaves the counter alone. KS is not in the rack and the joker stays there, so two cards change:
// 2C and 3C come in, and 4C 7D 7C is shuffled into 7C 7D 4C.
TEST_F(TurnTest, SwappedCardsGoBackIntoTheDeckButJokersAndStrangersDoNot) {
    cardsDealt = 10;

    ASSERT_TRUE(turn.swapCards(cards("7D * KS 7C"), reversing));

    EXPECT_EQ(textOf(rack), "* 9C 2C 3C");
    EXPECT_EQ(textOf(deck), "7C 7D 4C");
    EXPECT_EQ(bag, 5);
    EXPECT_EQ(cardsDealt, 10);
}

// The deck's single card is drawn first, then the returned cards fill the remaining places, so 7C
// and 9C come straight back and 7D stays behind.
TEST_F(TurnTest, ASwapFromAShortDeckKeepsTheRackFull) {
    deck = cards("2C");

    bag = 3;
    ASSERT_TRUE(turn.swapCards(cards("7C 9C 7D"), reversing));

    EXPECT_EQ(textOf(rack), "* 2C 7C 9C");
    EXPECT_EQ(textOf(deck), "7D");
}

// The rack's 9C replaces the joker at 6,8 and moves to the end of the board list. The joker
// returns to the rack without the face it stood for, and the exchange costs 20 points.
TEST_F(TurnTest, AJokerIsTakenBackForTheCardItStandsFor) {
    EXPECT_EQ(turn.swapJoker(6, 8), card("9C@6,8"));

    EXPECT_EQ(textOf(board), "7H@5,8 *4D@7,8 9C@6,8");
    EXPECT_EQ(textOf(rack), "7C * 7D *");
    EXPECT_EQ(rack.back().pips, CardVO::JOKER);
    EXPECT_EQ(score, 80);
}

TEST_F(TurnTest, AJokerTakesThePlaceOfAPlainCard) {
    EXPECT_EQ(turn.swapJokerForCardOnBoard(5, 8), card("*7H@5,8"));

    EXPECT_EQ(textOf(board), "*9C@6,8 *4D@7,8 *7H@5,8");
    EXPECT_EQ(textOf(rack), "7C 9C 7D 7H");
    EXPECT_EQ(score, 80);
}

// In turn: a plain card, a joker whose 4D the rack lacks, no cell, a cell that already holds a
// joker, and an empty cell. The last try fails because the rack has no joker to give.
TEST_F(TurnTest, AJokerSwapThatCellOrRackDoesNotAllowChangesNothing) {
    EXPECT_FALSE(turn.swapJoker(5, 8));
    EXPECT_FALSE(turn.swapJoker(7, 8));
    EXPECT_FALSE(turn.swapJoker(-1, -1));
    EXPECT_FALSE(turn.swapJokerForCardOnBoard(6, 8));
    EXPECT_FALSE(turn.swapJokerForCardOnBoard(5, 9));
    EXPECT_EQ(textOf(rack), "7C * 9C 7D");

    rack = cards("7H");
    EXPECT_FALSE(turn.swapJokerForCardOnBoard(5, 8));
    EXPECT_EQ(textOf(board), "7H@5,8 *9C@6,8 *4D@7,8");
    EXPECT_EQ(score, 100);
}

}  // namespace
}  // namespace tessaro
