/*
 * Drives pass-and-play games through the connection service and checks the events, the game record
 * and the stored list after each move. The fixture creates a game and then overwrites its cards
 * and turn in place, so tests start from a position whose legal moves are known. Moves go in
 * through processTurnFromUser(); results come back in `updates`, in `failures` and as changes to
 * the very GameVO that the fixture refers to.
 */
#include "PassAndPlayDevice.h"
#include "app/events/GameListEvent.h"
#include "support/tessaro/CardText.h"
#include "support/tessaro/ShortDecks.h"
#include "tessaro/Dealing.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using support::cards;
using support::contentOf;
using support::textOf;

/// A game with known cards, in which it is Ann's turn.
class PassAndPlay : public testing::Test, protected support::PassAndPlayDevice {
protected:
    void SetUp() override {
        game.isMyTurn = true;
        // Ann holds the 9C that the joker on the board shows and a joker of her own, and both
        // racks have a seven to lay beside 7H.
        game.cardsOnBoard = cards("7H@5,8 *9C@6,8");
        game.playersRack = cards("7C 9C 9D *");
        game.opponentRack = cards("7D 2S");
        // Creating the game has already sent JOIN_GAME, which the tests must not count.
        updates.clear();
    }

    // The name sent is Ann's even when Bob is to move; the service has to correct it.
    void send(std::string_view type, std::string_view used = "") {
        service().processTurnFromUser({.moveType = std::string(type), .userName = "Ann", .cardsUsed = cards(used)});
    }

    // Sends the MoveVO that the rules check returns for these cards on the current board, not a
    // bare list of cards as send() does.
    void play(std::string_view text) {
        CardList laid = cards(text);
        MoveVO move = TessaroRules::CheckMoveIsLegal(TessaroRules::boardWith(game.cardsOnBoard), laid);
        move.userName = "Ann";
        service().processTurnFromUser(move);
    }

    const MoveVO& lastMove() { return updates.back().moveVO.value(); }

    // The finished game has left the store, but `record` still owns it, so `game` stays readable.
    // The turn stays with the one who ended the game, so this fits endings by Ann's move.
    void expectEndedBy(std::string_view moveType) {
        EXPECT_EQ(lastMove().moveType, moveType);
        EXPECT_EQ(game.gameState, TessaroGameConstants::GAMESTATE_OVER);
        EXPECT_TRUE(game.hasSeenEndOfGame);
        EXPECT_TRUE(game.isMyTurn);
        EXPECT_EQ(games().findGame(game.gameID), nullptr);
    }

    // Must be declared before `game`, which is bound to the GameVO inside it.
    const std::shared_ptr<PassAndPlayGameVO> record = createGame();
    GameVO& game = *record->gameVO;
};

TEST_F(PassAndPlay, DealsStoresAndOpensANewGameUnderAnIdOfItsOwn) {
    const auto second = createGame();

    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0].type(), GameUpdateEvent::JOIN_GAME);
    EXPECT_EQ(updates[0].gameVO, second->gameVO);
    EXPECT_FALSE(updates[0].moveVO);
    EXPECT_EQ(game.gameID, "passAndPlay_1700000000000");

    // From here on the values come from the data folder, not from the objects in memory.
    restart();
    ASSERT_EQ(games().games().size(), 2);
    const GameVO& stored = *games().games()[1]->gameVO;
    EXPECT_EQ(stored.gameID, "passAndPlay_1700000000001");
    EXPECT_EQ(stored.gameState, "GamePLAY");
    EXPECT_EQ(stored.gameMode, "passAndPlayMode");
    EXPECT_EQ(stored.playerName, "Ann");
    EXPECT_EQ(stored.opponentName, "Bob");
    EXPECT_EQ(stored.cardsLeftInBag, 87);
    EXPECT_EQ(stored.playerNumberOfPassesUntilAutoResign, 3);
    EXPECT_EQ(stored.timeRemainingThisTurn, 0);
}

TEST_F(PassAndPlay, LeavesTheFirstPlayerUnnamedIfTheyGaveNoName) {
    service().createGame(TessaroGameConstants::PASS_AND_PLAY_GAME, 0, "Bob");

    EXPECT_FALSE(updates.back().gameVO->playerName);
}

TEST_F(PassAndPlay, ListsAndDismissesStoredGames) {
    const auto second = createGame();
    GameList listed;
    bus.addEventListener(GameListEvent::RECEIVED_GAME_LIST, &bus,
                         [&](const GameListEvent& event) { listed = *event.gameList; });

    service().requestFullGameList();
    EXPECT_EQ(listed, (GameList{record->gameVO, second->gameVO}));

    service().dismissGame({.gameID = game.gameID});
    service().requestFullGameList();
    EXPECT_EQ(listed, GameList{second->gameVO});
}

