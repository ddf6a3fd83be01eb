/*
 * Runs the app's connection service against a live server process and checks the events it raises.
 * Each device wraps one service and records its events: a test calls the service, waits with
 * next() for a named event, then compares events() or eventsAfter() with what should have been
 * heard. Waiting does not remove an event from that record, so tests call forgetEvents() before
 * checking a fresh stretch. The fixture owns the server and the optional HTTP relay, while Seat,
 * startGame and play carry a two-player game from the search through its moves. Some tests feed
 * messages straight to a device's listeners to control their timing or content.
 */
#include "app/events/AccountCreationEvent.h"
#include "app/events/ChatUpdateEvent.h"
#include "app/events/ConnectionServiceEvent.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/GameListEvent.h"
#include "app/events/GameUpdateEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/events/LoginEvent.h"
#include "app/events/UserStatsDataEvent.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "app/vos/FacebookFriendList.h"
#include "support/app/OnlineGateway.h"
#include "support/server/HttpOnlyRelay.h"
#include "support/server/ServerProcess.h"
#include "support/tessaro/FindPlay.h"
#include "syndar/MessageManager.h"
#include "syndar/Syndar.h"
#include "syndar/clients/IClient.h"
#include "syndar/connections/ConnectionManager.h"
#include "syndar/rooms/Room.h"
#include "syndar/rooms/RoomManager.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using support::OnlineGateway;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

enum class Transport { Socket, Http };

const std::string PASSWORD = "secret";

std::string addressOf(const std::string& name) {
    return name + "@example.com";
}

/// A real server, and the devices that play on it, over the socket or, through a relay that refuses sockets, over HTTP.
class GatewayTest : public testing::Test {
protected:
    // HTTP devices of one test share a single relay, while socket devices go straight to the
    // server's port.
    std::unique_ptr<OnlineGateway> device(Transport transport = Transport::Socket) {
        if (transport == Transport::Socket) {
            return std::make_unique<OnlineGateway>(server.port());
        }
        // The relay is built on the first HTTP request and kept. In a run that uses only sockets
        // it stays empty, which the accounts test relies on to know which transport it is
        // checking.
        if (!relay) {
            relay.emplace(server.port());
        }
        return std::make_unique<OnlineGateway>(relay->port());
    }

    /// Finds no account for the address, makes one and returns its id.
    static std::string createAccount(OnlineGateway& device, const std::string& name) {
        // The address must be new to this server. For a known address the answer is
        // RESPONSE_EMAIL_CHECKED, as the accounts test shows, and the wait below would not be met.
        device.service().checkEmail(addressOf(name));
        EXPECT_EQ(device.next(AccountCreationEvent::GOTO_ACCOUNT_CREATION).emailAddress, addressOf(name));
        device.service().createAccountWithEmailAddress(addressOf(name), name, PASSWORD);
        const auto& created = device.next(AccountCreationEvent::ACCOUNT_CREATION_SUCCESS);
        EXPECT_EQ(created.username, name);
        EXPECT_EQ(created.emailAddress, addressOf(name));
        // The success event must not carry the password that was just sent.
        EXPECT_EQ(created.password, "");
        return created.userID;
    }

    // Needs a device with nobody logged in on its link, since a second login on the same link ends
    // in a connection failure. Returns the statistics that arrive with the login.
    static UserStatsVO logIn(OnlineGateway& device, const std::string& userID, const std::string& password = PASSWORD) {
        device.service().loginWithUserID(userID, password);
        // The statistics are copied out before the next wait. In the event record they come before
        // the success event, but each wait looks for its own event, so the Facebook login further
        // down can wait for the two in the opposite order.
        const UserStatsVO stats = device.next(UserStatsDataEvent::UPDATE_STATS).statsVO.value();
        device.next(LoginEvent::ATTEMPT_SUCCESS);
        return stats;
    }

    /// A new device with a new account, logged in.
    std::unique_ptr<OnlineGateway> player(const std::string& name, Transport transport = Transport::Socket) {
        auto created = device(transport);
        logIn(*created, createAccount(*created, name));
        // The account and login events are dropped so that a test's exact event lists begin with
        // its own actions.
        created->forgetEvents();
        return created;
    }

    /// Waits until the account's coins are as told, which they are once the server's attribute updates are in.
    static void expectCoins(OnlineGateway& device, int coins) {
        // There are up to 100 tries with a 20 ms pause after each miss, so a wrong balance is
        // reported after at least two seconds. Asking repeatedly is needed because the first
        // statistics may predate the server's update.
        for (int attempt = 0; attempt < 100; ++attempt) {
            device.service().updateUserStats();
            if (device.next(UserStatsDataEvent::UPDATE_STATS).statsVO->coins == coins) {
                return;
            }
            // Called only for the pause; the events it returns are of no interest here.
            std::ignore = device.eventsAfter(20ms);
        }
        ADD_FAILURE() << "The coins never became " << coins;
    }

    // GoogleTest builds a new fixture for each test, so each starts with its own server process
    // and names such as "ada" can be reused. The server is declared before the relay, so the relay
    // is destroyed first, while the server it points to still exists.
    support::ServerProcess server{{"--seed", "7"}};
    std::optional<support::HttpOnlyRelay> relay;
};

class GatewayAccounts : public GatewayTest, public testing::WithParamInterface<Transport> {};

