/*
 * Drives a whole game page through taps, drags and game updates, then checks what the player sees,
 * which moves leave the page and which cards the two boards hold. A test builds a GameVO, passes
 * it to open(), acts on buttons by name or on board cells, and reads the outcome from the page and
 * from the shared moves and events lists. Later news of the game goes in through update(), with
 * the move behind it or std::nullopt. settle() lets animations finish, so a check placed before it
 * sees a page still in motion. The GamePageTexts tests at the end need no page and call its static
 * helpers directly.
 */
#include "app/views/game/GamePage.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/views/game/AlertMessagePanel.h"
#include "app/views/game/Card.h"
#include "app/views/game/Coinburst.h"
#include "app/views/game/EndOfGamePanel.h"
#include "app/views/game/EndOfTurnPanel.h"
#include "app/views/game/GamePageRackSection.h"
#include "app/views/game/HandsGuidePanel.h"
#include "app/views/game/JokerPanel.h"
#include "app/views/game/SwapCardsPanel.h"
#include "app/views/generic/Button.h"
#include "app/views/generic/TwoStateButton.h"
#include "app/views/panels/ConfirmPanel.h"
#include "support/app/GamePageFixture.h"
#include "support/tessaro/CardText.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using support::card;
using support::cards;
using support::textOf;
using testing::ElementsAre;
using testing::IsEmpty;
using Copy = TessaroCopyConstants;

// Each entry is a face, then the x and y of its cell, so this is one line along row 8 from column
// 5 to 11. The tests build down column 8 from the 5S at 8,8, and cell 4,8 just left of the line is
// a no-go slate.
constexpr auto START_ROW = "2C@5,8 3D@6,8 4H@7,8 5S@8,8 9C@9,8 10D@10,8 KH@11,8";

// The order of the rack matters: the test of refused drops expects 7C at index 2. The two red
// fives complete three of a kind with the 5S on the board, while 7C next to that five forms no
// hand. The limit of 3 passes is what the pass question spells out as "three turns in a row".
GameVO onlineGame(bool isMyTurn = true) {
    return {
        .gameID = "game1",
        .gameState = std::string(TessaroGameConstants::GAMESTATE_PLAYING),
        .gameMode = std::string(TessaroGameConstants::FRIENDLY_GAME),
        .cardsOnBoard = cards(START_ROW),
        .cardsLeftInBag = 80,
        .isMyTurn = isMyTurn,
        .playersRack = cards("5H 5D 7C 8C * QS 2S"),
        .playerNumberOfPassesUntilAutoResign = 3,
        .opponentName = "Anna",
    };
}

/// A new pass-and-play game, whose first move is James's.
GameVO newPassAndPlayGame() {
    // Starting with isMyTurn false makes the opponent the one to move. The 2H is in his rack and
    // not in the other, so finding it in the rack shows that his cards are open.
    GameVO game = onlineGame(false);
    game.gameMode = TessaroGameConstants::PASS_AND_PLAY_GAME;
    game.opponentName = "James";
    game.opponentRack = cards("2H 3H 4H 5H 6H 7H 8H");
    return game;
}

// Builds a move as an update reports it, already judged legal. The laid text has the form "5H@8,9
// 5D@8,10"; a pass or resignation leaves it empty. The name defaults to the opponent, so a test of
// the player's own move must pass "Ada".
MoveVO moveOf(std::string_view type, std::string_view laid = "", std::string_view userName = "Anna") {
    return {.MoveWasLegal = true,
            .moveType = std::string(type),
            .userName = std::string(userName),
            .cardsUsed = cards(laid)};
}

// GoogleTest builds a new instance for each test, so no page, move or event carries over from one
// test to the next.
struct GamePageTest : testing::Test, support::GamePageFixture {
    /// Whether an alert with this text is on the stage.
    bool alerts(std::string_view text) const {
        // The whole text must match, and every alert panel on the stage is looked at. A false
        // result therefore also proves that an earlier alert with this text has been taken away.
        const auto shown = findAll<AlertMessagePanel>();
        return std::ranges::any_of(shown, [&](const auto& alert) { return alert->text() == text; });
    }

