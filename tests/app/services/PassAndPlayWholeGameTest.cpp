/*
 * Plays seeded random games from the deal to the end and compares the service with a separate
 * account of scores and cards. Each round chooses a move from the current record, sometimes
 * restarts the device, makes the move and then counts the cards. Choices and service share the one
 * generator in the device, so the seed fixes the whole game, and an added or dropped random call
 * changes what follows it.
 */
#include "PassAndPlayDevice.h"
#include "support/tessaro/CardText.h"
#include "support/tessaro/FindPlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace tessaro {
namespace {

MoveVO moveOf(std::string_view type, CardList cards = {}) {
    return {.moveType = std::string(type), .cardsUsed = std::move(cards)};
}

// Picks the first joker on the board whose face the rack holds, and names it in the move just as
// it lies, with face and place.
std::optional<MoveVO> findJokerSwap(const CardList& board, const CardList& rack) {
    for (const auto& lying : board) {
        if (lying.isJoker && std::ranges::any_of(rack, [&](const CardVO& held) { return held.hasFaceOf(lying); })) {
            return moveOf(MoveVO::SWAP_JOKER, {lying});
        }
    }
    return std::nullopt;
}

/// Two players who make random legal moves through the game service, and keep their own account of the game.
class Players {
public:
    explicit Players(std::uint64_t seed) : _device(seed), _record(_device.createGame()) {}

    /// Plays until the game is over, and resigns if it has had `moveLimit` moves.
    void playGame(int moveLimit, std::set<std::string>& typesMade) {
        for (int number = 0; game().gameState == TessaroGameConstants::GAMESTATE_PLAYING; ++number) {
            const MoveVO move = number < moveLimit ? chooseMove() : moveOf(MoveVO::RESIGN);
            SCOPED_TRACE("move " + std::to_string(number) + ", " + move.moveType);
            typesMade.insert(move.moveType);
            // The move was chosen before the restart, so it must still be legal after it.
            if (oneIn(6)) {
                ASSERT_NO_FATAL_FAILURE(restart());
            }
            make(move);
            expectEveryCardAccountedFor();
            // A failed ASSERT in make() returns only from make(), so the loop has to stop itself.
            ASSERT_FALSE(testing::Test::HasFailure());
        }
        EXPECT_FALSE(exists(_device.storeFile()));
    }

private:
    GameVO& game() { return *_record->gameVO; }
    bool oneIn(std::size_t count) { return _device.random.below(count) == 0; }

    // Makes a joker swap whenever there is one and leaves the other kinds to chance. Without a
    // play, an empty bag leaves only the pass, since cards cannot be swapped then.
    MoveVO chooseMove() {
        const CardList& board = game().cardsOnBoard;
        const CardList& rack = *(game().isMyTurn ? game().playersRack : game().opponentRack);
        if (auto swap = findJokerSwap(board, rack)) {
            return *swap;
        }
        const CardVO& target = board[_device.random.below(board.size())];
        if (!target.isJoker && std::ranges::any_of(rack, &CardVO::isJoker) && oneIn(2)) {
            return moveOf(MoveVO::SWAP_JOKER_FOR_CARD_ON_BOARD, {support::card("*").at(target.x, target.y)});
        }
        if (auto play = oneIn(8) ? std::nullopt : support::findPlay(board, rack)) {
            return *play;
        }
        if (game().cardsLeftInBag == 0 || oneIn(4)) {
            return moveOf(MoveVO::PASS);
        }
        CardList unwanted;
        // `unwanted` grows during the copying, which caps the swap at what the bag holds: with 2
        // left, the first two ordinary cards go.
        std::ranges::copy_if(rack, std::back_inserter(unwanted), [&](const CardVO& card) {
            return !card.isJoker && std::ssize(unwanted) < game().cardsLeftInBag;
        });
        return moveOf(MoveVO::SWAP_CARDS, unwanted);
    }