TEST_P(GatewayAccounts, AreCreatedLoggedInAndOutAndChangePasswords) {
    auto ada = device(GetParam());

    // With the link down the check connects first, and says nothing of the link when that works.
    const std::string userID = createAccount(*ada, "ada");
    EXPECT_THAT(ada->events(), Not(Contains(std::string(ConnectionServiceEvent::CONNECTION_ESTABLISHED.text()))));

    // The address is new but the username is taken, so the refusal concerns the name. Besides the
    // refusal itself, the loading state must end, or the user would be left waiting.
    ada->service().createAccountWithEmailAddress("other@example.com", "ada", PASSWORD);
    const auto& refused = ada->next(AccountCreationEvent::ACCOUNT_CREATION_FAILED);
    EXPECT_THAT(refused.message, testing::StartsWith("101:"));
    EXPECT_EQ(ada->next(LoadingStatusEvent::FAILED).progress, 1);

    // The same call that led to account creation now finds the account, and answers with its ID
    // and name but a blank password.
    ada->service().checkEmail(addressOf("ada"));
    const auto& found = ada->next(LoginEvent::RESPONSE_EMAIL_CHECKED);
    EXPECT_EQ(found.userID, userID);
    EXPECT_EQ(found.username, "ada");
    EXPECT_EQ(found.password, "");

    ada->service().loginWithEmailAddress(userID, "wrong");
    ada->next(LoginEvent::ATTEMPT_FAILED);
    // The service may keep a password only while a login is under way. Both the refused login here
    // and the successful one below must leave it holding none.
    EXPECT_FALSE(ada->service().holdsPassword());
    // Clears the refused login's events, so that the exact list below describes the successful
    // login alone.
    ada->forgetEvents();
    const UserStatsVO stats = logIn(*ada, userID);
    EXPECT_EQ(stats.username, "ada");
    EXPECT_EQ(stats.coins, 100);
    EXPECT_THAT(ada->events(), ElementsAre("loadStarted", "detailUpdated", "attemptSuccess"));
    EXPECT_FALSE(ada->service().holdsPassword());

    // The change is proved further down, where the old password is refused and "newer" is accepted
    // on the fresh link.
    EXPECT_TRUE(ada->service().changePassword("newer"));
    ada->service().logout(userID, PASSWORD);
    // The logoff is followed by a fresh link, which nobody is told of.
    OnlineGateway::waitFor([&] { return !ada->service().isConnected(); }, "the logoff");
    // This wait comes after the one for the drop. On its own it could pass at once on the old
    // link, before the logoff had taken effect.
    OnlineGateway::waitFor([&] { return ada->service().isConnected(); }, "the link after the logoff");
    // Nobody is logged in on it, so there are no statistics to show.
    ada->service().updateUserStats();
    EXPECT_EQ(ada->next(UserStatsDataEvent::UPDATE_STATS).statsVO->username, "");
    ada->service().loginWithUserID(userID, PASSWORD);
    ada->next(LoginEvent::ATTEMPT_FAILED);
    logIn(*ada, userID, "newer");
    // The record reaches back to the last forgetEvents(), before the logout, so a logoff reported
    // as a lost connection would show here.
    EXPECT_THAT(ada->events(), Not(Contains(std::string(ConnectionServiceEvent::SERVER_KILL_CONNECT.text()))));

    // A second device takes the Facebook route. It connects explicitly and waits for the link
    // first, whereas the email route above lets the check open the link.
    auto bea = device(GetParam());
    bea->service().connect();
    bea->next(ConnectionServiceEvent::CONNECTION_ESTABLISHED);
    bea->service().createAccountWithFacebook("5551234", "bea", addressOf("bea"));
    EXPECT_FALSE(bea->next(AccountCreationEvent::ACCOUNT_CREATION_SUCCESS).userID.empty());
    bea->service().loginWithFacebook("5551234", "bea", addressOf("bea"));
    bea->next(LoginEvent::ATTEMPT_SUCCESS);
    EXPECT_EQ(bea->next(UserStatsDataEvent::UPDATE_STATS).statsVO->username, "bea");

    // Holds only in the HTTP run. A refused link shows that a socket was tried and turned away,
    // and a relayed one shows that the traffic then went through the relay.
    if (relay) {
        EXPECT_GT(relay->refusedLinks(), 0);
        EXPECT_GT(relay->relayedLinks(), 0);
    }
}

// Gives test name suffixes for both parameterised suites. GoogleTest accepts only letters, digits
// and underscores there, and the names must be unique within a suite.
std::string nameOf(Transport transport) {
    return transport == Transport::Socket ? "OverTheSocket" : "OverHttp";
}

INSTANTIATE_TEST_SUITE_P(BothTransports, GatewayAccounts, testing::Values(Transport::Socket, Transport::Http),
                         [](const auto& info) { return nameOf(info.param); });

TEST_F(GatewayTest, ALoginElsewhereClosesTheFirstLinkAndOnlyTheServerMaySaySo) {
    auto first = device();
    const std::string userID = createAccount(*first, "ada");
    logIn(*first, userID);

    // A client sends the server's message under the server's name. The server passes a client's message on to that
    // client alone, so the forger here is the device itself.
    first->service().syndarInstance()->self()->sendMessage("MESSAGE_UserLoggedInElseWhere", {"<forged/>"});
    // That something does not happen can only be checked over a period, so the forged message gets
    // 300 ms to arrive and have an effect.
    EXPECT_THAT(first->eventsAfter(300ms), Not(Contains("userLoggedInElseWhere")));
    EXPECT_TRUE(first->service().isConnected());

    auto second = device();
    // Logging in to the same account from another device makes the server itself send the notice.
    // The first device must then believe it and close, while the newer link stays up.
    logIn(*second, userID);
    first->next(LoginEvent::USER_LOGGED_IN_ELSEWHERE);
    EXPECT_FALSE(first->service().isConnected());
    EXPECT_TRUE(second->service().isConnected());
}