TEST_F(PassAndPlay, FailsWhatItCannotDoAndChangesNothing) {
    const auto before = contentOf(*record);

    service().createGame(TessaroGameConstants::RANKED_GAME, 5);
    service().joinGame("an online game");
    send(MoveVO::SWAP_JOKER);
    // Neither request names a joker as it lies: 7H is an ordinary card, and the joker at 6,8 shows
    // 9C, not the 9D that Ann holds.
    send(MoveVO::SWAP_JOKER, "*7H@5,8");
    send(MoveVO::SWAP_JOKER, "*9D@6,8");
    send(MoveVO::SWAP_JOKER_FOR_CARD_ON_BOARD, "*@6,8");
    send(MoveVO::SKIP);
    EXPECT_EQ(failures, 6);

    service().leaveGame("");
    send(MoveVO::PASS);
    EXPECT_EQ(failures, 7);

    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(games().games().size(), 1);
    EXPECT_EQ(contentOf(*record), before);
}

TEST_F(PassAndPlay, SignsTheSecondPlayersMovesWithTheirName) {
    play("7C@5,7");
    EXPECT_EQ(lastMove().userName, "Ann");
    // 7C and 7H already lie at 5,7 and 5,8, so Bob's 7D completes three sevens.
    play("7D@5,9");
    EXPECT_EQ(lastMove().userName, "Bob");
    EXPECT_EQ(lastMove().handsPlayed.at(0).type, TessaroRules::HAND_THREES);

    for (const auto type : {MoveVO::PASS, MoveVO::SWAP_CARDS}) {
        send(MoveVO::PASS);
        send(type, "2S");
        EXPECT_EQ(lastMove().userName, "Bob") << type;
    }
}

TEST_F(PassAndPlay, ReportsAJokerSwapWithTheCardAsItNowLies) {
    send(MoveVO::SWAP_JOKER, "*9C@6,8");
    EXPECT_EQ(textOf(*lastMove().cardsUsed), "9C@6,8");

    // A joker swap uses up the turn, so Bob has to pass before Ann can lay her joker over 7H,
    // whose face it then shows.
    send(MoveVO::PASS);
    send(MoveVO::SWAP_JOKER_FOR_CARD_ON_BOARD, "*@5,8");
    EXPECT_EQ(textOf(*lastMove().cardsUsed), "*7H@5,8");
}

TEST_F(PassAndPlay, CountsOnlyPassesInARowAndWarnsWhoeverMovesNext) {
    const std::function<void()> otherMoves[] = {
        [this] { play("7C@5,7"); },
        [this] { send(MoveVO::SWAP_CARDS, "9D"); },
        [this] { send(MoveVO::SWAP_JOKER, "*9C@6,8"); },
    };
    // Bob's rack changes with each swap, so his card is looked up at the moment he moves.
    const auto bobSwaps = [this] { send(MoveVO::SWAP_CARDS, textOf(game.opponentRack->front())); };

    for (const auto& otherMove : otherMoves) {
        // The field holds the count of whoever moves next. After Ann's pass it is Bob's, still 3
        // as he never passes; after his swap it is hers, 2 and then 1.
        for (const int passesLeft : {2, 1}) {
            send(MoveVO::PASS);
            EXPECT_EQ(game.playerNumberOfPassesUntilAutoResign, 3);
            bobSwaps();
            EXPECT_EQ(game.playerNumberOfPassesUntilAutoResign, passesLeft);
        }
        otherMove();
        bobSwaps();
        EXPECT_EQ(game.playerNumberOfPassesUntilAutoResign, 3);
    }
    EXPECT_EQ(game.gameState, TessaroGameConstants::GAMESTATE_PLAYING);
}

struct ThirdPass {
    std::string_view deck;
    int cardsLeftInBag;
    std::string_view reportedAs;
};

class PassAndPlayThirdPass : public PassAndPlay, public testing::WithParamInterface<ThirdPass> {};

TEST_P(PassAndPlayThirdPass, IsAForfeitOnlyWhileThereAreCardsToDraw) {
    record->deck = cards(GetParam().deck);
    game.cardsLeftInBag = GetParam().cardsLeftInBag;

    // Passes are counted per player: Ann makes the first, third and fifth, so the fifth turn is
    // her third pass while Bob has made two.
    for (int turn = 0; turn < 5; ++turn) {
        send(MoveVO::PASS);
    }

    expectEndedBy(GetParam().reportedAs);
}

