/*
 * Runs the app against a real server process and checks what the player is left with when the
 * server dies, falls silent, restarts or sees the same account log in elsewhere. The suites share
 * one fixture, which owns the server, an optional relay and the second player. A flow test picks
 * its transport, logs in, breaks something and then waits with reaches(), which moves the app's
 * clock while it polls. The start-up tests set ports and launch by themselves, since their fault
 * comes before a login. Coins, game IDs and turns are compared across the fault, so a lost game or
 * a stake taken twice shows up.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/GameUpdateEvent.h"
#include "app/events/JoinOrLeaveRoomEvent.h"
#include "app/events/LoginEvent.h"
#include "app/models/IConnectionServiceModel.h"
#include "app/models/IConnectionStateModel.h"
#include "app/models/ICurrentGameModel.h"
#include "app/models/IGameListModel.h"
#include "app/models/IUserStatsModel.h"
#include "app/services/IPassAndPlayGamesService.h"
#include "app/services/IServerConnectionService.h"
#include "app/services/IUserDetailsService.h"
#include "app/views/DisconnectionPanel.h"
#include "support/app/AppFixture.h"
#include "support/app/OnlineGateway.h"
#include "support/platform/WaitUntil.h"
#include "support/server/HttpOnlyRelay.h"
#include "support/server/ServerProcess.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <gmock/gmock.h>

#include <optional>

namespace tessaro {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Copy = TessaroCopyConstants;
using support::OnlineGateway;

// Socket lets the app talk to the server's own port, while Http puts an HttpOnlyRelay between the
// two.
enum class Transport { Socket, Http };

// Shared by both players. The accounts are created with it, so each later login has to send the
// same text.
const std::string PASSWORD = "opensesame";

/// The whole app against the real server, with a second player on a device of its own, while the server or the link
/// fails under them.
struct WholeAppFaults : Test, support::AppFixture {
    // Set in the constructor, and so ahead of each launch() in these tests.
    WholeAppFaults() { onlineService = Source::Real; }

    /// Lets the sockets and the app's clock move until `condition` holds.
    [[nodiscard]] bool reaches(const std::function<bool()>& condition, std::chrono::milliseconds patience = 30s) {
        // Each check moves the app's clock by one frame only. A condition that has to outlast a
        // long timeout in the app should advance the clock further itself, as the silent link test
        // does with a second per check.
        return support::waitUntil(
            [&] {
                advance(platform::Scheduler::FRAME_INTERVAL);
                return condition();
            },
            patience);
    }

    /// Whether the app stands on `page`, with nothing waiting and no panel over it.
    [[nodiscard]] bool restsOn(const PageName& page) const {
        return currentPage() == page && !showsDial() && !find<DisconnectionPanel>();
    }

    // Call this before the app is launched, because it only changes the settings. Just the app
    // goes through the relay: accounts and the second player use server.port() directly, so they
    // work the same under both transports.
    void useTransport(Transport transport) {
        environment.settings.port = server.port();
        if (transport == Transport::Http) {
            relay.emplace(server.port());
            environment.settings.port = relay->port();
        }
    }

    /// Logs the app in as a player who has an account on the server and has played on this device before, and
    /// returns the account's id.
    std::string startLoggedInAs(const std::string& name) {
        // The account is made through a temporary gateway that is gone after this statement, so it
        // does not count as a second login beside the app's.
        const std::string userID = OnlineGateway(server.port()).createAccount(name, PASSWORD);
        launch();
        auto& details = get<IUserDetailsService>();
        details.setEmailAddress(OnlineGateway::addressOf(name));
        details.setUserID(userID);
        details.setPassword(PASSWORD);
        // The details are stored before the configuration is answered, so the app already has a
        // known player when it goes on from there.
        answerConfig(MaintenanceEvent::SERVER_IS_OK);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and this method
        // returns a string. A failed login is therefore reported, but the caller carries on.
        EXPECT_TRUE(reaches([this] { return restsOn(PageEvent::HOME_PAGE); })) << currentPage();
        return userID;
    }

    // Dereferences the stats, so they must have arrived. After a reconnect that is ensured by the
    // wait for hasUserStats().
    [[nodiscard]] int coins() const { return get<IUserStatsModel>().userStats()->coins; }

    /// Logs the app in as Ada, who then meets Bea in a ranked game, and returns Ada's account id once it is her turn.
    std::string startRankedGameAgainstBea() {
        // Kept in a member so that Bea stays logged in after this method returns and can still
        // move later in the test.
        bea = std::make_unique<OnlineGateway>(server.port());
        bea->logIn(bea->createAccount("bea", PASSWORD), PASSWORD);
        const std::string userID = startLoggedInAs("ada");
        // Read before the game is created, while the stake has not been taken yet. Later checks
        // expect exactly one stake less than this.
        coinsBefore = coins();
        startRankedGameAgainst(*bea);
        gameID = openGame()->gameID;
        return userID;
    }

    // Asks the model anew on each call, so a polled condition sees the present state of the game
    // and not an old copy.
    [[nodiscard]] std::shared_ptr<GameVO> openGame() const { return get<ICurrentGameModel>().coreInformation(); }

    /// Meets the opponent in a ranked game, and returns once it is the app's turn.
    void startRankedGameAgainst(OnlineGateway& opponent) {
        // The app asks first and is on the game page before the opponent asks for the same mode
        // and stake. The server can then pair the two requests, and an opponent's name in the
        // model is the sign that it did.
        send(CreateGameEvent(CreateGameEvent::CREATE_GAME, TessaroGameConstants::RANKED_GAME,
                             TessaroGameConstants::RANKED_GAME_STAKE));
        ASSERT_TRUE(reaches([this] { return currentPage() == PageEvent::GAME_PAGE && !showsDial(); }));
        opponent.service().createGame(TessaroGameConstants::RANKED_GAME, TessaroGameConstants::RANKED_GAME_STAKE, "",
                                      "");
        ASSERT_TRUE(reaches([this] { return !openGame()->opponentName.empty(); })) << "the opponent never came";
        // Either side may be given the first turn. If it is the opponent's, she passes, so that
        // the callers can rely on the app being the one to move.
        if (!openGame()->isMyTurn) {
            opponent.service().processTurnFromUser(PASS);
            ASSERT_TRUE(reaches([this] { return openGame()->isMyTurn; }));
        }
    }

    void pass() { send(GameUpdateEvent(GameUpdateEvent::TAKE_TURN, nullptr, PASS)); }

    /// Closes the notice of the offline home page and reconnects from it.
    void reconnectFromTheHomePage() {
        // Only Reconnect is tapped here, so the caller must already have closed the notice with
        // Okay.
        tap(Copy::BUTTON_TEXT_RECONNECT);
        // The home page alone is not enough to wait for, as it also shows while offline. The stats
        // have to be there too, because callers read coins() next.
        ASSERT_TRUE(reaches([this] { return restsOn(PageEvent::HOME_PAGE) && get<IUserStatsModel>().hasUserStats(); }))
            << currentPage();
        EXPECT_TRUE(isOnlineServiceBound());
        EXPECT_TRUE(get<IConnectionStateModel>().isConnected());
    }

    // Yields an empty list both when the model has no list yet and when the list holds no games.
    // Tests therefore wait for an ID to appear, or for the loading text to go, before they
    // compare.
    [[nodiscard]] std::vector<std::string> onlineGameIDs() const {
        std::vector<std::string> ids;
        if (const auto& games = get<IGameListModel>().gamesList()) {
            for (const auto& game : *games) {
                ids.push_back(game->gameID);
            }
        }
        return ids;
    }

    const MoveVO PASS{.moveType = std::string(MoveVO::PASS), .cardsUsed = CardList{}};
    // Declared ahead of the relay and Bea, so it is running before they need its port and is
    // destroyed after both of them.
    support::ServerProcess server{{"--seed", "7"}};
    // Empty unless useTransport() was given Http.
    std::optional<support::HttpOnlyRelay> relay;
    std::unique_ptr<OnlineGateway> bea;
    // Together with gameID, this is what a test remembers from before the fault.
    // startRankedGameAgainstBea() fills both, and tests without that game set the coins themselves
    // if they need them.
    int coinsBefore = 0;
    std::string gameID;
};

struct ServerKilledInMidTurn : WholeAppFaults, WithParamInterface<Transport> {};

// The whole round is played once per transport: lose the server in mid-turn, land on the offline
// home page, reconnect, and find the same game with its stake taken once.
TEST_P(ServerKilledInMidTurn, EndsOfflineAndTheGameGoesOnOnceItIsBack) {
    useTransport(GetParam());
    startRankedGameAgainstBea();

    // Nothing waits between the pass and the kill, so the server may or may not have recorded the
    // move. The end of the test accepts both outcomes.
    pass();
    server.kill();
    ASSERT_TRUE(reaches([this] { return currentPage() == PageEvent::HOME_PAGE && !showsDial(); })) << currentPage();
    EXPECT_TRUE(shows(Copy::LOST_CONNECTION_BUT_CAN_PLAY_LOCALLY));
    EXPECT_FALSE(isOnlineServiceBound());
    tap(Copy::BUTTON_TEXT_OKAY);

    server.restart();
    reconnectFromTheHomePage();
    EXPECT_TRUE(reaches([this] { return !onlineGameIDs().empty(); }));
    // ElementsAre allows exactly this one ID, so a game that was duplicated or replaced by the
    // reconnect fails here.
    EXPECT_THAT(onlineGameIDs(), ElementsAre(gameID));
    EXPECT_EQ(coins(), coinsBefore - TessaroGameConstants::RANKED_GAME_STAKE);

    // The pass either reached the server before it died or was never made: the game waits for one side, not both.
    send(JoinOrLeaveRoomEvent(JoinOrLeaveRoomEvent::PRE_JOIN_ROOM, gameID));
    ASSERT_TRUE(reaches([this] { return currentPage() == PageEvent::GAME_PAGE && !showsDial(); }));
    // If it is still Ada's turn, the pass was lost and can be made now, and it must cost exactly
    // one, for instance 3 down to 2. Otherwise the pass counted before the kill, and 2 must be
    // left already.
    if (openGame()->isMyTurn) {
        // Copied before passing, since openGame() gives the new count afterwards.
        const auto passesLeft = openGame()->playerNumberOfPassesUntilAutoResign;
        pass();
        ASSERT_TRUE(reaches([&] { return !showsDial() && !openGame()->isMyTurn; }));
        EXPECT_EQ(openGame()->playerNumberOfPassesUntilAutoResign, passesLeft - 1);
    } else {
        EXPECT_EQ(openGame()->playerNumberOfPassesUntilAutoResign, 2);
    }
}

struct SilentLink : WholeAppFaults, WithParamInterface<Transport> {};

// A frozen server keeps its process, so the app gets no answer but is not told of an end either.
// It has to give up the link by its own timeouts.
TEST_P(SilentLink, IsGivenUpAndTakenUpAgainOnceTheServerSpeaks) {
    useTransport(GetParam());
    startLoggedInAs("ada");
    server.freeze();
    ASSERT_TRUE(reaches([this] {
        // A second per check lets the app's timeouts run out long before the 30 s of patience do.
        advance(1s);
        return currentPage() == PageEvent::HOME_PAGE && shows(Copy::LOST_CONNECTION_BUT_CAN_PLAY_LOCALLY);
    })) << currentPage();
    // Gives anything still pending the chance to bring the dial back before its absence is
    // checked.
    settle();
    EXPECT_FALSE(showsDial());
    EXPECT_FALSE(isOnlineServiceBound());

    server.thaw();
    tap(Copy::BUTTON_TEXT_OKAY);
    reconnectFromTheHomePage();
}

TEST_F(WholeAppFaults, TheBackgroundDuringAGameCostsNoMove) {
    useTransport(Transport::Socket);
    startRankedGameAgainstBea();
    pass();
    // Waiting for the server's answer makes it surely Bea's turn before the app goes away.
    ASSERT_TRUE(reaches([this] { return !showsDial() && !openGame()->isMyTurn; }));

    minimise();
    // Checked without a wait: minimising has to drop the link at once.
    EXPECT_FALSE(get<IServerConnectionService>().isConnected());
    bea->service().processTurnFromUser(PASS);
    // Bea waits for her own turn to be reported before the app returns, so the list it then loads
    // should already contain her move.
    bea->next(GameUpdateEvent::TURN_TAKEN);
    restore();
    ASSERT_TRUE(reaches([this] { return restsOn(PageEvent::HOME_PAGE) && !onlineGameIDs().empty(); })) << currentPage();
    EXPECT_THAT(onlineGameIDs(), ElementsAre(gameID));
    // It can only be Ada's turn again if the app learned of the pass that was made while it was
    // away.
    EXPECT_TRUE(get<IGameListModel>().gamesList()->front()->isMyTurn);
    EXPECT_EQ(coins(), coinsBefore - TessaroGameConstants::RANKED_GAME_STAKE);
}

TEST_F(WholeAppFaults, ALoginElsewhereEndsOnALoginPageThatWorks) {
    useTransport(Transport::Socket);
    const std::string userID = startLoggedInAs("ada");
    // The same account logs in from a second device, which ends the app's session. The app must
    // then forget the stored details, or it could go on logging in with them.
    OnlineGateway(server.port()).logIn(userID, PASSWORD);
    ASSERT_TRUE(reaches([this] { return shows(Copy::USER_ALREADY_LOGGED_IN_MESSAGE); }));
    EXPECT_FALSE(showsDial());
    EXPECT_FALSE(get<IUserDetailsService>().hasDetails());

    tap(Copy::BUTTON_TEXT_OKAY);
    ASSERT_TRUE(reaches([this] { return restsOn(PageEvent::LOGIN_PAGE); })) << currentPage();
    EXPECT_FALSE(shows(Copy::USER_ALREADY_LOGGED_IN_MESSAGE));
    // Logging in by hand takes two steps. The check sends the address and has to yield a user ID
    // first, because the login event after it carries just the password.
    send(LoginEvent(LoginEvent::ATTEMPT_EMAIL_CHECK, "", "", OnlineGateway::addressOf("ada")));
    ASSERT_TRUE(reaches([this] { return !showsDial() && get<IUserDetailsService>().userID(); }));
    send(LoginEvent(LoginEvent::ATTEMPT_EMAIL_LOGIN, "", PASSWORD));
    EXPECT_TRUE(reaches([this] { return restsOn(PageEvent::HOME_PAGE); })) << currentPage();
}

TEST_F(WholeAppFaults, ALoginElsewhereDuringAnOnlineGameKeepsTheGameForTheNextLogin) {
    useTransport(Transport::Socket);
    const std::string userID = startRankedGameAgainstBea();
    // The pass is confirmed before the second login, so unlike after a kill there is only one
    // right outcome at the end: the game is listed and it is not Ada's turn.
    pass();
    ASSERT_TRUE(reaches([this] { return !showsDial() && !openGame()->isMyTurn; }));
    OnlineGateway(server.port()).logIn(userID, PASSWORD);
    ASSERT_TRUE(reaches([this] { return shows(Copy::USER_ALREADY_LOGGED_IN_MESSAGE) && !showsDial(); }));

    tap(Copy::BUTTON_TEXT_OKAY);
    ASSERT_TRUE(reaches([this] { return restsOn(PageEvent::LOGIN_PAGE); })) << currentPage();
    send(LoginEvent(LoginEvent::ATTEMPT_EMAIL_CHECK, "", "", OnlineGateway::addressOf("ada")));
    ASSERT_TRUE(reaches([this] { return !showsDial() && get<IUserDetailsService>().userID(); }));
    send(LoginEvent(LoginEvent::ATTEMPT_EMAIL_LOGIN, "", PASSWORD));
    ASSERT_TRUE(reaches([this] { return restsOn(PageEvent::HOME_PAGE) && !onlineGameIDs().empty(); })) << currentPage();
    EXPECT_THAT(onlineGameIDs(), ElementsAre(gameID));
    EXPECT_FALSE(get<IGameListModel>().gamesList()->front()->isMyTurn) << "the pass was kept";
    EXPECT_EQ(coins(), coinsBefore - TessaroGameConstants::RANKED_GAME_STAKE);
}

TEST_F(WholeAppFaults, AServerKilledWhileAGameIsSoughtLeavesNoDial) {
    useTransport(Transport::Socket);
    startLoggedInAs("ada");
    coinsBefore = coins();
    send(CreateGameEvent(CreateGameEvent::CREATE_GAME, TessaroGameConstants::RANKED_GAME,
                         TessaroGameConstants::RANKED_GAME_STAKE));
    // The kill follows the request without a wait, so the search may or may not have reached the
    // server.
    server.kill();
    ASSERT_TRUE(reaches([this] { return shows(Copy::LOST_CONNECTION_BUT_CAN_PLAY_LOCALLY); })) << currentPage();
    settle();
    EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE);
    EXPECT_FALSE(showsDial());

    server.restart();
    tap(Copy::BUTTON_TEXT_OKAY);
    reconnectFromTheHomePage();
    // An empty list could also mean that loading has not finished, so the count below is taken
    // only after the loading text has gone.
    EXPECT_TRUE(reaches([this] { return !shows(Copy::HOME_PAGE_LOADING_GAMES); }));
    settle();
    EXPECT_FALSE(showsDial());
    // The search either reached the server, which keeps it and its stake, or it did not: nothing in between.
    const auto searches = static_cast<int>(onlineGameIDs().size());
    EXPECT_LE(searches, 1);
    // Ties the coins to the list: with 0 searches nothing may be missing, with 1 search exactly
    // one stake. The cast to int keeps this arithmetic signed.
    EXPECT_EQ(coins(), coinsBefore - searches * TessaroGameConstants::RANKED_GAME_STAKE);
}

// No tap on Reconnect is made here. The app has to link up with the restarted server by itself
// when it is restored.
TEST_F(WholeAppFaults, AServerRestartedWhileTheAppWasAwayIsFoundOnItsReturn) {
    useTransport(Transport::Socket);
    startLoggedInAs("ada");
    minimise();
    server.restart();
    restore();
    EXPECT_TRUE(reaches([this] {
        return restsOn(PageEvent::HOME_PAGE) && get<IServerConnectionService>().isConnected();
    })) << currentPage();
}

TEST_F(WholeAppFaults, ALinkLostDuringALocalGameIsShownOnceTheGameIsLeft) {
    useTransport(Transport::Socket);
    startLoggedInAs("ada");
    send(CreateGameEvent(CreateGameEvent::CREATE_GAME, TessaroGameConstants::PASS_AND_PLAY_GAME, 0, "Bob", "Ann"));
    settle();
    tap(Copy::BUTTON_TEXT_OKAY);
    pass();
    server.kill();
    // Waits on the connection itself, because a local game must show no sign of the loss that
    // could be waited for.
    ASSERT_TRUE(reaches([this] { return !get<IConnectionServiceModel>().syndarConnectionService().isConnected(); }));
    settle();
    EXPECT_EQ(currentPage(), PageEvent::GAME_PAGE);
    EXPECT_FALSE(find<DisconnectionPanel>());

    // Leaving the game is what lets the notice appear, and the app goes offline with it.
    pressKey(support::Key::Escape);
    ASSERT_TRUE(reaches([this] { return shows(Copy::LOST_CONNECTION_BUT_CAN_PLAY_LOCALLY); })) << currentPage();
    EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE);
    EXPECT_FALSE(showsDial());
    EXPECT_FALSE(isOnlineServiceBound());

    // The local game is kept, with its one pass.
    const auto& games = get<IPassAndPlayGamesService>().games();
    ASSERT_THAT(games, SizeIs(1));
    // Either player may have had the first turn, so the two counters are added: 1 + 0 and 0 + 1
    // are both right.
    EXPECT_EQ(games.front()->playersConsecutivePasses + games.front()->opponentConsecutivePasses, 1);
    EXPECT_THAT(get<IGameListModel>().gamesList(),
                Pointee(Contains(Pointee(Field(&GameVO::gameID, games.front()->gameVO->gameID)))));
}

/// A start that meets a fault before any login, with the real configuration document.
struct StartUpFault {
    // Nothing leaves both web host and game port closed, and WebHostOnly opens just the web host.
    // The other two lead the app to a server that is in maintenance or frozen.
    enum class Reach { Nothing, WebHostOnly, ServerInMaintenance, SilentServer };

    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // letters and digits.
    std::string_view name;
    Reach reach;
    bool isKnownPlayer;
    // A view, like the name and the button, so the text behind it has to outlive the tests, as
    // literals do.
    std::string_view message;
    std::string_view button;
};

struct StartingWithAFault : WholeAppFaults, WithParamInterface<StartUpFault> {};

// Each case must end on a single panel with the expected text and button. The button then decides
// the rest: Reconnect runs into the same fault again, while Okay leads to the home page offline.
TEST_P(StartingWithAFault, EndsOnItsPanelAndTriesAgainOnlyWhenAsked) {
    using Reach = StartUpFault::Reach;
    const StartUpFault& fault = GetParam();
    // Declared out here so that the second server lives until the test ends and not just to the
    // end of the if block.
    std::optional<support::ServerProcess> down;
    // Nothing listens on that port.
    environment.settings.port = 1;
    environment.settings.webHost = fault.reach == Reach::WebHostOnly ? server.webHost() : "http://127.0.0.1:1";
    if (fault.reach == Reach::ServerInMaintenance) {
        // Maintenance is a start argument, so it takes a server of its own beside the fixture's.
        down.emplace(std::vector<std::string>{"--maintenance", "Back at noon"});
        environment.settings.port = down->port();
        environment.settings.webHost.clear();
    }
    if (fault.reach == Reach::SilentServer) {
        // It takes links and requests, and answers none.
        server.freeze();
        environment.settings.port = server.port();
        environment.settings.webHost.clear();
    }
    // A first launch serves only to store the details, which the second launch below then finds.
    // They need no account on a server, as no case gets a login answered.
    if (fault.isKnownPlayer) {
        launch();
        get<IUserDetailsService>().setEmailAddress("ada@example.com");
        get<IUserDetailsService>().setUserID("7");
        get<IUserDetailsService>().setPassword(PASSWORD);
    }
    configuration = Source::Real;
    launch();

    ASSERT_TRUE(reaches([&] {
        // Moves the clock faster than the frame steps of reaches(), so the app's timeouts pass
        // within the patience.
        advance(100ms);
        return shows(fault.message) && !showsDial();
    })) << currentPage();
    settle();
    // Exactly one panel after settling, so a late second failure must not stack another on top.
    EXPECT_THAT(findAll<DisconnectionPanel>(), SizeIs(1));
    EXPECT_TRUE(shows(fault.button));
    // A known player lands on the home page except in maintenance. For MaintenanceForAKnownPlayer
    // the right side is true && false, so the app must not be there.
    EXPECT_EQ(currentPage() == PageEvent::HOME_PAGE, fault.isKnownPlayer && fault.reach != Reach::ServerInMaintenance);

    tap(fault.button);
    if (fault.button == Copy::BUTTON_TEXT_RECONNECT) {
        // Checked right after the tap, for the fault persists and the same message soon replaces
        // the dial.
        EXPECT_TRUE(showsDial()) << "it tries again";
        ASSERT_TRUE(reaches([&] {
            advance(100ms);
            return shows(fault.message) && !showsDial();
        }));
    } else {
        settle();
        EXPECT_TRUE(restsOn(PageEvent::HOME_PAGE));
        EXPECT_FALSE(isOnlineServiceBound());
    }
}

// Four faults, each for a stranger and a known player. A known player is offered local play with
// Okay, but maintenance gives both the server's own text and Reconnect.
INSTANTIATE_TEST_SUITE_P(WholeApp, StartingWithAFault,
                         Values(StartUpFault{"NoNetworkForAStranger", StartUpFault::Reach::Nothing, false,
                                             Copy::CONNECTION_FAILURE_CAN_NOT_CONNECT, Copy::BUTTON_TEXT_RECONNECT},
                                StartUpFault{"NoNetworkForAKnownPlayer", StartUpFault::Reach::Nothing, true,
                                             Copy::CONNECTION_FAILURE_BUT_CAN_PLAY_LOCALLY, Copy::BUTTON_TEXT_OKAY},
                                StartUpFault{"NoGameServerForAStranger", StartUpFault::Reach::WebHostOnly, false,
                                             Copy::CONNECTION_FAILURE_CAN_NOT_CONNECT, Copy::BUTTON_TEXT_RECONNECT},
                                StartUpFault{"NoGameServerForAKnownPlayer", StartUpFault::Reach::WebHostOnly, true,
                                             Copy::CONNECTION_FAILURE_BUT_CAN_PLAY_LOCALLY, Copy::BUTTON_TEXT_OKAY},
                                StartUpFault{"MaintenanceForAStranger", StartUpFault::Reach::ServerInMaintenance, false,
                                             "Back at noon", Copy::BUTTON_TEXT_RECONNECT},
                                StartUpFault{"MaintenanceForAKnownPlayer", StartUpFault::Reach::ServerInMaintenance,
                                             true, "Back at noon", Copy::BUTTON_TEXT_RECONNECT},
                                StartUpFault{"SilentServerForAStranger", StartUpFault::Reach::SilentServer, false,
                                             Copy::CONNECTION_FAILURE_CAN_NOT_CONNECT, Copy::BUTTON_TEXT_RECONNECT},
                                StartUpFault{"SilentServerForAKnownPlayer", StartUpFault::Reach::SilentServer, true,
                                             Copy::CONNECTION_FAILURE_BUT_CAN_PLAY_LOCALLY, Copy::BUTTON_TEXT_OKAY}),
                         [](const auto& info) { return std::string(info.param.name); });

// Gives the tests readable endings, as in WholeApp/SilentLink.<test>/Http, where the default would
// be an index.
std::string nameOf(const TestParamInfo<Transport>& info) {
    return info.param == Transport::Socket ? "Socket" : "Http";
}

INSTANTIATE_TEST_SUITE_P(WholeApp, ServerKilledInMidTurn, Values(Transport::Socket, Transport::Http), nameOf);
INSTANTIATE_TEST_SUITE_P(WholeApp, SilentLink, Values(Transport::Socket, Transport::Http), nameOf);

}  // namespace
}  // namespace tessaro