    // The small and the large board are compared separately, because a card that is missing or
    // left behind on only one of them would otherwise go unnoticed.
    void expectTheBoardsShowTheGame() const {
        EXPECT_EQ(cardsOn(page->smallBoard()), cardsOfTheGame());
        EXPECT_EQ(cardsOn(page->largeBoard()), cardsOfTheGame());
    }

    // Turns each sent move into one line of text, so that a single comparison covers the number of
    // moves, their order, type, cards and cells. A play of two fives reads "play 5H@8,9 5D@8,10";
    // swapped cards have no cell and read "swapCards 5D 7C 8C"; a move without cardsUsed is its
    // type alone.
    std::vector<std::string> movesSent() const {
        std::vector<std::string> sent;
        for (const MoveVO& move : moves) {
            sent.push_back(move.moveType + (move.cardsUsed ? " " + textOf(*move.cardsUsed) : ""));
        }
        return sent;
    }
};

// With 5S at 8,8 the two fives fill column 8 down to row 10, which makes three fives worth 10
// points. The first drop already zooms the page in, and the outline and score badge belong to the
// large board only.
TEST_F(GamePageTest, ALegalPlayIsOutlinedAndSentOnce) {
    open(onlineGame());
    dragToCell("5H", 8, 9);
    EXPECT_TRUE(page->isZoomedIn());
    dragToCell("5D", 8, 10);
    EXPECT_TRUE(page->currentMove().MoveWasLegal) << page->currentMove().message;
    EXPECT_EQ(page->largeBoard().outlineCount(), 1U);
    ASSERT_EQ(page->largeBoard().scoreBadges().size(), 1U);
    EXPECT_EQ(page->largeBoard().scoreBadges()[0]->score(), "10");
    EXPECT_EQ(page->smallBoard().outlineCount(), 0U);

    // The second tap comes before any answer to the first move. It must do nothing, or the same
    // turn would go out twice; the single "takeTurn" among the events confirms this from the other
    // side.
    tap("playButton");
    tap("playButton");
    EXPECT_THAT(movesSent(), ElementsAre("play 5H@8,9 5D@8,10"));
    EXPECT_EQ(moves[0].userName, "Ada");
    EXPECT_THAT(events, ElementsAre("loadComplete", "loadStarted", "takeTurn"));
}

// After a sent move the page ignores Play, so without turnFailed() the player would be stuck. The
// laid cards stay where they are through the failure, which is why both sent moves read the same.
TEST_F(GamePageTest, ATurnThatFailsIsThePlayersToSendAgain) {
    open(onlineGame());
    dragToCell("5H", 8, 9);
    dragToCell("5D", 8, 10);
    tap("playButton");
    page->turnFailed();
    tap("playButton");
    EXPECT_THAT(movesSent(), ElementsAre("play 5H@8,9 5D@8,10", "play 5H@8,9 5D@8,10"));

    // A card swap's cards go back to the rack, which takes cards again.
    open(onlineGame());
    tap("swapCardsButton");
    settle();
    // The point 320,400 lies on the open swap panel, so each drag from the rack adds a card to the
    // swap.
    for (const auto* face : {"5H", "5D"}) {
        drag(centreOf(*rackCard(face)), {320, 400});
        settle();
    }
    tap("Okay");
    settle();
    // An assertion, since the checks after turnFailed() prove nothing unless the swap was really
    // on its way.
    ASSERT_EQ(page->activity(), GamePage::Activity::SwapSent);
    page->turnFailed();
    settle();
    EXPECT_EQ(page->activity(), GamePage::Activity::FreePlay);
    EXPECT_FALSE(page->rack().blockInteraction());
    EXPECT_NE(rackCard("5H"), nullptr);
    EXPECT_NE(rackCard("5D"), nullptr);
}

// The same 7C is used for every cell, so each refused drop must restore the rack completely before
// the next one starts.
TEST_F(GamePageTest, ADropWhereNoCardMayLieSendsTheCardHome) {
    open(onlineGame());
    const struct {
        int x, y;
        const char* where;
    } cells[] = {
        {4, 8, "a no-go slate"}, {0, 0, "a cut corner"}, {8, 8, "a card of the board"}, {-1, -1, "off the board"}};
    for (const auto& [x, y, where] : cells) {
        // A negative x marks the case that has no cell; it drops the card at a plain screen point
        // instead.
        if (x >= 0) {
            dragToCell("7C", x, y);
        } else {
            drag(centreOf(*rackCard("7C")), {320, 60});
            settle();
        }
        EXPECT_THAT(page->currentlyLaidCards(), IsEmpty()) << where;
        EXPECT_NE(rackCard("7C"), nullptr) << where;
        // 7C is the third card of the rack text, so it has to be back in the third place and not
        // merely somewhere in the rack.
        EXPECT_EQ(rackCard("7C")->position(), page->rack().currentCards()[2]->position()) << where;
    }
    expectTheBoardsShowTheGame();
}

