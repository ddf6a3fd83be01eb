/*
 * Throws random touches, keys and updates at a whole game page and checks, whenever it has
 * settled, that both boards show the cards of the game. Storm opens a game and hands
 * takeRandomSteps two callbacks: act, which makes one random move, and a check that runs at rest.
 * The choices in Storm are drawn from one seeded generator, so a draw added or removed shifts the
 * choices after it. When the page reports that the player went back, act builds a new page on the
 * same game, and a finished game is in time replaced by a new one.
 */
#include "app/views/game/Card.h"
#include "app/views/game/GamePage.h"
#include "app/views/game/GamePageRackSection.h"
#include "platform/runtime/Random.h"
#include "support/app/GamePageFixture.h"
#include "support/common/RandomSteps.h"
#include "support/tessaro/CardText.h"
#include "support/tessaro/FindPlay.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using platform::Point;

// Seven cards side by side in row 8, from column 5 to column 11; sendUpdate relies on that row
// holding a card.
constexpr auto START_ROW = "2C@5,8 3D@6,8 4H@7,8 5S@8,8 9C@9,8 10D@10,8 KH@11,8";

/// A player who does anything at all, and a game that goes on regardless.
class Storm : public support::GamePageFixture {
public:
    explicit Storm(std::uint64_t seed) : _chance(seed) {}

    void run(int steps) {
        openGame();
        support::takeRandomSteps(
            _chance, steps, 3, [this] { act(); },
            [this](int step) {
                // Flights and slides have to end before the boards can be compared.
                settle();
                checkAtRest(step);
            });
    }

private:
    void openGame() {
        // One game in three is pass-and-play, which is opened without chat.
        const bool isPassAndPlay = _chance.below(3) == 0;
        GameVO opened{
            .gameID = "game1",
            .gameState = std::string(TessaroGameConstants::GAMESTATE_PLAYING),
            .gameMode = std::string(isPassAndPlay ? TessaroGameConstants::PASS_AND_PLAY_GAME
                                                  : TessaroGameConstants::FRIENDLY_GAME),
            .chatAllowed = !isPassAndPlay,
            .cardsOnBoard = support::cards(START_ROW),
            .cardsLeftInBag = 60,
            .isMyTurn = true,
            .playersRack = randomRack(),
            .playerNumberOfPassesUntilAutoResign = 3,
            .opponentName = "Anna",
            .opponentRack = randomRack(),
        };
        open(opened);
        // A "backPage" left over from before would make the next act reopen the page.
        events.clear();
    }

    CardList randomRack() {
        CardList rack;
        for (int count = 0; count < 7; ++count) {
            // One card in ten is a joker; the others take a suit from 0 to 3 and pips from 1 to
            // 13. Nothing compares them with the board or the other rack, so the same card may
            // turn up twice.
            rack.push_back(_chance.below(10) == 0
                               ? support::card("*")
                               : CardVO(static_cast<int>(_chance.below(4)), static_cast<int>(1 + _chance.below(13))));
        }
        return rack;
    }

    Point anywhere() { return {_chance.real() * stageWidth(), _chance.real() * stageHeight()}; }

    Point somewhereOnTheBoard() {
        return cellCentre(static_cast<int>(_chance.below(17)), static_cast<int>(_chance.below(17)));
    }

    Point aRackCard() {
        // The page must exist and its rack must hold a card, as the draw is used directly as an
        // index.
        const auto& cards = page->rack().currentCards();
        return centreOf(*cards[_chance.below(cards.size())]);
    }

    void act() {
        switch (_chance.below(9)) {
        case 0:
            tap(anywhere());
            break;
        case 1:
            // The drag lasts between 16 and 192 ms, in steps of 16.
            drag(aRackCard(), _chance.below(2) == 0 ? somewhereOnTheBoard() : anywhere(),
                 platform::Milliseconds(16 * (1 + _chance.below(12))));
            break;
        case 2:
            drag(somewhereOnTheBoard(), anywhere());
            break;
        case 3:
            doubleTap(somewhereOnTheBoard());
            break;
        case 4:
            // A drag that an update or the back key interrupts.
            press(aRackCard());
            moveTo(anywhere());
            if (_chance.below(2) == 0) {
                sendUpdate();
            } else {
                pressKey(support::Key::Escape);
            }
            // The finger moves on and lifts after the interruption, so the page also gets the tail
            // of a touch whose drag may be over.
            moveTo(anywhere());
            release();
            break;
        case 5:
            sendUpdate();
            break;
        case 6:
            for (const auto* name :
                 {"playButton", "recallCardsButton", "swapCardsButton", "handsGuideButton", "expandButton",
                  "passButton", "resignButton", "helpButton", "Okay", "Cancel", "headerBackButton"}) {
                // Each name has one chance in six, and it is looked up at that moment, because an
                // earlier tap in the same loop may have opened or closed a panel.
                if (_chance.below(6) == 0 && find(name)) {
                    tap(centreOf(*find(name)));
                }
            }
            break;
        case 7:
            // Up to 1199 ms pass, so the next act can fall in the middle of an animation.
            advance(platform::Milliseconds(_chance.below(1200)));
            break;
        default:
            pressKey(support::Key::Escape);
            break;
        }
        // Back leads away: the next visit builds a new page on the same game.
        if (std::ranges::find(events, "backPage") != events.end()) {
            // Cleared first, or the same event would be found again after the next act and the
            // page reopened once more.
            events.clear();
            reopen(page->lastMove());
        }
        // The chance of one in four lets a finished game take some more input before a new one
        // starts.
        if (game->gameState == TessaroGameConstants::GAMESTATE_OVER && _chance.below(4) == 0) {
            openGame();
        }
    }