TEST_F(GatewayTest, ALoginOrCheckDuringTheLogoffWaitsForTheFreshLink) {
    auto ada = device();
    const std::string userID = createAccount(*ada, "ada");
    logIn(*ada, userID);
    ada->forgetEvents();
    ada->service().logout(userID, PASSWORD);
    // Sent straight after the logout, without waiting for the link to drop. The check has to be
    // held until the fresh link is up, and still be answered with the right account.
    ada->service().checkEmail(addressOf("ada"));
    EXPECT_EQ(ada->next(LoginEvent::RESPONSE_EMAIL_CHECKED).userID, userID);

    logIn(*ada, userID);
    ada->service().logout(userID, PASSWORD);
    logIn(*ada, userID);

    // A close while the logoff is awaited loses nobody, and a login that waits for the fresh link still gets one.
    ada->service().logout(userID, PASSWORD);
    // Closes the link through the library, beneath the service. Elsewhere such a close counts as a
    // loss, but during a logoff it is expected.
    ada->service().syndarInstance()->getConnectionManager().disconnect();
    EXPECT_FALSE(ada->service().isConnected());
    logIn(*ada, userID);
    ada->service().logout(userID, PASSWORD);
    // This time the login is already queued when the link is closed, so the close must not discard
    // the waiting request.
    ada->service().loginWithUserID(userID, PASSWORD);
    ada->service().syndarInstance()->getConnectionManager().disconnect();
    ada->next(UserStatsDataEvent::UPDATE_STATS);
    ada->next(LoginEvent::ATTEMPT_SUCCESS);
    // Covers the whole test since its forgetEvents() call, not just the last 300 ms. None of the
    // logoffs, closes and fresh links may have been reported as a loss, a failure, a new
    // connection or a refused login.
    EXPECT_THAT(ada->eventsAfter(300ms),
                Not(testing::AnyOf(Contains("serverKillConnect"), Contains("connectionFailed"),
                                   Contains("connectionEstablished"), Contains("attemptFailed"))));
}

TEST_F(GatewayTest, ALoginOnALoggedInLinkStartsTheLinkAfresh) {
    auto ada = device();
    const std::string userID = createAccount(*ada, "ada");
    logIn(*ada, userID);
    // The library refuses a second login on the link with a status that no flow knows.
    ada->service().loginWithUserID(userID, PASSWORD);
    // The service gives up the link instead of reporting a refused login. The password might be
    // right, so attemptFailed would mislead the user.
    ada->next(ConnectionServiceEvent::CONNECTION_HAS_FAILED);
    EXPECT_FALSE(ada->service().isConnected());
    EXPECT_FALSE(ada->service().holdsPassword());
    EXPECT_THAT(ada->eventsAfter(300ms), Not(Contains("attemptFailed")));
}

TEST_F(GatewayTest, AConnectEndsTheAttemptOrTheLinkBeforeIt) {
    auto ada = device();
    ada->service().connect();
    // Replaces the attempt that the line above has just begun. One established event in the list
    // below shows that the first attempt did not also complete.
    ada->service().connect();
    ada->next(ConnectionServiceEvent::CONNECTION_ESTABLISHED);
    EXPECT_THAT(ada->eventsAfter(300ms), ElementsAre("connectionEstablished"));
    // Remembered to check that connecting again reuses the same library object, so that a pointer
    // to it stays valid over a reconnect.
    const syndar::Syndar* facade = ada->service().syndarInstance();

    // Its own close of the old link is no loss.
    ada->service().connect();
    ada->next(ConnectionServiceEvent::CONNECTION_ESTABLISHED);
    // The list still holds the first connection, so the second entry is the only addition and no
    // loss was reported between them.
    EXPECT_THAT(ada->eventsAfter(300ms), ElementsAre("connectionEstablished", "connectionEstablished"));
    EXPECT_EQ(ada->service().syndarInstance(), facade);
    ada->service().disconnect();
    // Disconnecting twice must be harmless. The unchanged list below shows that neither a
    // requested close nor a repeated one raises an event.
    ada->service().disconnect();
    EXPECT_FALSE(ada->service().isConnected());
    EXPECT_THAT(ada->eventsAfter(300ms), ElementsAre("connectionEstablished", "connectionEstablished"));
}

TEST_F(GatewayTest, AnUnreachableServerIsTriedTwiceAndReportedOnce) {
    OnlineGateway lonely(1);
    // Each attempt waits for the ready timeout of each transport, which is shortened here.
    lonely.service().connect();
    // Set just after the first attempt begins. The object survives later connects, so the email
    // check and the login below run with the shorter timeout too.
    lonely.service().syndarInstance()->getConnectionManager().setReadyTimeout(1000ms);
    lonely.next(ConnectionServiceEvent::CONNECTION_HAS_FAILED);
    lonely.forgetEvents();

    lonely.service().checkEmail(addressOf("ada"));
    lonely.next(ConnectionServiceEvent::CONNECTION_HAS_FAILED);
    EXPECT_THAT(lonely.eventsAfter(300ms), ElementsAre("connectionFailed"));

    lonely.forgetEvents();
    lonely.service().loginWithUserID("7", PASSWORD);
    lonely.next(ConnectionServiceEvent::CONNECTION_HAS_FAILED);
    // A login without a link announces loading twice but reports one failure. On a live link
    // loading is announced once, as the accounts test shows.
    EXPECT_THAT(lonely.eventsAfter(300ms), ElementsAre("loadStarted", "loadStarted", "connectionFailed"));
    EXPECT_FALSE(lonely.service().holdsPassword());
}