// A broken placement rule is reported as soon as the card lands, but a line that forms no hand is
// reported only when Play is tapped, because the player may still be adding cards to it.
TEST_F(GamePageTest, RuleBreaksShowAtOnceAndTheRestOnPlay) {
    open(onlineGame());
    tap("playButton");
    EXPECT_TRUE(alerts(MoveVO::ERROR_NO_CARDS));

    // Cell 8,12 touches neither the row at 8 nor any other card, which breaks the connection rule.
    dragToCell("7C", 8, 12);
    EXPECT_TRUE(alerts(MoveVO::ERROR_CARDS_MUST_BE_CONNECTED_TO_EXISTING));
    EXPECT_FALSE(alerts(MoveVO::ERROR_NO_CARDS)) << "a new verdict takes the old alert away";

    // The stray card has to leave the board first, otherwise the next drop would be judged
    // together with it.
    tap("recallCardsButton");
    settle();
    dragToCell("7C", 8, 9);
    EXPECT_FALSE(alerts(MoveVO::ERROR_NO_VALID_HAND)) << "shown only on Play";
    tap("playButton");
    EXPECT_TRUE(alerts(MoveVO::ERROR_NO_VALID_HAND));
    // The line is well placed, so it is outlined, but with no hand formed it gets no score badge.
    EXPECT_EQ(page->largeBoard().outlineCount(), 1U);
    EXPECT_THAT(page->largeBoard().scoreBadges(), IsEmpty());
    EXPECT_THAT(moves, IsEmpty());
}

// The joker standing for 5C at 8,7, the 5S at 8,8 and the dropped 5H at 8,9 make one line of three
// fives. The page works out that line even though Play is then refused with an alert.
TEST_F(GamePageTest, OutOfTurnCardsAreJudgedButNotSent) {
    GameVO game = onlineGame(false);
    game.cardsOnBoard.push_back(card("*5C@8,7"));
    open(game);
    dragToCell("5H", 8, 9);
    EXPECT_TRUE(page->currentMove().racksCreated.size() == 1);
    tap("playButton");
    EXPECT_TRUE(alerts(Copy::IT_IS_NOT_YOUR_TURN));
    tap("swapCardsButton");
    EXPECT_THAT(moves, IsEmpty());

    tap("recallCardsButton");
    settle();
    // Cell 8,8 holds the 5S. In the player's own turn, dropping a joker on a board card asks
    // whether to swap them; here no question may appear.
    dragToCell("*", 8, 8);
    EXPECT_EQ(find<ConfirmPanel>(), nullptr) << "no joker swap out of turn";
}

// While the joker has no name the page is in a state of its own: the rack is blocked and Recall is
// ignored, so the laid cards cannot change underneath the open panel.
TEST_F(GamePageTest, ALaidJokerIsNamedOrGoesHome) {
    open(onlineGame());
    dragToCell("5H", 8, 9);
    dragToCell("*", 8, 10);
    EXPECT_EQ(page->activity(), GamePage::Activity::NamingJoker);
    EXPECT_TRUE(page->rack().blockInteraction());
    tap("recallCardsButton");
    EXPECT_EQ(page->currentlyLaidCards().size(), 2U) << "Recall waits for the joker's name";

    // Okay without choosing anything takes the panel's preset, the ace of clubs, so the joker
    // becomes "*AC".
    tap("Okay");
    settle();
    EXPECT_EQ(textOf(page->currentlyLaidCards()), "5H@8,9 *AC@8,10");
    expectTheBoardsShowTheGame();
    EXPECT_EQ(page->activity(), GamePage::Activity::FreePlay);

    // A named joker that is picked up again shows a blank face.
    press(cellCentre(8, 10));
    // Looking the card up as "*" during the drag works only because its given name is dropped when
    // it is picked up.
    moveTo(cellCentre(9, 12));
    EXPECT_TRUE(rackCard("*")->isInDrag());
    moveTo(cellCentre(8, 10));
    release();
    settle();
    EXPECT_EQ(page->activity(), GamePage::Activity::NamingJoker) << "dropped again, it is named anew";

    // The turn update closes the naming: the joker goes home and no picture stays behind.
    update(onlineGame(false), moveOf("pass"));
    settle();
    EXPECT_EQ(page->activity(), GamePage::Activity::FreePlay);
    EXPECT_THAT(page->currentlyLaidCards(), IsEmpty());
    expectTheBoardsShowTheGame();
    EXPECT_FALSE(find<JokerPanel>());
    EXPECT_NE(rackCard("*"), nullptr);
}