// Only the first row has both a card in the deck and a bag count above 0, so only there does the
// third pass end the game as a resignation.
INSTANTIATE_TEST_SUITE_P(DeckAndBag, PassAndPlayThirdPass,
                         testing::Values(ThirdPass{"2C", 1, MoveVO::RESIGN}, ThirdPass{"2C", 0, MoveVO::PASS},
                                         ThirdPass{"", 1, MoveVO::PASS}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(PassAndPlay, TheBagCountsWhatCanStillBeDrawnAndDecidesSwapsAndForfeits) {
    // Ann plays from a short deck, Bob swaps a card and both pass until the game ends.
    for (const auto& shortDeck : support::SHORT_DECKS) {
        const auto& [deckSize, cardsDealt, bagAfterPlay] = shortDeck;
        SCOPED_TRACE(testing::Message() << "deck " << deckSize << ", dealt " << cardsDealt);
        // These hide the fixture's members of the same names, so each short deck gets a fresh
        // game.
        const auto record = createGame();
        GameVO& game = *record->gameVO;
        game.isMyTurn = true;
        game.cardsOnBoard = cards("7H@5,8");
        game.playersRack = cards("7C 9C");
        game.opponentRack = cards("7D 2S");
        record->deck = shortDeck.deck();
        record->cardsDealtToPlayer = cardsDealt;
        record->cardsDealtToPlayerOpponent = 21;
        game.cardsLeftInBag = bagCount(record->deck, cardsDealt, 21);
        failures = 0;

        play("7C@5,7");
        EXPECT_EQ(game.cardsLeftInBag, bagAfterPlay);

        send(MoveVO::SWAP_CARDS, "2S");
        // With an empty bag the swap is refused and it stays Bob's turn; otherwise he gets 3C for
        // 2S and Ann is next.
        EXPECT_EQ(failures, bagAfterPlay == 0 ? 1 : 0);
        EXPECT_EQ(textOf(*game.opponentRack), bagAfterPlay == 0 ? "7D 2S" : "7D 3C");
        EXPECT_EQ(game.isMyTurn, bagAfterPlay != 0);

        // Whoever starts here makes the first, third and fifth pass, so the game ends on the fifth
        // in both cases.
        for (int pass = 0; pass < 5; ++pass) {
            EXPECT_EQ(game.gameState, TessaroGameConstants::GAMESTATE_PLAYING);
            EXPECT_EQ(game.cardsLeftInBag, bagAfterPlay);
            send(MoveVO::PASS);
        }
        EXPECT_EQ(game.gameState, TessaroGameConstants::GAMESTATE_OVER);
        EXPECT_EQ(lastMove().moveType, bagAfterPlay == 0 ? MoveVO::PASS : MoveVO::RESIGN);
        EXPECT_EQ(games().findGame(game.gameID), nullptr);
    }
}

TEST_F(PassAndPlay, EndsWithTheLastCardOfARack) {
    record->deck.clear();
    game.playersRack = cards("7C");

    play("7C@5,7");

    EXPECT_EQ(updates.size(), 1);
    EXPECT_EQ(game.playersScore, 4);
    expectEndedBy(MoveVO::PLAY);
}

TEST_F(PassAndPlay, AListenerMayStartTheNextGameWhileItHearsOfTheEnd) {
    // The listener runs inside the RESIGN call. Its pass must fail because the old game is already
    // closed, and the game it creates must still be the open one when that call returns.
    auto rematch = bus.subscribe(GameUpdateEvent::TURN_TAKEN, [this] {
        send(MoveVO::PASS);
        createGame();
    });
    send(MoveVO::RESIGN);
    // Otherwise the pass below would set off the listener again and start yet another game.
    rematch.cancel();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(record->lastMove->moveType, MoveVO::RESIGN);

    send(MoveVO::PASS);
    ASSERT_EQ(games().games().size(), 1);
    EXPECT_TRUE(games().games()[0]->lastMove);
}

TEST_F(PassAndPlay, AFinishedGameThatWasStillStoredGoesWhenItIsLeft) {
    // Set by hand, so the game is over and yet still stored, a state that the endings above do not
    // leave behind.
    game.gameState = TessaroGameConstants::GAMESTATE_OVER;

    service().leaveGame(game.gameID);

    EXPECT_TRUE(games().games().empty());
}

}  // namespace
}  // namespace tessaro