// Needs no server, so it does not use the fixture. It expects the same event lists as the
// unreachable server test, so a bad setting gives the user the same ending as a dead server.
TEST(GatewaySettings, APortThatIsNoNumberFailsAsAnUnreachableServerDoes) {
    OnlineGateway misconfigured("none");
    misconfigured.service().checkEmail(addressOf("ada"));
    misconfigured.next(ConnectionServiceEvent::CONNECTION_HAS_FAILED);
    EXPECT_THAT(misconfigured.eventsAfter(300ms), ElementsAre("connectionFailed"));

    misconfigured.forgetEvents();
    misconfigured.service().loginWithUserID("7", PASSWORD);
    misconfigured.next(ConnectionServiceEvent::CONNECTION_HAS_FAILED);
    EXPECT_THAT(misconfigured.eventsAfter(300ms), ElementsAre("loadStarted", "loadStarted", "connectionFailed"));
    EXPECT_FALSE(misconfigured.service().holdsPassword());
}

/// What one side of a game knows: the game as the app merges it, and the board.
struct Seat {
    // A reference, so copies of a Seat still talk to the same device, and that device must outlive
    // them all.
    OnlineGateway& device;
    GameVO game;
    CardList board;

    // Merges an update instead of replacing the game. Only the turn, the rack and the state are
    // taken over, so values from the join, such as the game ID, are kept.
    void take(const GameUpdateEvent& event) {
        const GameVO& update = *event.gameVO;
        game.isMyTurn = update.isMyTurn;
        game.playersRack = update.playersRack;
        game.gameState = update.gameState;
        // Cards are appended with no check for duplicates, so an update may list only cards that
        // are new to this board. For the host the first update brings the seven opening cards onto
        // an empty board.
        for (const auto& card : update.cardsOnBoard) {
            board.push_back(card);
        }
        // Only a play puts its cards on the board; those of other moves must not be added. The
        // move is absent when the update announces the opponent's arrival.
        if (event.moveVO && event.moveVO->moveType == MoveVO::PLAY) {
            for (const auto& card : orEmpty(event.moveVO->cardsUsed)) {
                board.push_back(card);
            }
        }
    }

    /// A play if it sees one, else a pass.
    [[nodiscard]] MoveVO chooseMove() const {
        if (auto play = support::findPlay(board, orEmpty(game.playersRack))) {
            return *play;
        }
        // The pass carries an empty card list rather than an unset one, as the other passes sent
        // during a game here do.
        return {.moveType = std::string(MoveVO::PASS), .cardsUsed = CardList{}};
    }
};

/// Opens a game of `mode` between the two, and returns them with the one to move first.
std::pair<Seat, Seat> startGame(OnlineGateway& host, OnlineGateway& guest, std::string_view mode, int stake) {
    // The empty third argument names no Facebook friend, which makes this an open search. The
    // server puts the host in a waiting game that has no opponent yet.
    host.service().createGame(mode, stake, "", "");
    const auto& waiting = host.next(GameUpdateEvent::JOIN_GAME);
    EXPECT_EQ(waiting.gameVO->gameState, TessaroGameConstants::GAMESTATE_PREPARING);
    EXPECT_FALSE(waiting.moveVO);
    // The host's board starts empty because its opening cards come with the later TURN_TAKEN. The
    // guest's come with the join itself, so taking them from both events would count them twice.
    Seat hostSeat{host, *waiting.gameVO, {}};

    // The same mode and stake let the server match this search with the waiting game. The equal
    // game IDs below confirm that no second game was opened.
    guest.service().createGame(mode, stake, "", "");
    const auto& joined = guest.next(GameUpdateEvent::JOIN_GAME);
    Seat guestSeat{guest, *joined.gameVO, joined.gameVO->cardsOnBoard};
    EXPECT_EQ(joined.gameVO->gameID, waiting.gameVO->gameID);

    const auto& started = host.next(GameUpdateEvent::TURN_TAKEN);
    EXPECT_FALSE(started.moveVO) << "the opponent's arrival is no move";
    EXPECT_EQ(started.gameVO->playerNumberOfPassesUntilAutoResign, 3);
    hostSeat.take(started);
    EXPECT_EQ(hostSeat.board.size(), 7U);
    EXPECT_EQ(hostSeat.game.playersRack->size(), 7U);
    // The server decides who begins, so the order of the pair is independent of who hosted.
    // Callers can treat the first seat as the one allowed to move.
    if (hostSeat.game.isMyTurn) {
        return {hostSeat, guestSeat};
    }
    return {guestSeat, hostSeat};
}

/// Sends the move, and hands each side the update that answers it.
void play(Seat& mover, Seat& other, const MoveVO& move) {
    // The seat passed as mover must hold the turn. Both devices receive the update, the sender
    // included, so neither seat changes until the server has answered.
    mover.device.service().processTurnFromUser(move);
    for (Seat* seat : {&mover, &other}) {
        const auto& update = seat->device.next(GameUpdateEvent::TURN_TAKEN);
        // Ends play() if the move is missing, since the next line reads it. A fatal assertion
        // leaves only this function, and the calling test goes on.
        ASSERT_TRUE(update.moveVO);
        EXPECT_EQ(update.moveVO->moveType, move.moveType);
        seat->take(update);
    }
}

// One mode with its stake, and the balances expected of both players after one game.
struct GameCase {
    std::string_view mode;
    int stake;
    Transport transport;
    int winnersCoins;
    int losersCoins;
};