// Cancel sends only the joker home. The 5H stays laid, so Recall must light up, as there is still
// a card to call back.
TEST_F(GamePageTest, CancellingTheNamingLightsRecallForTheCardsLeft) {
    open(onlineGame());
    dragToCell("5H", 8, 9);
    dragToCell("*", 8, 10);
    tap("Cancel");
    settle();
    EXPECT_EQ(textOf(page->currentlyLaidCards()), "5H@8,9");
    EXPECT_TRUE(std::dynamic_pointer_cast<TwoStateButton>(find("recallCardsButton"))->selected());
    expectTheBoardsShowTheGame();
}

// Covers both directions of a swap: the rack's joker for an ordinary board card, and a real card
// for the joker that stands for it on the board.
TEST_F(GamePageTest, AJokerSwapIsAskedAndSent) {
    GameVO game = onlineGame();
    game.cardsOnBoard.push_back(card("AS@8,7"));
    game.cardsOnBoard.push_back(card("*5H@9,7"));
    open(game);
    dragToCell("*", 8, 7);
    EXPECT_TRUE(shows("Do you wish to swap your joker for an  Ace of Spades?"));
    tap("Okay");
    EXPECT_THAT(movesSent(), ElementsAre("swapJokerForTileOnBoard *@8,7"));

    // The update ends the wait for the first swap, so the page accepts another drop.
    update(onlineGame(true), std::nullopt);
    settle();
    // The joker at 9,7 is still on the board although the latest update did not list it: the cards
    // of an update are added to those already drawn and do not replace them.
    dragToCell("5H", 9, 7);
    EXPECT_TRUE(shows(Copy::SWAP_JOKER_CONFIRMATION));
    // An update closes the question, and a late Okay has nothing to answer.
    update(onlineGame(false), moveOf("pass"));
    settle();
    EXPECT_FALSE(shows(Copy::SWAP_JOKER_CONFIRMATION));
    // The count is still the one move of the first swap, so the second question was closed without
    // sending anything.
    EXPECT_EQ(moves.size(), 1U);
    expectTheBoardsShowTheGame();
}

// The footer buttons are reached through expandButton, which is why it is tapped before each of
// them. Asking to pass while the resign question is open must replace that question, not stack a
// second one on it.
TEST_F(GamePageTest, OneConfirmationAtATimeAndOnlyWhileInPlay) {
    open(onlineGame());
    tap("expandButton");
    settle();
    tap("resignButton");
    settle();
    tap("expandButton");
    settle();
    tap("passButton");
    settle();
    EXPECT_EQ(findAll<ConfirmPanel>().size(), 1U);
    EXPECT_TRUE(shows("Do you want to pass? Passing three turns in a row will forfeit the game."));

    update(onlineGame(false), moveOf("pass"));
    settle();
    EXPECT_TRUE(findAll<ConfirmPanel>().empty()) << "an update closes the pass question";

    // The pass question is gone, so this Okay must not send a pass; the check at the end that no
    // move was sent depends on it.
    tap("Okay");
    settle();
    GameVO over = onlineGame(false);
    tap("expandButton");
    settle();
    tap("resignButton");
    settle();
    over.gameState = TessaroGameConstants::GAMESTATE_OVER;
    update(over, moveOf("resign"));
    settle();
    EXPECT_TRUE(findAll<ConfirmPanel>().empty()) << "the game is over";
    EXPECT_THAT(moves, IsEmpty());
}

