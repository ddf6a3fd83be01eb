/*
 * Plays whole scenes on the game page: the test server opens a game, the test taps, drags or sends
 * events, and the result is read from the page, the bus and the server's list of calls. Each step
 * is followed by settle, so that the page has caught up before the next tap or check. The scenes
 * share one sample game and change a copy of it where they need another state.
 */
#include "app/events/ChatUpdateEvent.h"
#include "app/events/FacebookPostEvent.h"
#include "app/events/JoinOrLeaveRoomEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "app/views/game/ChatPanel.h"
#include "app/views/game/EndOfGamePanel.h"
#include "app/views/game/GamePage.h"
#include "app/views/game/GamePageRackSection.h"
#include "platform/display/Bitmap.h"
#include "support/app/AppFixture.h"
#include "support/tessaro/CardText.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

GameVO onlineGame() {
    // A friendly game in mid-play with the player to move: seven cards lie in row 8 from column 5
    // to 11, and the rack holds seven more, one of them a joker.
    return {
        .gameID = "game1",
        .gameState = std::string(TessaroGameConstants::GAMESTATE_PLAYING),
        .gameMode = std::string(TessaroGameConstants::FRIENDLY_GAME),
        .chatAllowed = true,
        .cardsOnBoard = support::cards("2C@5,8 3D@6,8 4H@7,8 5S@8,8 9C@9,8 10D@10,8 KH@11,8"),
        .cardsLeftInBag = 80,
        .isMyTurn = true,
        .playersRack = support::cards("5H 5D 7C 8C * QS 2S"),
        .opponentName = "Bob",
        .opponentFacebookID = "1001",
    };
}

struct GamePageMediatorTest : testing::Test, support::AppFixture {};

TEST_F(GamePageMediatorTest, BackLeavesTheRoomBeforeThePageGoes) {
    startLoggedIn();
    const auto& leaves = record(JoinOrLeaveRoomEvent::LEAVE_ROOM);
    const auto& backs = record(PageEvent::BACK_PAGE);
    server().openGame(onlineGame());
    settle();
    tap("headerBackButton");
    settle();
    // One tap must give one leave event and one back event, and the server must be told the ID of
    // the game that was opened.
    EXPECT_THAT(leaves, SizeIs(1));
    EXPECT_THAT(backs, SizeIs(1));
    EXPECT_THAT(server().callsTo("leaveGame"), ElementsAre("game1"));
    EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE);
}

TEST_F(GamePageMediatorTest, TurnsAndChatReachThePage) {
    startLoggedIn();
    server().openGame(onlineGame());
    settle();
    send(ChatUpdateEvent(ChatUpdateEvent::EVENT_CHAT_UPDATE,
                         {{.sender = "msgOpponent", .timestamp = 2, .message = "Good luck", .unread = true}}));
    tap("headerChatButton");
    settle();
    EXPECT_TRUE(shows("Good luck"));
    // While the chat is open the board is off the stage, not merely covered.
    EXPECT_FALSE(find<GamePage>()->boardShown().stage());

    GameVO update = onlineGame();
    update.isMyTurn = false;
    // The turn arrives while the chat is open, and its text is looked for after the chat has
    // closed.
    server().reportTurn(update, MoveVO{.MoveWasLegal = true, .moveType = "pass", .userName = "Ada"});
    settle();
    tap(ChatPanel::CLOSE_BUTTON);
    settle();
    EXPECT_TRUE(shows("You have passed a turn"));
    EXPECT_TRUE(find<GamePage>()->boardShown().stage());
}

TEST_F(GamePageMediatorTest, AFailedTurnGivesThePlayerTheMoveBack) {
    startLoggedIn();
    server().openGame(onlineGame());
    settle();
    const auto page = find<GamePage>();
    tap("swapCardsButton");
    settle();
    // Dropping a rack card at this point chooses it for the swap that Okay then sends.
    drag(centreOf(*page->rack().currentCards().front()), {320, 400});
    settle();
    tap("Okay");
    settle();
    EXPECT_THAT(server().callsTo("processTurnFromUser"), ElementsAre("swapCards"));
    // The test stops here if the swap is not pending, because the checks below would then pass
    // without the failure having done anything.
    ASSERT_EQ(page->activity(), GamePage::Activity::SwapSent);

    send(LoadingStatusEvent(LoadingStatusEvent::FAILED));
    settle();
    EXPECT_EQ(page->activity(), GamePage::Activity::FreePlay);
    EXPECT_FALSE(page->rack().blockInteraction());
}

TEST_F(GamePageMediatorTest, ASharedResultCarriesTheBoardAndItsAnswerShows) {
    startLoggedInWithFacebook();
    // The post goes no further than this test.
    std::vector<FacebookPostEvent> posts;
    // Priority 1000 puts this listener before those of lower priority, which is why stopping the
    // event here keeps it from them. The event is copied because the checks read it after the
    // dispatch has ended.
    get<platform::EventDispatcher>().addEventListener(
        FacebookPostEvent::POST_TO_FACEBOOK, &stage,
        [&posts](const FacebookPostEvent& event) {
            posts.push_back(event);
            event.stopImmediatePropagation();
        },
        1000);
    GameVO over = onlineGame();
    over.gameState = TessaroGameConstants::GAMESTATE_OVER;
    // The panel is expected even though the player has already seen the end of this game.
    over.hasSeenEndOfGame = true;
    over.playersScore = 210;
    over.opponentScore = 100;
    // An empty list says that a rack is known to hold nothing, which differs from an optional rack
    // without a value.
    over.playersRack = CardList{};
    over.opponentRack = CardList{};
    server().openGame(over, MoveVO{.MoveWasLegal = true, .moveType = "pass", .userName = "Bob"});
    settle();
    ASSERT_NE(find<EndOfGamePanel>(), nullptr);
    tap("Share");
    settle();
    ASSERT_THAT(posts, SizeIs(1));
    EXPECT_EQ(posts[0].message, "I finished a game of Tessaro and won with 210 points!");
    EXPECT_EQ(posts[0].description, "I beat Bob with a score of 210!");
    EXPECT_EQ(posts[0].friendID, "1001");
    ASSERT_NE(posts[0].imageAsBitmapData, nullptr);
    EXPECT_EQ(posts[0].imageAsBitmapData->width(), 480);
    EXPECT_TRUE(showsDial());

    // The real post was stopped above, so the test has to supply the answer that ends the wait.
    send(FacebookPostEvent(FacebookPostEvent::POST_FAILED));
    settle();
    EXPECT_FALSE(showsDial());
    EXPECT_TRUE(shows("There was an error posting to Facebook"));
    send(FacebookPostEvent(FacebookPostEvent::POST_COMPLETE));
    settle();
    EXPECT_FALSE(shows("Your post made it to Facebook!")) << "only the first answer counts";
}

}  // namespace
}  // namespace tessaro
