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
    const Turn turn{board, deck, bag, rack, score, cardsDealt};

    const Chance reversing = [] { return 0.999; };
};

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

TEST_F(TurnTest, TheBagFallsByTheCardsPlayedAndTheCounterRisesByTheCardsDealt) {
    deck = cards("2C");
    bag = 1;
    MoveVO move{.cardsUsed = cards("7C@5,7 7D@5,9")};

    turn.play(move);

    EXPECT_EQ(bag, 0);
    EXPECT_EQ(cardsDealt, 10);
}

TEST_F(TurnTest, SwappedCardsGoBackIntoTheDeckButJokersAndStrangersDoNot) {
    cardsDealt = 10;

    turn.swapCards(cards("7D * KS 7C"), reversing);

    EXPECT_EQ(textOf(rack), "* 9C 2C 3C");
    EXPECT_EQ(textOf(deck), "7C 7D 4C");
    EXPECT_EQ(bag, 5);
    EXPECT_EQ(cardsDealt, 10);
}

TEST_F(TurnTest, ASwapFromAShortDeckKeepsTheRackFull) {
    deck = cards("2C");

    turn.swapCards(cards("7C 9C 7D"), reversing);

    EXPECT_EQ(textOf(rack), "* 2C 7C 9C");
    EXPECT_EQ(textOf(deck), "7D");
}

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
