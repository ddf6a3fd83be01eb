/*
 * Follows the link to the game server through backgrounding, local games, lost links and a login
 * elsewhere. A local game takes the place of the online service binding, so many tests start one,
 * change the link meanwhile and then leave the game. What happened to the link must not disturb
 * the game, but has to take effect when the player leaves it or asks for something online.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "app/events/ConnectionServiceEvent.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/JoinOrLeaveRoomEvent.h"
#include "app/models/IConnectionStateModel.h"
#include "app/models/ICurrentGameModel.h"
#include "app/services/IPassAndPlayGamesService.h"
#include "app/services/IUserDetailsService.h"
#include "support/app/AppFixture.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Copy = TessaroCopyConstants;

struct ConnectionTest : Test, support::AppFixture {
    void createLocalGame() {
        // The last name is the player's own, so Ann plays here and Bob is the opponent.
        send(CreateGameEvent(CreateGameEvent::CREATE_GAME, TessaroGameConstants::PASS_AND_PLAY_GAME, 0, "Bob", "Ann"));
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_EQ(currentPage(), PageEvent::GAME_PAGE);
    }

    void goBack() { pressKey(support::Key::Escape); }
    void reconnect() { send(ConnectionServiceEvent(ConnectionServiceEvent::RECONNECT)); }

    void expectOfflineAfterALostLink() {
        settle();
        EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE);
        EXPECT_TRUE(shows(Copy::LOST_CONNECTION_BUT_CAN_PLAY_LOCALLY));
        EXPECT_FALSE(isOnlineServiceBound());
        EXPECT_FALSE(get<IConnectionStateModel>().isConnected());
    }
};

TEST_F(ConnectionTest, TheBackgroundClosesTheLinkAndTheReturnLogsInAgain) {
    startLoggedIn();
    minimise();
    EXPECT_THAT(server().callsTo("disconnect"), SizeIs(1));

    restore();
    EXPECT_THAT(server().callsTo("connect"), SizeIs(1));
    EXPECT_TRUE(showsDial());
    server().establishLink();
    // The login is repeated from the details already held, without any input, and only once the
    // link is up.
    EXPECT_THAT(server().callsTo("loginWithEmailAddress"), ElementsAre("7, opensesame"));
}

TEST_F(ConnectionTest, ALocalGameBorrowsTheBindingAndGivesItBack) {
    startLoggedIn();
    createLocalGame();
    EXPECT_FALSE(isOnlineServiceBound());
    // Kept in a variable because the game's ID is needed after the game has been left.
    const auto game = get<ICurrentGameModel>().coreInformation();
    EXPECT_EQ(game->playerName, "Ann");

    // During a local game the trip to the background leaves the link open, unlike in the test
    // above.
    minimise();
    restore();
    EXPECT_TRUE(server().isConnected());
    EXPECT_EQ(currentPage(), PageEvent::GAME_PAGE);

    goBack();
    EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE);
    EXPECT_TRUE(isOnlineServiceBound());

    // The same event serves local and online games. For the ID of a local game it must open the
    // page without asking the server.
    send(JoinOrLeaveRoomEvent(JoinOrLeaveRoomEvent::PRE_JOIN_ROOM, game->gameID));
    EXPECT_EQ(currentPage(), PageEvent::GAME_PAGE);
    EXPECT_THAT(server().callsTo("joinGame"), IsEmpty());
}

TEST_F(ConnectionTest, TheFirstReconnectWorksAlsoAfterALocalGame) {
    startLoggedIn();
    createLocalGame();
    goBack();
    server().loseLink();
    expectOfflineAfterALostLink();

    // Has to bind the online service again and connect in one go, without a second attempt.
    reconnect();
    EXPECT_TRUE(isOnlineServiceBound());
    EXPECT_THAT(server().callsTo("connect"), SizeIs(1));
}

TEST_F(ConnectionTest, ALinkLostDuringALocalGameIsReportedOnceTheGameIsLeft) {
    startLoggedIn();
    createLocalGame();
    server().loseLink();
    settle();
    EXPECT_EQ(currentPage(), PageEvent::GAME_PAGE);

    goBack();
    // Checked before settle() runs in the helper, so leaving the game must itself bring the state
    // up to date.
    EXPECT_FALSE(get<IConnectionStateModel>().isConnected());
    expectOfflineAfterALostLink();
}

TEST_F(ConnectionTest, AnOnlineRequestThatFindsTheLinkLostGoesToNoService) {
    const CreateGameEvent create(CreateGameEvent::CREATE_GAME, TessaroGameConstants::RANKED_GAME, 5);
    const JoinOrLeaveRoomEvent join(JoinOrLeaveRoomEvent::PRE_JOIN_ROOM, "game1");
    for (const platform::Event* request : std::initializer_list<const platform::Event*>{&create, &join}) {
        // Starts afresh for each request, because the previous round ended offline.
        startLoggedIn();
        createLocalGame();
        server().loseLink();
        const auto& creations = record(CreateGameEvent::CREATE);
        const auto& joins = record(JoinOrLeaveRoomEvent::JOIN_ROOM);

        // Nothing settles between the loss and this request, so the request itself comes upon the
        // lost link. It must end on the offline home page and pass on neither CREATE nor
        // JOIN_ROOM.
        send(*request);
        EXPECT_EQ(creations.size() + joins.size(), 0);
        expectOfflineAfterALostLink();
    }
}

TEST_F(ConnectionTest, ALostLinkIsHeardAfterALocalGameThatCameBeforeTheFirstOk) {
    startOffline();
    createLocalGame();
    goBack();
    // The app was never online, so leaving the game has no online binding to give back.
    EXPECT_FALSE(isOnlineServiceBound());

    reconnect();
    answerConfig(MaintenanceEvent::SERVER_IS_OK);
    server().establishLink();
    server().acceptLogin(playerStats());
    server().loseLink();
    expectOfflineAfterALostLink();
}

TEST_F(ConnectionTest, ALoginElsewhereDuringALocalGameLeadsToALoginPageThatWorks) {
    startLoggedIn();
    createLocalGame();
    server().reportLoginElsewhere();
    settle();
    // The details go at once, although the game stays on screen.
    EXPECT_FALSE(get<IUserDetailsService>().hasDetails());

    // Leaving is held up by the message: the page changes only when it is confirmed.
    goBack();
    EXPECT_EQ(currentPage(), PageEvent::GAME_PAGE);
    EXPECT_TRUE(shows(Copy::USER_ALREADY_LOGGED_IN_MESSAGE));

    tap(Copy::BUTTON_TEXT_OKAY);
    EXPECT_EQ(currentPage(), PageEvent::LOGIN_PAGE);
    EXPECT_FALSE(shows(Copy::USER_ALREADY_LOGGED_IN_MESSAGE));
    EXPECT_TRUE(isOnlineServiceBound());
    // Losing the login does not cost the player the local game.
    EXPECT_THAT(get<IPassAndPlayGamesService>().games(), SizeIs(1));
}

}  // namespace
}  // namespace tessaro