// With 3 cards in the bag, a swap of 4 is refused and the choice is kept. After one card is taken
// out, 3 are left, which is exactly the number allowed.
TEST_F(GamePageTest, TheSwapPanelTakesNoMoreCardsThanTheBagHolds) {
    GameVO game = onlineGame();
    game.cardsLeftInBag = 3;
    open(game);
    tap("swapCardsButton");
    settle();
    EXPECT_EQ(page->activity(), GamePage::Activity::SwapMode);
    for (const auto* face : {"5H", "5D", "7C", "8C"}) {
        drag(centreOf(*rackCard(face)), {320, 400});
        settle();
    }
    tap("Okay");
    settle();
    EXPECT_TRUE(alerts(Copy::SWAP_CARDS_PANEL_NOT_ENOUGH_CARDS_LEFT));
    EXPECT_EQ(page->currentlyLaidCards().size(), 4U);

    // Tapping a card inside the panel takes it out of the swap. The first one there is 5H, so the
    // move carries the other three.
    tap(*findAll<Card>(*find<SwapCardsPanel>()).front());
    settle();
    tap("Okay");
    settle();
    EXPECT_THAT(movesSent(), ElementsAre("swapCards 5D 7C 8C"));
    EXPECT_EQ(page->activity(), GamePage::Activity::SwapSent);
    EXPECT_TRUE(page->rack().blockInteraction());
}

// The panel stays open and still takes cards after the turn has passed; the turn is checked when
// Okay is tapped. Only the end of the game closes the panel by itself.
TEST_F(GamePageTest, ASwapGoesOnlyInTurnAndTheEndClosesItsPanel) {
    open(onlineGame());
    tap("swapCardsButton");
    settle();
    // The turn has run out while the player chose.
    update(onlineGame(false), std::nullopt);
    drag(centreOf(*rackCard("5H")), {320, 400});
    settle();
    ASSERT_EQ(page->currentlyLaidCards().size(), 1U);
    tap("Okay");
    settle();
    EXPECT_THAT(movesSent(), IsEmpty());
    EXPECT_TRUE(alerts(Copy::IT_IS_NOT_YOUR_TURN));

    GameVO over = onlineGame(false);
    over.gameState = TessaroGameConstants::GAMESTATE_OVER;
    over.hasSeenEndOfGame = true;
    update(over, moveOf("resign"));
    settle();
    EXPECT_EQ(find<SwapCardsPanel>(), nullptr);
    EXPECT_EQ(page->activity(), GamePage::Activity::FreePlay);
}

// Only one help panel is open at a time: opening the second replaces the first, and the rack must
// stay blocked across the change. A single Okay is then enough to free it.
TEST_F(GamePageTest, HelpBlocksTheRackUntilItCloses) {
    open(onlineGame());
    tap("handsGuideButton");
    settle();
    EXPECT_TRUE(page->rack().blockInteraction());
    tap("expandButton");
    settle();
    tap("helpButton");
    settle();
    EXPECT_EQ(page->help(), GamePage::Help::HowToPlay);
    EXPECT_TRUE(page->rack().blockInteraction());
    tap("Okay");
    settle();
    EXPECT_EQ(page->help(), GamePage::Help::None);
    EXPECT_FALSE(page->rack().blockInteraction());

    // Its own button closes a help panel again.
    for (const bool isOpen : {true, false}) {
        tap("handsGuideButton");
        settle();
        EXPECT_EQ(page->help() == GamePage::Help::HandsGuide, isOpen);
        EXPECT_EQ(page->rack().blockInteraction(), isOpen);
    }
}

// The rack can be blocked for two reasons at once, an open help panel and a pending question.
// Closing the help removes only the first, so the rack must not be freed yet.
TEST_F(GamePageTest, ClosingHelpLeavesTheRackBlockedWhileAJokerSwapWaits) {
    GameVO game = onlineGame();
    game.cardsOnBoard.push_back(card("*5H@9,7"));
    open(game);
    dragToCell("5H", 9, 7);
    ASSERT_EQ(page->activity(), GamePage::Activity::JokerSwapQuestion);
    tap("handsGuideButton");
    settle();
    EXPECT_EQ(page->help(), GamePage::Help::HandsGuide);
    // The button is looked up inside the guide, because the swap question underneath has an Okay
    // of its own.
    tap(*findAll<Button>(*find<HandsGuidePanel>()).front());
    settle();
    EXPECT_EQ(page->help(), GamePage::Help::None);
    EXPECT_TRUE(page->rack().blockInteraction());
    EXPECT_TRUE(shows(Copy::SWAP_JOKER_CONFIRMATION));
}