    void restart() {
        const auto before = support::contentOf(*_record);
        const std::string gameID = game().gameID;
        _device.restart();
        _device.service().joinGame(gameID);

        // The restart gives a new object, and without this the later checks would look at the old
        // one.
        _record = _device.games().findGame(gameID);
        ASSERT_NE(_record, nullptr);
        ASSERT_EQ(support::contentOf(*_record), before);
        // Joining sends the last move again; before the first move both sides are empty.
        EXPECT_EQ(_device.updates.back().moveVO, _record->lastMove);
    }

    void make(const MoveVO& move) {
        const bool isFirstPlayer = game().isMyTurn;
        const bool isJokerSwap =
            move.moveType == MoveVO::SWAP_JOKER || move.moveType == MoveVO::SWAP_JOKER_FOR_CARD_ON_BOARD;
        _device.updates.clear();

        _device.service().processTurnFromUser(move);

        ASSERT_EQ(_device.updates.size(), 1);
        int& score = isFirstPlayer ? _firstScore : _secondScore;
        score -= isJokerSwap ? TessaroRules::JOKER_PENALTY : 0;
        for (const auto& hand : _device.updates[0].moveVO->handsPlayed) {
            score += hand.score;
        }
        EXPECT_EQ(game().playersScore, _firstScore);
        EXPECT_EQ(game().opponentScore, _secondScore);
        // The turn stays with the mover exactly when the move has ended the game.
        EXPECT_EQ(game().isMyTurn == isFirstPlayer, game().gameState == TessaroGameConstants::GAMESTATE_OVER);
    }

    void expectEveryCardAccountedFor() {
        std::map<std::string, int> copies;
        for (const CardList* place :
             {&game().cardsOnBoard, &*game().playersRack, &*game().opponentRack, &_record->deck}) {
            for (const auto& card : *place) {
                // A joker counts as a joker, whatever face it shows on the board.
                ++copies[card.isJoker ? "*" : support::facesOf({&card, 1})];
            }
        }
        // 10 cards dealt bring no joker, 11 bring one and 21 bring two.
        const auto jokersAfter = [](int cardsDealt) { return (cardsDealt > 10 ? 1 : 0) + (cardsDealt > 20 ? 1 : 0); };
        EXPECT_EQ(copies["*"],
                  jokersAfter(_record->cardsDealtToPlayer) + jokersAfter(_record->cardsDealtToPlayerOpponent));
        copies.erase("*");
        EXPECT_EQ(copies.size(), 52);
        EXPECT_THAT(copies, testing::Each(testing::Pair(testing::_, 2)));

        // Joker swaps do not change the number of cards on the board, so what exceeds the start
        // cards was played: 10 played leave 77 in the bag, 90 leave 0.
        const int cardsPlayed = static_cast<int>(game().cardsOnBoard.size()) - TessaroRules::NUMBER_OF_START_CARDS;
        EXPECT_EQ(game().cardsLeftInBag, std::max(87 - cardsPlayed, 0));
    }

    support::PassAndPlayDevice _device;
    std::shared_ptr<PassAndPlayGameVO> _record;
    int _firstScore = 0;
    int _secondScore = 0;
};

TEST(PassAndPlayWholeGame, LosesNoCardAndNoPointWhateverTheMovesAndRestarts) {
    std::set<std::string> typesMade;
    // The short limit is there for a chosen RESIGN; a forfeit by a third pass enters typesMade as
    // a PASS.
    for (const auto& [seed, moveLimit] : {std::pair{1, 300}, {2, 300}, {3, 300}, {4, 20}}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Players(seed).playGame(moveLimit, typesMade);
    }
    EXPECT_THAT(typesMade,
                testing::UnorderedElementsAre(MoveVO::PLAY, MoveVO::PASS, MoveVO::SWAP_CARDS, MoveVO::SWAP_JOKER,
                                              MoveVO::SWAP_JOKER_FOR_CARD_ON_BOARD, MoveVO::RESIGN));
}

}  // namespace
}  // namespace tessaro