class GatewayGame : public GatewayTest, public testing::WithParamInterface<GameCase> {};

TEST_P(GatewayGame, IsPlayedFromTheSearchToTheLastMoveAndTheCoins) {
    const GameCase& mode = GetParam();
    auto ada = player("ada", mode.transport);
    auto bea = player("bea", mode.transport);
    auto [mover, other] = startGame(*ada, *bea, mode.mode, mode.stake);

    // May be a pass if the dealt cards offer no play. The checks below hold either way, since a
    // pass also hands over the turn.
    const MoveVO first = mover.chooseMove();
    play(mover, other, first);
    EXPECT_FALSE(mover.game.isMyTurn);
    EXPECT_TRUE(other.game.isMyTurn);
    // Each board was built from its own device's updates, so equality shows that both sides were
    // told of the same cards.
    EXPECT_EQ(mover.board, other.board);

    // The turn has passed to the other seat, so it can resign now, which makes the first mover the
    // winner whose coins are checked below.
    play(other, mover, {.moveType = std::string(MoveVO::RESIGN)});
    EXPECT_EQ(mover.game.gameState, TessaroGameConstants::GAMESTATE_OVER);
    EXPECT_EQ(other.game.gameState, TessaroGameConstants::GAMESTATE_OVER);
    expectCoins(mover.device, mode.winnersCoins);
    expectCoins(other.device, mode.losersCoins);
}

// Accounts start with 100 coins. A friendly game with no stake leaves both at 98. Ranked at 5
// leaves the winner at 103 and the loser at 95; adrenaline at 10 leaves them at 106 and 90. The
// winner thus gains less than the loser gives up.
INSTANTIATE_TEST_SUITE_P(EachMode, GatewayGame,
                         testing::Values(GameCase{TessaroGameConstants::FRIENDLY_GAME, 0, Transport::Socket, 98, 98},
                                         GameCase{TessaroGameConstants::RANKED_GAME, 5, Transport::Socket, 103, 95},
                                         GameCase{TessaroGameConstants::ADRENALINE_GAME, 10, Transport::Http, 106, 90}),
                         [](const auto& info) { return std::string(info.param.mode) + nameOf(info.param.transport); });

TEST_F(GatewayTest, InvitesByEmailAddressAndByFacebookID) {
    auto ada = player("ada");
    auto bea = device();
    bea->service().connect();
    bea->next(ConnectionServiceEvent::CONNECTION_ESTABLISHED);
    bea->service().createAccountWithFacebook("5551234", "bea", addressOf("bea"));
    bea->next(AccountCreationEvent::ACCOUNT_CREATION_SUCCESS);
    bea->service().loginWithFacebook("5551234", "bea", addressOf("bea"));
    bea->next(LoginEvent::ATTEMPT_SUCCESS);

    // An unknown address and, below, an unknown Facebook ID must both end in the same event.
    ada->service().inviteViaEmail(TessaroGameConstants::FRIENDLY_GAME, "nobody@example.com", 0);
    ada->next(CreateGameEvent::EMAIL_NOT_LINKED_TO_TESSARO_ACCOUNT);
    ada->service().createGame(TessaroGameConstants::FRIENDLY_GAME, 0, "999", "");
    ada->next(CreateGameEvent::EMAIL_NOT_LINKED_TO_TESSARO_ACCOUNT);

    // The unary plus turns each captureless lambda into a plain function pointer. Every lambda has
    // a type of its own, so without it the braced list would have no common element type to loop
    // over.
    for (const auto invite : {+[](OnlineGateway& host) {
                                  host.service().inviteViaEmail(TessaroGameConstants::FRIENDLY_GAME, addressOf("bea"),
                                                                0);
                              },
                              +[](OnlineGateway& host) {
                                  host.service().createGame(TessaroGameConstants::FRIENDLY_GAME, 0, "5551234", "");
                              }}) {
        invite(*ada);
        const std::string gameID = ada->next(GameUpdateEvent::JOIN_GAME).gameVO->gameID;
        bea->service().requestFullGameList();
        const auto& list = *bea->next(GameListEvent::RECEIVED_GAME_LIST).gameList;
        ASSERT_FALSE(list.empty());
        // The newest game must come last. This matters on the second round, when the first game
        // has not been ended and may still be listed.
        EXPECT_EQ(list.back()->gameID, gameID);
        EXPECT_EQ(list.back()->opponentName, "ada");

        bea->service().joinGame(gameID);
        EXPECT_EQ(bea->next(GameUpdateEvent::JOIN_GAME).gameVO->opponentName, "ada");
        EXPECT_EQ(ada->next(GameUpdateEvent::TURN_TAKEN).gameVO->opponentName, "bea");
        // Nobody leaves the first game before the second round, so joining must also move the
        // current room on to the new game.
        EXPECT_EQ(bea->service().currentRoom()->getSimpleRoomID(), gameID);
    }
}

