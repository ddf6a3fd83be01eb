/*
 * Plays pass-and-play games through taps and drags, and compares what the page shows with the game
 * model after the moves. The helpers build on each other: a move is found by rules code, its cards
 * are dragged from rack to board, a joker is named in its panel, and the play button ends the
 * turn. The next player then takes over through an Okay. One test carries a game through restarts,
 * swaps and a forfeit; the other sends the app to the background in mid-turn.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/JoinOrLeaveRoomEvent.h"
#include "app/factories/IUITextureFactory.h"
#include "app/models/IConnectionStateModel.h"
#include "app/models/ICurrentGameModel.h"
#include "app/services/IPassAndPlayGamesService.h"
#include "app/views/DisconnectionPanel.h"
#include "app/views/game/Card.h"
#include "app/views/game/EndOfGamePanel.h"
#include "app/views/game/GamePage.h"
#include "app/views/game/GamePageRackSection.h"
#include "app/views/game/SwapCardsPanel.h"
#include "support/app/AppFixture.h"
#include "support/app/GamePageFixture.h"
#include "support/tessaro/CardText.h"
#include "support/tessaro/FindPlay.h"

#include <gmock/gmock.h>

#include <ranges>
#include <set>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using platform::Point;

// Indexed by the numeric suit of a card in nameJoker, so the order here has to match the suit
// values.
constexpr std::array SUIT_BUTTONS{IUITextureFactory::CLUB_CARD, IUITextureFactory::DIAMOND_CARD,
                                  IUITextureFactory::HEART_CARD, IUITextureFactory::SPADE_CARD};

/// Two players who share the device and play a whole game with their fingers alone.
struct PassAndPlayOnScreen : testing::Test, support::AppFixture {
    PassAndPlayOnScreen() {
        startLoggedIn();
        send(CreateGameEvent(CreateGameEvent::CREATE_GAME, TessaroGameConstants::PASS_AND_PLAY_GAME, 0, "Bob", "Ann"));
        settle();
    }

    GameVO& game() const { return *get<ICurrentGameModel>().coreInformation(); }
    const BoardGrid& grid() const { return *get<ICurrentGameModel>().boardStatus(); }
    GamePage& page() const {
        const auto shown = find<GamePage>();
        if (!shown) {
            throw std::runtime_error("no game page");
        }
        return *shown;
    }
    // The racks belong to fixed players, not to whoever moves: while isMyTurn is false, the
    // mover's cards are in opponentRack. An absent rack counts as empty.
    const CardList& moverRack() const { return orEmpty(game().isMyTurn ? game().playersRack : game().opponentRack); }
    const CardList& waitingRack() const { return orEmpty(game().isMyTurn ? game().opponentRack : game().playersRack); }

    CardList boardCards() const {
        CardList lying;
        for (const auto& row : grid()) {
            for (const auto& slate : row) {
                if (slate.cardInSpace) {
                    lying.push_back(*slate.cardInSpace);
                }
            }
        }
        return lying;
    }

    // Half a slate is added to reach the middle, so column 8, row 0 lies 8.5 slates across and 0.5
    // down. The result holds only for the board shown now, and must be worked out again after a
    // zoom.
    Point cellCentre(int column, int row) const {
        const Board& board = page().boardShown();
        return board.contentContainer().localToGlobal(
            {board.slateWidth() * (column + 0.5), board.slateHeight() * (row + 0.5)});
    }

    // A joker is matched by being a joker, whatever face is asked for, because it has none until
    // it is named. Other cards must show the very face. Hidden views are passed over, since they
    // cannot be dragged.
    std::shared_ptr<Card> rackCard(const CardVO& face) const {
        for (const auto& view : page().rack().currentCards()) {
            const bool blankJoker = face.isJoker && view->isJoker();
            if (view->visible() && (blankJoker || (!view->isJoker() && view->shows(face)))) {
                return view;
            }
        }
        throw std::runtime_error("no rack card " + support::textOf(face));
    }

    /// Cards land on the small board, where every cell shows; a drop there zooms in.
    void zoomOut() {
        if (!page().isZoomedIn()) {
            return;
        }
        for (int row = 0; row < TessaroRules::BOARD_SLATES_IN_Y; ++row) {
            // A card laid this turn rules out its own row and the one above: one in row 5 excludes
            // rows 4 and 5.
            const bool free = std::ranges::none_of(
                page().currentlyLaidCards(), [&](const CardVO& laid) { return laid.y == row || laid.y == row + 1; });
            const Point point = cellCentre(8, row);
            // While zoomed in, parts of the board can lie outside the visible stretch, so the tap
            // is kept to a band of the stage.
            if (free && point.y > 100 && point.y < 600) {
                doubleTap(point);
                settle();
                return;
            }
        }
        throw std::runtime_error("no room for a double tap");
    }

    void dropOnCell(const CardVO& face, int column, int row) {
        // Has to come before the centres are taken, as zooming moves the cells.
        zoomOut();
        drag(centreOf(*rackCard(face)), cellCentre(column, row));
        settle();
    }

    void nameJoker(const CardVO& face) {
        const platform::Rectangle start = find("scrobber")->boundsIn(stage);
        // The travel is split into 13 equal steps, one for each pips value, and the knob is
        // dropped in the middle of a step. A knob 30 wide gives 325 / 13 = 25, so pips 1 lands
        // 12.5 and pips 13 lands 312.5 from the knob's left edge.
        const double step = (340 - start.width / 2) / 13;
        const Point knob = centreOf(*find("scrobber"));
        drag(knob, {start.x + (face.pips - 0.5) * step, knob.y});
        settle();
        tap(SUIT_BUTTONS.at(static_cast<std::size_t>(face.suit)));
        tap("Okay");
        settle();
    }

    void layCard(const CardVO& card) {
        dropOnCell(card, card.x, card.y);
        // Dropping a joker brings up the naming panel, which must be answered before another card
        // can be laid.
        if (card.isJoker) {
            nameJoker(card);
        }
    }

    void lay(const MoveVO& move) {
        for (const CardVO& card : *move.cardsUsed) {
            layCard(card);
        }
        // Checked before the button is tapped, so that an illegal move reports the game's own
        // message. The move's cardsUsed must be set.
        EXPECT_TRUE(page().currentMove().MoveWasLegal) << page().currentMove().message;
        tap("playButton");
        settle();
    }

    void answerOkay() {
        tap("Okay");
        settle();
    }

    /// Takes the device: the Okay of the last move's panel shows the mover's rack.
    void handOver() {
        answerOkay();
        // The count includes empty places, so it stays at SLOTS even when the mover holds fewer
        // cards.
        EXPECT_EQ(page().rack().currentCards().size(), GamePageRackSection::SLOTS);
        expectTheBoardsShowTheGame();
    }

    void expectTheBoardsShowTheGame() {
        // The model's grid lacks the cards laid in the current turn, so they are added before
        // either board is compared.
        const std::string cards = support::GamePageFixture::cardsOfTheGame(grid(), page().currentlyLaidCards());
        EXPECT_EQ(support::GamePageFixture::cardsOn(page().smallBoard()), cards);
        EXPECT_EQ(support::GamePageFixture::cardsOn(page().largeBoard()), cards);
    }

    // Looks for a lying card with the same pips as a plain card of the waiting player, and tries a
    // joker under that name on its four sides. With a seven at 5,8 and another seven in the
    // waiting rack, the cells 5,9, 5,7, 6,8 and 4,8 are tried in turn. The first legal one is
    // returned, or nothing.
    std::optional<MoveVO> jokerPlay() const {
        // Named as a card that the other player holds, which can then be swapped for it.
        for (const CardVO& lying : boardCards()) {
            for (const CardVO& wanted : waitingRack()) {
                if (wanted.isJoker || wanted.pips != lying.pips) {
                    continue;
                }
                for (const auto& [dx, dy] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
                    CardVO joker = wanted.at(lying.x + dx, lying.y + dy);
                    joker.isJoker = true;
                    CardList laid{joker};
                    // Neighbours of a card at the edge can fall off the grid, and are dropped
                    // before the rules are asked.
                    if (TessaroRules::isOnGrid(joker.x, joker.y)) {
                        const MoveVO check = TessaroRules::CheckMoveIsLegal(grid(), laid, true);
                        if (check.MoveWasLegal) {
                            return MoveVO{.moveType = "play", .cardsUsed = CardList{joker}};
                        }
                    }
                }
            }
        }
        return std::nullopt;
    }

    void swapCards(int count) {
        tap("swapCardsButton");
        settle();
        int given = 0;
        // Walks a copy, so a change to the rack during the drags cannot upset the loop. Jokers are
        // kept back for the joker steps, so fewer than count cards may be given.
        for (const CardVO& card : CardList(moverRack())) {
            if (!card.isJoker && given < count) {
                drag(centreOf(*rackCard(card)), {320, 400});
                settle();
                ++given;
            }
        }
        answerOkay();
    }

    // The warning starts with a space because it is joined directly to the question.
    void pass(std::string_view warning = " Passing three turns in a row will forfeit the game.") {
        tap("expandButton");
        settle();
        tap("passButton");
        settle();
        EXPECT_TRUE(shows(std::string("Do you want to pass?") + std::string(warning)));
        answerOkay();
    }

    void restart() {
        // Copied before the restart, because game() refers into the app that startLoggedIn
        // replaces.
        const std::string gameID = game().gameID;
        startLoggedIn();
        send(JoinOrLeaveRoomEvent(JoinOrLeaveRoomEvent::PRE_JOIN_ROOM, gameID));
        settle();
    }

    // Names of the special steps already played. It belongs to the test and not to the app, so it
    // outlives the restart.
    std::set<std::string> done;
};

TEST_F(PassAndPlayOnScreen, AWholeGameIsPlayedByTouch) {
    EXPECT_TRUE(showsPart("It's about to be"));
    handOver();
    // Ends as soon as the five special steps are done; 80 turns is the limit if the cards never
    // allow them.
    for (int turn = 0; turn < 80 && done.size() < 5; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn) + ", done " + std::to_string(done.size()));
        // Rack and board are copied, so they stay usable when the restart below replaces the
        // models; the same game is rejoined, so they still describe it.
        const CardList rack = moverRack();
        const bool holdsJoker = std::ranges::any_of(rack, &CardVO::isJoker);
        const CardList lying = boardCards();
        const auto namedJoker = std::ranges::find_if(lying, [&](const CardVO& card) {
            return card.isJoker &&
                   std::ranges::any_of(rack, [&](const CardVO& held) { return !held.isJoker && held.hasFaceOf(card); });
        });
        if (!done.contains("restart") && turn == 3) {
            restart();
            done.insert("restart");
            handOver();
        }
        // The order of the branches sets what is tried first: joker steps when the cards allow
        // them, then one swap of cards, then an ordinary play. Swapping again or passing is left
        // for a turn without a play.
        if (done.contains("named") && !done.contains("swapJoker") && namedJoker != lying.end()) {
            // The copy is made plain because rackCard would otherwise look for a joker instead of
            // the matching card in the rack.
            CardVO plain = *namedJoker;
            plain.isJoker = false;
            dropOnCell(plain, namedJoker->x, namedJoker->y);
            EXPECT_TRUE(shows("Do you wish to swap your card for this joker?"));
            answerOkay();
            done.insert("swapJoker");
        } else if (holdsJoker && !done.contains("named") && jokerPlay()) {
            lay(*jokerPlay());
            done.insert("named");
        } else if (holdsJoker && done.contains("named") && !done.contains("swapJokerForTileOnBoard")) {
            const auto plain = std::ranges::find_if(lying, [](const CardVO& card) { return !card.isJoker; });
            dropOnCell(support::card("*"), plain->x, plain->y);
            EXPECT_TRUE(showsPart("Do you wish to swap your joker for an "));
            answerOkay();
            done.insert("swapJokerForTileOnBoard");
        } else if (!done.contains("swapCards") && game().cardsLeftInBag >= 5) {
            swapCards(5);
            done.insert("swapCards");
        } else if (const auto play = support::findPlay(grid(), rack)) {
            lay(*play);
        } else if (game().cardsLeftInBag >= 5) {
            swapCards(5);
        } else {
            pass();
        }
        ASSERT_EQ(game().gameState, TessaroGameConstants::GAMESTATE_PLAYING);
        // Each branch has to end the turn and leave an Okay to tap, or this handover fails.
        handOver();
    }
    EXPECT_THAT(done, testing::IsSupersetOf({"restart", "named", "swapJoker", "swapJokerForTileOnBoard", "swapCards"}));

    // Three passes in a row forfeit the game.
    for (int passes = 0; passes < 6 && game().gameState == TessaroGameConstants::GAMESTATE_PLAYING; ++passes) {
        // The players take turns, so passes 0 to 3 give each of them two. Pass 4 is a player's
        // third in a row, and gets the stronger warning.
        pass(passes < 4 ? " Passing three turns in a row will forfeit the game."
                        : " If you pass this turn you will forfeit the game.");
        // Once the game is over nobody takes the device, so no rack is awaited.
        if (game().gameState == TessaroGameConstants::GAMESTATE_PLAYING) {
            handOver();
        }
    }
    EXPECT_EQ(game().gameState, TessaroGameConstants::GAMESTATE_OVER);
    EXPECT_NE(find<EndOfGamePanel>(), nullptr);
    EXPECT_TRUE(showsPart("Ann"));
    expectTheBoardsShowTheGame();
}

TEST_F(PassAndPlayOnScreen, AReturnToTheForegroundOfflineLeavesTheGameInMidTurn) {
    for (const bool wasOnline : {false, true}) {
        SCOPED_TRACE(wasOnline ? "after a lost link" : "offline from the start");
        if (wasOnline) {
            startLoggedIn();
            server().loseLink();
            settle();
            tap(TessaroCopyConstants::BUTTON_TEXT_OKAY);
        } else {
            startOffline();
        }
        send(CreateGameEvent(CreateGameEvent::CREATE_GAME, TessaroGameConstants::PASS_AND_PLAY_GAME, 0, "Bob", "Ann"));
        settle();
        handOver();
        const auto play = support::findPlay(grid(), moverRack());
        ASSERT_TRUE(play);
        // Only the first card is laid, which leaves the turn half done when the app goes to the
        // background.
        layCard(play->cardsUsed->front());
        // Kept to compare identity: an equal-looking page built anew would have lost the turn and
        // must fail the test.
        const GamePage* shown = &page();
        const std::string boardShown = support::GamePageFixture::cardsOn(page().smallBoard());
        const std::string rackHeld = support::textOf(moverRack());
        const auto rackShown = std::ranges::count_if(page().rack().currentCards(), &Card::visible);

        minimise();
        restore();
        // Only the game that began offline asks for the configuration on return, so only then is
        // there a request to answer.
        if (!wasOnline) {
            answerConfig(MaintenanceEvent::NO_INTERNET);
        }
        settle();

        EXPECT_EQ(currentPage(), PageEvent::GAME_PAGE);
        ASSERT_EQ(find<GamePage>().get(), shown);
        EXPECT_FALSE(showsDial());
        EXPECT_FALSE(find<DisconnectionPanel>());
        EXPECT_EQ(support::GamePageFixture::cardsOn(page().smallBoard()), boardShown);
        EXPECT_EQ(support::textOf(page().currentlyLaidCards()),
                  support::textOf(*play->cardsUsed | std::views::take(1)));
        EXPECT_EQ(support::textOf(moverRack()), rackHeld);
        EXPECT_EQ(std::ranges::count_if(page().rack().currentCards(), &Card::visible), rackShown);

        const std::string gameID = game().gameID;
        // Finishing the same play shows that the card laid before the break still counts; the
        // stored move must hold all its cards.
        for (const CardVO& card : *play->cardsUsed | std::views::drop(1)) {
            layCard(card);
        }
        tap("playButton");
        settle();
        const auto stored = get<IPassAndPlayGamesService>().findGame(gameID);
        ASSERT_TRUE(stored && stored->lastMove);
        EXPECT_EQ(stored->lastMove->moveType, MoveVO::PLAY);
        EXPECT_EQ(std::ssize(*stored->lastMove->cardsUsed), std::ssize(*play->cardsUsed));
        // After a lost link the count stays at the one request of the start. Offline, the return
        // adds a second, and the next return a third.
        EXPECT_EQ(configRequests(), wasOnline ? 1 : 2);

        // The failure is kept, and the next return checks again.
        minimise();
        restore();
        EXPECT_EQ(configRequests(), wasOnline ? 1 : 3);
        if (!wasOnline) {
            answerConfig(MaintenanceEvent::GENERIC_ERROR);
        }
        settle();
        EXPECT_EQ(find<GamePage>().get(), shown);
        EXPECT_FALSE(showsDial());
        EXPECT_FALSE(get<IConnectionStateModel>().isConnected());
    }
}

}  // namespace
}  // namespace tessaro
