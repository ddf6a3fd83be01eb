/*
 * Puts a hand-made position before the Referee and checks which moves it accepts, when the game
 * ends and what recordResult() then books for a player. Tests bend the fixture's game first, then
 * play through move() and lengthOf(), and read the outcome from the same game object. The position
 * matters in detail: Anna moves first and holds a joker, Bert holds none, and the deck starts with
 * 3C.
 */
#include "server/games/Referee.h"

#include "server/games/Settlement.h"
#include "support/tessaro/CardText.h"
#include "support/tessaro/ShortDecks.h"

#include <gtest/gtest.h>

namespace tessaro::server {
namespace {

using support::cards;
using support::textOf;

/// Positions that a dealt game takes too long to reach.
struct RefereeTest : testing::Test {
    // Plays for whoever's turn it is and returns whether the move was accepted. The referee is
    // made anew for each move, so whatever lasts between moves lies in `game`.
    bool move(std::string_view type, std::string_view cardsUsed = "") {
        return Referee(game, chance)
            .apply(game.mover == anna.id ? anna : bert, {.moveType = std::string(type), .cardsUsed = cards(cardsUsed)});
    }

    /// Plays "p" as a pass and "s" as a swap of the mover's first card. Returns how many moves the game lasted.
    std::size_t lengthOf(std::string_view moves) {
        std::size_t count = 0;
        for (; count < moves.size() && game.state == Game::State::Playing; ++count) {
            // The text is taken before the move changes the rack, and for passes too, so the
            // mover's rack must not be empty.
            const std::string first = textOf(game.seatOf(game.mover).rack.front());
            EXPECT_TRUE(moves[count] == 'p' ? move(MoveVO::PASS) : move(MoveVO::SWAP_CARDS, first));
        }
        return count;
    }