TEST_F(GatewayTest, ChatsFollowsTheListCancelsAndDismisses) {
    auto ada = player("ada");
    auto bea = player("bea");
    // Stores two games on the device itself. They must appear in the full list after the server's
    // games, and stay there when a server game is dismissed or cancelled.
    ada->storeLocalGame("Cy");
    ada->storeLocalGame("Di");
    ada->forgetEvents();

    // Chat is only for a friendly game that began with an invitation.
    ada->service().inviteViaEmail(TessaroGameConstants::FRIENDLY_GAME, addressOf("bea"), 0);
    const std::string gameID = ada->next(GameUpdateEvent::JOIN_GAME).gameVO->gameID;
    bea->service().joinGame(gameID);
    EXPECT_TRUE(bea->next(GameUpdateEvent::JOIN_GAME).gameVO->chatAllowed);
    ada->next(GameUpdateEvent::TURN_TAKEN);

    // Holds characters that XML treats specially, the end mark of a CDATA section, a bar and
    // letters outside ASCII. An encoding slip on the way out or back would change the text
    // compared below.
    const std::string line = "a & b < c ]]> d | e — Ωμέγα 中文";
    ada->service().sendChatMessageToCurrentRoom(line);
    // The sender gets its own line back from the server as well, so a chat shows on both sides
    // through the same event.
    for (auto* device : {ada.get(), bea.get()}) {
        const auto& chat = device->next(ChatUpdateEvent::EVENT_CHAT_UPDATE);
        ASSERT_EQ(chat.messages.size(), 1U);
        EXPECT_EQ(chat.messages[0].message, line);
    }
    // Hands a document straight to Bea's listeners, bypassing the server. Listeners run during the
    // call, so the checks that follow read events() without waiting.
    const auto pushToBea = [&bea](std::string_view name, const std::string& document) {
        const std::string arguments[] = {document};
        bea->service().syndarInstance()->getMessageManager().notifyMessageListeners(
            {.name = name, .arguments = arguments});
    };
    const auto updateOf = [](const std::string& id) {
        return "<r><message type='gameDetails'><id>" + id + "</id></message><message type='gameTurn'/></r>";
    };
    const std::string chat = "<r><chat sender='msgOpponent' timestamp='9'>late</chat></r>";
    bea->forgetEvents();
    pushToBea("MESSAGE_gameCurrentlyViewedUpdateEvent", updateOf("another"));
    EXPECT_THAT(bea->events(), Not(Contains("turnUpdated")));
    // The counterpart of the push above. The same document with the right ID does take effect, so
    // the earlier silence came from the ID and not from an unreadable message.
    pushToBea("MESSAGE_gameCurrentlyViewedUpdateEvent", updateOf(gameID));
    EXPECT_THAT(bea->events(), Contains("turnUpdated"));

    // Once Bea has left, the game reaches her only as a change of her list.
    bea->service().continueListeningForGameListUpdates();
    // Listening for list updates starts before the room is left, so no change can fall between the
    // two.
    bea->service().leaveGame(gameID);
    EXPECT_FALSE(bea->service().currentRoom());
    bea->forgetEvents();
    // The game's own ID no longer matches once the room is left. The empty ID is tried as well,
    // because it must not count as a match for having no current room, and a late chat must be
    // dropped too.
    pushToBea("MESSAGE_gameCurrentlyViewedUpdateEvent", updateOf(gameID));
    pushToBea("MESSAGE_gameCurrentlyViewedUpdateEvent", updateOf(""));
    pushToBea("MESSAGE_gameCurrentlyViewedChatEvent", chat);
    EXPECT_THAT(bea->events(), Not(testing::AnyOf(Contains("turnUpdated"), Contains("chatUpdateEventChatUpdate"))));
    ada->service().processTurnFromUser({.moveType = std::string(MoveVO::RESIGN)});
    ada->next(GameUpdateEvent::TURN_TAKEN);
    const auto& changed = *bea->next(GameListEvent::UPDATE_SINGLE_GAME).gameList;
    ASSERT_EQ(changed.size(), 1U);
    EXPECT_EQ(changed[0]->gameID, gameID);
    EXPECT_EQ(changed[0]->gameState, TessaroGameConstants::GAMESTATE_OVER);
    EXPECT_THAT(bea->eventsAfter(200ms), Not(Contains("turnUpdated")));

    // Reduces a freshly fetched list to "opponent state" strings, so that order, opponents and
    // states can be compared in one go.
    const auto listOf = [](OnlineGateway& device) {
        device.service().requestFullGameList();
        std::vector<std::string> names;
        for (const auto& game : *device.next(GameListEvent::RECEIVED_GAME_LIST).gameList) {
            names.push_back(game->opponentName + " " + game->gameState);
        }
        return names;
    };
    EXPECT_THAT(listOf(*ada), ElementsAre("bea GameOVER", "Cy GamePLAY", "Di GamePLAY"));
    ada->service().dismissGame({.gameID = gameID, .gameState = std::string(TessaroGameConstants::GAMESTATE_OVER)});
    EXPECT_THAT(listOf(*ada), ElementsAre("Cy GamePLAY", "Di GamePLAY"));

    ada->service().createGame(TessaroGameConstants::FRIENDLY_GAME, 0, "", "");
    const GameVO waiting = *ada->next(GameUpdateEvent::JOIN_GAME).gameVO;
    EXPECT_FALSE(waiting.chatAllowed);
    // A cancel applies only to the game on view. One that names another game must neither leave
    // the room nor turn the page back.
    ada->service().cancelCurrentGame({.gameID = "another"});
    EXPECT_THAT(ada->eventsAfter(100ms), Not(Contains("backPage")));
    ada->service().cancelCurrentGame(waiting);
    ada->next(PageEvent::BACK_PAGE);
    EXPECT_FALSE(ada->service().currentRoom());
    // Dismissing a game that has already been cancelled must not disturb the remaining list.
    ada->service().dismissGame(waiting);
    EXPECT_THAT(listOf(*ada), ElementsAre("Cy GamePLAY", "Di GamePLAY"));
    // Of the starting 100 coins, the one finished friendly game took 2. The cancelled search must
    // leave no charge behind.
    expectCoins(*ada, 98);
}