// The player's own cards are on the boards as soon as the page opens, next to the panel that
// reports them. The opponent's cards are held back until Okay, so until then the boards lag behind
// the game.
TEST_F(GamePageTest, TheOpponentsMoveFliesInAfterOkayAndTheOwnAtOnce) {
    open(onlineGame(false), moveOf("play", "5H@8,9 5D@8,10", "Ada"));
    EXPECT_TRUE(shows("You played the following cards"));
    expectTheBoardsShowTheGame();
    EXPECT_EQ(page->largeBoard().outlineCount(), 1U);
    tap("Okay");
    settle();

    GameVO next = onlineGame(true);
    next.cardsOnBoard = cards("7C@9,9");
    update(next, moveOf("play", "7C@9,9"));
    settle();
    EXPECT_TRUE(shows("Anna played the following cards"));
    EXPECT_TRUE(shows("It is now your turn") || shows("Anna scored 0 points"));
    EXPECT_NE(cardsOn(page->smallBoard()), cardsOfTheGame()) << "it waits for Okay";
    tap("Okay");
    // Checked before settle(), while the 7C is still on its way to its cell.
    EXPECT_EQ(page->smallBoard().flyingCardCount(), 1U);
    settle();
    expectTheBoardsShowTheGame();
}

// The first move still waits for its Okay when the next one arrives. It must be drawn at that
// moment, or its card would be missing from the board from then on.
TEST_F(GamePageTest, AMoveWhoseOkayWasNotTappedIsDrawnBeforeTheNext) {
    GameVO game = onlineGame(true);
    game.cardsOnBoard.push_back(card("7C@9,9"));
    open(game, moveOf("play", "7C@9,9"));
    GameVO next = onlineGame(true);
    next.cardsOnBoard = cards("8C@10,9");
    update(next, moveOf("play", "8C@10,9"));
    settle();
    EXPECT_TRUE(cardsOn(page->smallBoard()).find("7C@9,9") != std::string::npos);
    tap("Okay");
    settle();
    expectTheBoardsShowTheGame();
}

// Since the cards of an update are added to the board, a repeated one has to be recognised. The
// count of 7 would become 14 if the start row were drawn again.
TEST_F(GamePageTest, AStartCardReportedAgainIsDrawnOnce) {
    open(onlineGame());
    GameVO next = onlineGame(true);
    update(next, std::nullopt);
    settle();
    expectTheBoardsShowTheGame();
    EXPECT_EQ(page->smallBoard().fixedCards().size(), 7U);
}

// The finger is still down when the update comes. The move and release that follow belong to a
// drag that no longer exists and must not lay the card.
TEST_F(GamePageTest, AnUpdateEndsADragAndSendsTheCardHome) {
    open(onlineGame());
    // The card is kept from before the update, so the last check looks at the very card that was
    // being dragged.
    const auto card = rackCard("7C");
    press(centreOf(*card));
    moveTo(cellCentre(8, 9));
    update(onlineGame(false), moveOf("pass"));
    moveTo(cellCentre(8, 10));
    release();
    settle();
    EXPECT_THAT(page->currentlyLaidCards(), IsEmpty());
    EXPECT_TRUE(card->visible());
    expectTheBoardsShowTheGame();
}

// The 5H was laid but never sent, so it must leave the board when the game ends, while the final
// move is drawn without waiting. The rack is then only for show, and its cards no longer drag.
TEST_F(GamePageTest, TheFinalBoardShowsTheFinalMoveAndNoUnsentCards) {
    open(onlineGame());
    dragToCell("5H", 8, 9);
    GameVO over = onlineGame(true);
    over.gameState = TessaroGameConstants::GAMESTATE_OVER;
    over.hasSeenEndOfGame = true;
    over.cardsOnBoard = cards("7C@9,9");
    update(over, moveOf("play", "7C@9,9"));
    settle();
    EXPECT_NE(find<EndOfGamePanel>(), nullptr);
    EXPECT_THAT(page->currentlyLaidCards(), IsEmpty());
    expectTheBoardsShowTheGame();
    EXPECT_FALSE(page->rack().currentCards()[0]->isDraggable());
}