    // A fixed chance makes the outcome of each run repeatable.
    Chance chance = [] { return 0.5; };
    Account anna{.id = 1, .name = "anna"};
    Account bert{.id = 2, .name = "bert"};
    Game game{
        .mode = Mode::Ranked,
        .state = Game::State::Playing,
        .seats = {Seat{.account = 1, .rack = cards("7C 9H *")}, Seat{.account = 2, .rack = cards("KD 2S")}},
        .deck = cards("3C 4C 5C"),
        .cardsOnBoard = cards("7H@5,8 *9H@6,8"),
        .cardsLeftInBag = 3,
        .mover = 1,
    };
};

// Passes are counted for each player apart. Anna has the odd moves: she passes on 1 and 3, swaps
// on 5, which breaks her row, and passes on 7, 9 and 11. The game thus ends on move 11 of the 12
// given.
TEST_F(RefereeTest, OnlyThreePassesInARowForfeit) {
    EXPECT_EQ(lengthOf("pspsss"
                       "pspsps"),
              11U);
    EXPECT_EQ(game.lastMove->moveType, MoveVO::RESIGN);
    EXPECT_EQ(game.lastMove->userName, "anna");
    EXPECT_EQ(finalTotalOf(game, anna.id), std::nullopt);
}

TEST_F(RefereeTest, WithAnEmptyBagNobodyForfeitsAndTwoPassesEachEndTheGame) {
    game.deck.clear();
    game.cardsLeftInBag = 0;
    // Anna's next pass is her third in a row, which would forfeit with cards in the bag. Here the
    // game lasts until Bert has passed twice as well, on move 4.
    game.host().passesInARow = 2;
    EXPECT_FALSE(move(MoveVO::SWAP_CARDS, "7C"));
    EXPECT_EQ(lengthOf("pppppp"), 4U);
    EXPECT_EQ(game.lastMove->moveType, MoveVO::PASS);
}

TEST_F(RefereeTest, TheBagCountsWhatCanStillBeDrawnAndDecidesSwapsAndForfeits) {
    // Anna plays from a short deck, Bert swaps a card and both pass until the game ends.
    const Game start = game;
    for (const auto& shortDeck : support::SHORT_DECKS) {
        const auto& [deckSize, cardsDealt, bagAfterPlay] = shortDeck;
        SCOPED_TRACE(testing::Message() << "deck " << deckSize << ", dealt " << cardsDealt);
        game = start;
        game.deck = shortDeck.deck();
        game.host().cardsDealt = cardsDealt;
        game.guest().cardsDealt = 21;
        game.cardsLeftInBag = bagCount(game.deck, cardsDealt, 21);

        ASSERT_TRUE(move(MoveVO::PLAY, "7C@5,7"));
        EXPECT_EQ(game.cardsLeftInBag, bagAfterPlay);
        EXPECT_EQ(move(MoveVO::SWAP_CARDS, "2S"), bagAfterPlay != 0);
        EXPECT_EQ(textOf(game.guest().rack), bagAfterPlay == 0 ? "KD 2S" : "KD 3C");
        EXPECT_EQ(game.cardsLeftInBag, bagAfterPlay);

        // With an empty bag Bert's swap was refused and he is still to move, so two passes each
        // make 4. Otherwise Anna is to move, and her third pass is move 5.
        EXPECT_EQ(lengthOf("pppppp"), bagAfterPlay == 0 ? 4U : 5U);
        EXPECT_EQ(game.lastMove->moveType, bagAfterPlay == 0 ? MoveVO::PASS : MoveVO::RESIGN);
    }
}

TEST_F(RefereeTest, TheLastCardEndsTheGameAndStillHandsTheTurnOver) {
    game.deck.clear();
    game.host().rack = cards("*");
    EXPECT_FALSE(move(MoveVO::PLAY, "*@5,7")) << "the joker is not named";
    ASSERT_TRUE(move(MoveVO::PLAY, "*7S@5,7"));
    EXPECT_EQ(game.state, Game::State::Over);
    EXPECT_EQ(game.mover, bert.id);
    EXPECT_EQ(game.lastMove->jokersUsed, 1);
}

TEST_F(RefereeTest, AJokerSwapReportsTheCardAsItNowLies) {
    EXPECT_FALSE(move(MoveVO::SWAP_CARDS, "*"));
    ASSERT_TRUE(move(MoveVO::SWAP_JOKER, "*@6,8"));
    EXPECT_EQ(textOf(*game.lastMove->cardsUsed), "9H@6,8");
    EXPECT_FALSE(move(MoveVO::SWAP_JOKER_FOR_CARD_ON_BOARD, "*@5,8")) << "bert has no joker";
    // Bert passes only to give the turn back to Anna, who now holds the joker she took from the
    // board.
    ASSERT_TRUE(move(MoveVO::PASS));
    ASSERT_TRUE(move(MoveVO::SWAP_JOKER_FOR_CARD_ON_BOARD, "*@5,8"));
    EXPECT_EQ(textOf(*game.lastMove->cardsUsed), "*7H@5,8");
    EXPECT_EQ(game.host().score, -40);
}

TEST_F(RefereeTest, TheRacksCountInTheResultAndADrawReturnsTheStake) {
    // Anna's rack takes 36 from her score and Bert's 12 from his 100, so 124 is the draw: 88 each.
    // Experience follows Anna's total and stops at 0, as for 30 - 36.
    const struct {
        int score, coins, experience, drawn;
    } cases[] = {{125, 8, 89, 0}, {124, 5, 88, 1}, {123, 0, 87, 0}, {30, 0, 0, 0}};
    game.lastMove = MoveVO{.moveType = std::string(MoveVO::PASS)};
    game.guest().score = 100;
    for (const auto& [score, coins, experience, drawn] : cases) {
        Account player = anna;
        game.host().score = score;
        recordResult(player, game, Day());
        EXPECT_EQ(player.coins, coins) << score;
        EXPECT_EQ(player.statistics.experience, experience) << score;
        EXPECT_EQ(player.statistics.tallyOf(Mode::Ranked).drawn, drawn) << score;
    }
}

}  // namespace
}  // namespace tessaro::server