TEST_F(GatewayTest, FetchesStatisticsAndBothLeaderboards) {
    auto ada = player("ada");
    auto bea = player("bea");
    auto [mover, other] = startGame(*ada, *bea, TessaroGameConstants::RANKED_GAME, 5);
    play(mover, other, mover.chooseMove());
    // A change of the account's attributes brings fresh statistics without being asked.
    mover.device.forgetEvents();
    play(other, mover, {.moveType = std::string(MoveVO::RESIGN)});
    EXPECT_TRUE(mover.device.hears("detailUpdated"));

    // One reply name answers both requests, so the second waits for the first.
    ada->forgetEvents();
    ada->service().requestAllTimeScores();
    ada->service().requestTodaysScores();
    // Both answers share a reply name, so the service must tell them apart by the order of the
    // requests. The exact list below shows each reported once, in that order.
    const auto allTime = ada->next(UserStatsDataEvent::RECEIVE_ALL_TIME_SCORES);
    const auto today = ada->next(UserStatsDataEvent::RECEIVE_TODAYS_SCORES);
    EXPECT_THAT(ada->events(), ElementsAre("receiveAllTimeScores", "receiveTodaysScores"));
    // Score events carry the board and the player's own score, but not the account statistics that
    // UPDATE_STATS brings.
    for (const auto* scores : {&allTime, &today}) {
        EXPECT_FALSE(scores->statsVO);
        ASSERT_TRUE(scores->leaderboardVector);
        ASSERT_TRUE(scores->userScoreVO);
        EXPECT_EQ(scores->userScoreVO->username, "ada");
    }
}

TEST_F(GatewayTest, NoRequestWaitsForGoodOnALostLink) {
    auto ada = player("ada");
    auto bea = player("bea");
    auto [mover, other] = startGame(*ada, *bea, TessaroGameConstants::FRIENDLY_GAME, 0);
    // Copied before the link is lost, so that the requests below can still name a real game.
    const GameVO game = mover.game;

    // A close that the gateway did not ask for is a loss, whoever made it.
    ada->service().syndarInstance()->getConnectionManager().disconnect();
    ada->next(ConnectionServiceEvent::SERVER_KILL_CONNECT);
    EXPECT_FALSE(ada->service().isConnected());
    EXPECT_FALSE(ada->service().currentRoom());

    ada->forgetEvents();
    ada->service().processTurnFromUser({.moveType = std::string(MoveVO::PASS), .cardsUsed = CardList{}});
    ada->service().createGame(TessaroGameConstants::FRIENDLY_GAME, 0, "", "");
    ada->service().inviteViaEmail(TessaroGameConstants::FRIENDLY_GAME, addressOf("bea"), 0);
    ada->service().joinGame(game.gameID);
    ada->service().requestAllTimeScores();
    // Five requests, five failures, and read without waiting: on a lost link each request must
    // fail at once instead of waiting for an answer that cannot come.
    EXPECT_THAT(ada->events(),
                ElementsAre("loadFailedZomg", "loadFailedZomg", "loadFailedZomg", "loadFailedZomg", "loadFailedZomg"));
    ada->service().sendChatMessageToCurrentRoom("anyone?");
    ada->service().cancelCurrentGame(game);
    // Reports failure through its return value, unlike the requests above, which raise an event.
    EXPECT_FALSE(ada->service().changePassword("newer"));
    EXPECT_THAT(bea->eventsAfter(200ms), Not(Contains("chatUpdateEventChatUpdate")));

    // With nobody logged in, a logout leaves the link as it is, and its loss is still heard.
    auto cy = device();
    cy->service().connect();
    cy->next(ConnectionServiceEvent::CONNECTION_ESTABLISHED);
    cy->service().logout("", "");
    EXPECT_TRUE(cy->service().isConnected());

    // Bea is logged in and Cy is only connected. Both must hear of the loss, so the report does
    // not depend on a login.
    server.kill();
    for (auto* gateway : {bea.get(), cy.get()}) {
        gateway->next(ConnectionServiceEvent::SERVER_KILL_CONNECT);
        EXPECT_FALSE(gateway->service().isConnected());
    }
}

TEST_F(GatewayTest, ATurnThatCannotBeSentLowersTheDial) {
    auto ada = player("ada");
    // Ada is in no game yet, so there is no room to send the turn to.
    ada->service().processTurnFromUser({.moveType = std::string(MoveVO::PASS)});
    ada->next(LoadingStatusEvent::FAILED);

    auto bea = player("bea");
    auto [mover, other] = startGame(*ada, *bea, TessaroGameConstants::FRIENDLY_GAME, 0);
    // The start of the game has already raised turnUpdated on the host. Forgetting it here keeps
    // it from spoiling the check that the refused move reached nobody.
    mover.device.forgetEvents();
    other.device.forgetEvents();
    // A joker swap that names no cards cannot be sent, so the failure has to come from the mover's
    // own side.
    mover.device.service().processTurnFromUser({.moveType = std::string(MoveVO::SWAP_JOKER), .cardsUsed = CardList{}});
    mover.device.next(LoadingStatusEvent::FAILED);
    EXPECT_THAT(other.device.eventsAfter(200ms), Not(Contains("turnUpdated")));
    // The mover still has the turn: a valid pass goes through, so the failed try used nothing up.
    play(mover, other, {.moveType = std::string(MoveVO::PASS), .cardsUsed = CardList{}});
}