// Online, the player's own resignation is told as "You". In pass-and-play both people share the
// screen, so a name is always shown, and it follows the turn: both rows carry "Ada" as the user,
// yet the one with isMyTurn false names Anna.
TEST_F(GamePageTest, AResignationNamesThePlayerWhoResigned) {
    const struct {
        std::string_view mode;
        bool isMyTurn;
        const char* userName;
        const char* shown;
    } cases[] = {
        {TessaroGameConstants::FRIENDLY_GAME, true, "Anna", "Anna resigned!"},
        {TessaroGameConstants::FRIENDLY_GAME, false, "Ada", "You resigned!"},
        {TessaroGameConstants::PASS_AND_PLAY_GAME, false, "Ada", "Anna resigned!"},
        {TessaroGameConstants::PASS_AND_PLAY_GAME, true, "Ada", "Ada resigned!"},
    };
    for (const auto& [mode, isMyTurn, userName, shown] : cases) {
        GameVO game = onlineGame(isMyTurn);
        game.gameMode = std::string(mode);
        game.gameState = TessaroGameConstants::GAMESTATE_OVER;
        open(game, moveOf("resign", "", userName));
        EXPECT_TRUE(shows(shown)) << mode << " " << userName;
    }
}

// The update says it is not the player's turn, so isMyTurn still being true shows that nothing was
// taken over from the foreign gameID.
TEST_F(GamePageTest, AnUpdateOfAnotherGameIsIgnored) {
    open(onlineGame());
    GameVO other = onlineGame(false);
    other.gameID = "game2";
    update(other, moveOf("pass"));
    EXPECT_TRUE(game->isMyTurn);
    EXPECT_THAT(events, ElementsAre("loadComplete"));
}

TEST_F(GamePageTest, TheClockStopsAtTheEnd) {
    GameVO game = onlineGame();
    game.gameMode = TessaroGameConstants::RANKED_GAME;
    game.timeRemainingThisTurn = 60000;
    open(game);
    GameVO over = game;
    over.gameState = TessaroGameConstants::GAMESTATE_OVER;
    over.hasSeenEndOfGame = true;
    // Within the last seconds, where a running clock ticks aloud.
    over.timeRemainingThisTurn = 8000;
    update(over, moveOf("resign"));
    // Cleared after the update, so that only sounds made during the following five seconds count.
    sounds.played.clear();
    advance(5s);
    EXPECT_THAT(sounds.played, IsEmpty());
}

// The next player's cards stay hidden behind the message until Okay, so the device can change
// hands without showing them.
TEST_F(GamePageTest, ANewPassAndPlayGameHandsTheDeviceToTheFirstMover) {
    open(newPassAndPlayGame());
    EXPECT_TRUE(shows("It's about to be James' turn"));
    EXPECT_EQ(rackCard("2H"), nullptr);
    tap("Okay");
    settle();
    EXPECT_NE(rackCard("2H"), nullptr);
}

// A button that closed or replaced the message would leave the first mover with no way to open the
// rack, so the final Okay must still reveal the 2H.
TEST_F(GamePageTest, TheHandOverOutlastsTheFooterButtons) {
    open(newPassAndPlayGame());
    tap("expandButton");
    settle();
    for (const auto* button : {"passButton", "resignButton", "swapCardsButton"}) {
        tap(button);
        settle();
        EXPECT_TRUE(shows("It's about to be James' turn")) << button;
    }
    tap("Okay");
    settle();
    EXPECT_NE(rackCard("2H"), nullptr);
}

// The page is closed while a card is in flight and a zoom has just begun. An animation or listener
// that owned the page would keep it alive, and the weak pointer would then not expire.
TEST_F(GamePageTest, DestroyingThePageMidFlightLeavesNothingRunning) {
    open(onlineGame(true), moveOf("play", "5H@8,9"));
    tap("Okay");
    advance(600ms);
    doubleTap(cellCentre(3, 3));
    const std::weak_ptr<GamePage> closed = page;
    closePage();
    // Runs on after the page is gone, so a callback left behind would fire here.
    settle();
    EXPECT_TRUE(closed.expired());
}