    void sendUpdate() {
        GameVO reported{
            .gameID = _chance.below(10) == 0 ? "another" : "game1",
            .gameState = std::string(_chance.below(20) == 0 ? TessaroGameConstants::GAMESTATE_OVER
                                                            : TessaroGameConstants::GAMESTATE_PLAYING),
            .cardsLeftInBag = static_cast<int>(_chance.below(60)),
            .isMyTurn = _chance.below(2) == 0,
            .playersRack = randomRack(),
            .playerNumberOfPassesUntilAutoResign = static_cast<int>(_chance.below(4)),
            .opponentRack = randomRack(),
            .hasSeenEndOfGame = _chance.below(2) == 0,
        };
        // The pass stands for draws 3 and 4, and also for draw 0 when findPlay comes back with
        // nothing.
        std::optional<MoveVO> move = MoveVO{.moveType = "pass", .userName = "Anna"};
        switch (_chance.below(5)) {
        case 0:
            // The play is sought on the present grid with a fresh rack, and its cards go into both
            // the move and the report, so that the two agree.
            if (auto play = support::findPlay(*grid, randomRack())) {
                move = play;
                move->userName = _chance.below(2) == 0 ? "Anna" : "Ada";
                reported.cardsOnBoard = *play->cardsUsed;
            }
            break;
        case 1: {
            // A joker takes the place of a card of the board.
            const auto& row = (*grid)[8];
            // The first filled cell from the left is taken. With the opening row alone that is
            // column 5, so the joker goes to 5,8 in the move and in the report.
            const auto lying =
                std::ranges::find_if(row, [](const SlateVO& slate) { return slate.cardInSpace.has_value(); });
            const int column = static_cast<int>(lying - row.begin());
            CardVO joker = support::card("*").at(column, 8);
            move = MoveVO{.moveType = "swapJokerForTileOnBoard", .userName = "Anna", .cardsUsed = CardList{joker}};
            reported.cardsOnBoard = {joker};
            break;
        }
        case 2:
            move = std::nullopt;
            break;
        default:
            break;
        }
        // A report for another game goes to the page directly instead of through update, and the
        // boards must still match this game's cards afterwards.
        if (reported.gameID != "game1") {
            page->updateBoardOnTurnTaken(std::make_shared<GameVO>(reported), move);
        } else {
            update(reported, move);
        }
    }

    void checkAtRest(int step) {
        // The boards are not compared while there is no page, while the joker question is open or
        // while the last move still has to be placed.
        if (!page || page->activity() == GamePage::Activity::JokerSwapQuestion || page->lastMoveAwaitsPlacing()) {
            return;
        }
        const std::string cards = cardsOfTheGame();
        // A failed ASSERT leaves this function but not the run, so later steps may add failures of
        // their own; the first step reported is the one to look at.
        ASSERT_EQ(cardsOn(page->smallBoard()), cards) << "step " << step;
        ASSERT_EQ(cardsOn(page->largeBoard()), cards) << "step " << step;
        for (const auto& card : page->rack().currentCards()) {
            ASSERT_FALSE(card->isInDrag()) << "step " << step;
        }
    }

    platform::Random _chance;
};

TEST(GamePageStorm, RandomTouchesKeysAndUpdatesLeaveTheGameAsItIs) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        // The trace adds the seed to each failure message; together with the step number it tells
        // which run to repeat.
        SCOPED_TRACE("seed " + std::to_string(seed));
        Storm(seed).run(400);
    }
}

}  // namespace
}  // namespace tessaro