TEST_F(GatewayTest, AJoinResultDoesNotTakeThePlayerFromALocalGame) {
    auto ada = player("ada");
    ada->service().createGame(TessaroGameConstants::FRIENDLY_GAME, 0, "", "");
    // Opened straight after the search is sent, so the join result arrives when the player is
    // already elsewhere.
    ada->openLocalGame();
    EXPECT_THAT(ada->eventsAfter(500ms), Not(Contains("joinsGame")));
    EXPECT_FALSE(ada->service().currentRoom());
    const auto& rooms = ada->service().syndarInstance()->getRoomManager();
    // Suppressing the page change is not enough. The room that the late join entered must also be
    // left, or the player would stay in a game they cannot see.
    OnlineGateway::waitFor([&] { return rooms.getRooms().empty(); }, "the game's room to be left");
}

TEST_F(GatewayTest, AnAnswerThatNoFlowKnowsLowersTheDial) {
    auto ada = player("ada");
    // Each case pairs a request with a reply that the service cannot use: a result without its
    // content, an error code that no flow handles, and a document that is cut off.
    const struct {
        std::function<void(IServerConnectionService&)> request;
        std::string_view answerName;
        std::string answer;
    } cases[] = {
        {[](auto& service) { service.createAccountWithEmailAddress(addressOf("cy"), "cyril", PASSWORD); },
         "MESSAGE_accountCreatedOnServer", "<reply><message type='createAccountResult'/></reply>"},
        {[](auto& service) { service.createGame(TessaroGameConstants::FRIENDLY_GAME, 0, "", ""); },
         "MESSAGE_roomCouldNotBeCreated", "<r><message type='error'><errorCode>299</errorCode></message></r>"},
        {[](auto& service) { service.requestFullGameList(); }, "MESSAGE_receivedListOfGames", "<r><message>"},
    };
    for (const auto& [request, answerName, answer] : cases) {
        ada->forgetEvents();
        request(ada->service());
        // The answer is handed over before the server's own can arrive.
        const std::string arguments[] = {answer};
        ada->service().syndarInstance()->getMessageManager().notifyMessageListeners(
            {.name = answerName, .arguments = arguments});
        EXPECT_THAT(ada->events(), Contains("loadFailedZomg")) << answerName;
        EXPECT_FALSE(ada->showsDial()) << answerName;
        // The server's genuine answer to the same request may still arrive in this time. The
        // request has already been given up, so that answer must not bring it back to life.
        EXPECT_THAT(ada->eventsAfter(300ms), Not(testing::AnyOf(Contains("accountCreationSuccess"),
                                                                Contains("joinsGame"), Contains("recievedGameList"))))
            << answerName;
    }
}

TEST_F(GatewayTest, AJoinThatTheServerRefusesOrThatIsNotSentLowersTheDial) {
    auto ada = player("ada");
    // The server knows no such room. The refusal must end the loading state without taking the
    // player to a game page.
    ada->service().joinGame("game_404");
    ada->next(LoadingStatusEvent::FAILED);
    EXPECT_THAT(ada->events(), Not(Contains("joinsGame")));

    // The library sends no join for a room that the client is in, and so nothing answers it.
    ada->service().createGame(TessaroGameConstants::FRIENDLY_GAME, 0, "", "");
    const std::string gameID = ada->next(GameUpdateEvent::JOIN_GAME).gameVO->gameID;
    ada->service().joinGame(gameID);
    ada->next(LoadingStatusEvent::FAILED);
}

TEST(GatewayCoins, ASearchBeyondThePlayersMeansIsRefused) {
    // Starts its own server, because the fixture's always runs with its usual coins.
    support::ServerProcess poorServer({"--starting-coins", "1"});
    auto ada = std::make_unique<OnlineGateway>(poorServer.port());
    ada->service().checkEmail(addressOf("ada"));
    ada->next(AccountCreationEvent::GOTO_ACCOUNT_CREATION);
    ada->service().createAccountWithEmailAddress(addressOf("ada"), "ada", PASSWORD);
    const std::string userID = ada->next(AccountCreationEvent::ACCOUNT_CREATION_SUCCESS).userID;
    ada->service().loginWithUserID(userID, PASSWORD);
    ada->next(LoginEvent::ATTEMPT_SUCCESS);
    // The account holds 1 coin and the stake is 5, so the search must be turned down with its own
    // event rather than a general failure.
    ada->service().createGame(TessaroGameConstants::RANKED_GAME, 5, "", "");
    ada->next(CreateGameEvent::CANT_AFFORD_GAME);
}

TEST_F(GatewayTest, ChecksWhichFacebookFriendsPlay) {
    // Bea gets an account but never logs in. She must still be reported as playing, so the check
    // depends on the account and not on her being online.
    auto bea = device();
    bea->service().connect();
    bea->next(ConnectionServiceEvent::CONNECTION_ESTABLISHED);
    bea->service().createAccountWithFacebook("5551234", "bea", addressOf("bea"));
    bea->next(AccountCreationEvent::ACCOUNT_CREATION_SUCCESS);

    auto ada = player("ada");
    std::optional<std::vector<std::string>> answer;
    // The reply holds one word for each friend, in the order asked: only the second ID has an
    // account, which gives false, true, false. The callback writes to a local variable, so the
    // test must wait for it before returning.
    ada->service().validateFacebookFriendsList({.friends = {{.id = "1"}, {.id = "5551234"}, {.id = "2"}}},
                                               [&answer](const std::vector<std::string>& said) { answer = said; });
    // The optional tells an answer that has not come yet from one that came back empty.
    OnlineGateway::waitFor([&] { return answer.has_value(); }, "the friends check");
    EXPECT_THAT(*answer, ElementsAre("false", "true", "false"));
}

}  // namespace
}  // namespace tessaro