// Both modes wait behind the same panel, but only the friendly game offers Menu. Cancel just
// reports an event; the page stays, so the update with the opponent's arrival can still open the
// game.
TEST_F(GamePageTest, AGameInPreparationWaitsForItsOpponent) {
    GameVO ranked = onlineGame();
    ranked.gameState = TessaroGameConstants::GAMESTATE_PREPARING;
    ranked.gameMode = TessaroGameConstants::RANKED_GAME;
    open(ranked);
    EXPECT_TRUE(shows(Copy::CANCEL_PANEL_WAITING_FOR_PLAYER));
    EXPECT_FALSE(find("Menu"));

    GameVO friendly = ranked;
    friendly.gameMode = TessaroGameConstants::FRIENDLY_GAME;
    open(friendly);
    EXPECT_NE(find("Menu"), nullptr);
    EXPECT_TRUE(page->rack().blockInteraction());
    // A double tap normally zooms the board, which must not happen while the game has not begun.
    doubleTap(cellCentre(8, 4));
    settle();
    EXPECT_FALSE(page->isZoomedIn());
    tap("Cancel");
    EXPECT_EQ(events.back(), "cancelGame");

    GameVO joined = onlineGame();
    joined.opponentName = "Anna";
    update(joined, std::nullopt);
    settle();
    EXPECT_FALSE(shows(Copy::CANCEL_PANEL_WAITING_FOR_PLAYER));
    EXPECT_TRUE(shows("Anna"));
    EXPECT_FALSE(page->rack().blockInteraction());
    expectTheBoardsShowTheGame();
}

// A name ending in a small s takes only the apostrophe. The test is case-sensitive, so "JAMES"
// gets the full ending, and an empty name yields the ending alone.
TEST(GamePageTexts, NamesCardsAndPossessives) {
    EXPECT_EQ(GamePage::formatCardAsString(card("AS")), "Ace of Spades");
    EXPECT_EQ(GamePage::formatCardAsString(card("10H")), "10 of Hearts");
    EXPECT_EQ(GamePage::formatCardAsString(card("QD")), "Queen of Diamonds");
    EXPECT_EQ(GamePage::formatCardAsString(card("2C")), "2 of Clubs");
    EXPECT_EQ(GamePage::possessive("Anna"), "Anna's");
    EXPECT_EQ(GamePage::possessive("James"), "James'");
    EXPECT_EQ(GamePage::possessive("JAMES"), "JAMES's");
    EXPECT_EQ(GamePage::possessive(""), "'s");
}

// The function answers whether its first line is drawn before its second. A vertical line goes
// before a horizontal one, row 12 before row 9, and a line with a hand before one without, even
// though the invalid line lies on row 14. Checking pairs both ways round guards against an order
// that says yes to both, which sorting does not allow.
TEST(GamePageTexts, OrdersLinesForTheirBadges) {
    const auto line = [](std::string_view laid, std::string_view type, std::string_view hand = "PA") {
        RackVO rack;
        rack.rackContents = cards(laid);
        rack.RackType = type;
        rack.RackHandFormed = hand;
        return rack;
    };
    const RackVO across = line("5H@7,9 5D@8,9", RackVO::HORIZONTAL_PLAY);
    const RackVO down = line("5S@8,8 5D@8,9", RackVO::VERTICAL_PLAY);
    const RackVO lower = line("7C@2,12 7D@3,12", RackVO::HORIZONTAL_PLAY);
    const RackVO invalid = line("7C@2,14 8D@3,14", RackVO::HORIZONTAL_PLAY, "--");
    EXPECT_TRUE(GamePage::sortMoveHandsForDrawingToBoard(down, across));
    EXPECT_FALSE(GamePage::sortMoveHandsForDrawingToBoard(across, down));
    EXPECT_TRUE(GamePage::sortMoveHandsForDrawingToBoard(lower, across));
    EXPECT_TRUE(GamePage::sortMoveHandsForDrawingToBoard(across, invalid));
    EXPECT_FALSE(GamePage::sortMoveHandsForDrawingToBoard(invalid, across));
}

}  // namespace
}  // namespace tessaro
