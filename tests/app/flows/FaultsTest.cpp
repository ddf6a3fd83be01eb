#include "app/constants/TessaroCopyConstants.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/GameUpdateEvent.h"
#include "app/events/JoinOrLeaveRoomEvent.h"
#include "app/models/IConnectionStateModel.h"
#include "app/models/ICurrentGameModel.h"
#include "app/models/IGameListModel.h"
#include "app/models/IUserStatsModel.h"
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

enum class Transport { Socket, Http };

const std::string PASSWORD = "opensesame";

/// The whole app against the real server, with a second player on a device of its own, while the server or the link
/// fails under them.
struct WholeAppFaults : Test, support::AppFixture {
    WholeAppFaults() { onlineService = Source::Real; }

    /// Lets the sockets and the app's clock move until `condition` holds.
    [[nodiscard]] bool reaches(const std::function<bool()>& condition, std::chrono::milliseconds patience = 30s) {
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

    void useTransport(Transport transport) {
        environment.settings.port = server.port();
        if (transport == Transport::Http) {
            relay.emplace(server.port());
            environment.settings.port = relay->port();
        }
    }

    /// Logs the app in as a player who has an account on the server and has played on this device before.
    void startLoggedInAs(const std::string& name) {
        const std::string userID = OnlineGateway(server.port()).createAccount(name, PASSWORD);
        launch();
        auto& details = get<IUserDetailsService>();
        details.setEmailAddress(OnlineGateway::addressOf(name));
        details.setUserID(userID);
        details.setPassword(PASSWORD);
        answerConfig(MaintenanceEvent::SERVER_IS_OK);
        ASSERT_TRUE(reaches([this] { return restsOn(PageEvent::HOME_PAGE); })) << currentPage();
    }

    [[nodiscard]] std::shared_ptr<GameVO> openGame() const { return get<ICurrentGameModel>().coreInformation(); }

    /// Meets the opponent in a ranked game, and returns once it is the app's turn.
    void startRankedGameAgainst(OnlineGateway& opponent) {
        send(CreateGameEvent(CreateGameEvent::CREATE_GAME, TessaroGameConstants::RANKED_GAME,
                             TessaroGameConstants::RANKED_GAME_STAKE));
        ASSERT_TRUE(reaches([this] { return currentPage() == PageEvent::GAME_PAGE && !showsDial(); }));
        opponent.service().createGame(TessaroGameConstants::RANKED_GAME, TessaroGameConstants::RANKED_GAME_STAKE, "",
                                      "");
        ASSERT_TRUE(reaches([this] { return !openGame()->opponentName.empty(); })) << "the opponent never came";
        if (!openGame()->isMyTurn) {
            opponent.service().processTurnFromUser(PASS);
            ASSERT_TRUE(reaches([this] { return openGame()->isMyTurn; }));
        }
    }

    void pass() { send(GameUpdateEvent(GameUpdateEvent::TAKE_TURN, nullptr, PASS)); }

    /// Closes the notice of the offline home page and reconnects from it.
    void reconnectFromTheHomePage() {
        tap(Copy::BUTTON_TEXT_RECONNECT);
        ASSERT_TRUE(reaches([this] { return restsOn(PageEvent::HOME_PAGE) && get<IUserStatsModel>().hasUserStats(); }))
            << currentPage();
        EXPECT_TRUE(isOnlineServiceBound());
        EXPECT_TRUE(get<IConnectionStateModel>().isConnected());
    }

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
    support::ServerProcess server{{"--seed", "7"}};
    std::optional<support::HttpOnlyRelay> relay;
};

struct ServerKilledInMidTurn : WholeAppFaults, WithParamInterface<Transport> {};

TEST_P(ServerKilledInMidTurn, EndsOfflineAndTheGameGoesOnOnceItIsBack) {
    useTransport(GetParam());
    auto bea = std::make_unique<OnlineGateway>(server.port());
    bea->logIn(bea->createAccount("bea", PASSWORD), PASSWORD);
    startLoggedInAs("ada");
    const int coins = get<IUserStatsModel>().userStats()->coins;
    startRankedGameAgainst(*bea);
    const std::string gameID = openGame()->gameID;

    pass();
    server.kill();
    ASSERT_TRUE(reaches([this] { return currentPage() == PageEvent::HOME_PAGE && !showsDial(); })) << currentPage();
    EXPECT_TRUE(shows(Copy::LOST_CONNECTION_BUT_CAN_PLAY_LOCALLY));
    EXPECT_FALSE(isOnlineServiceBound());
    tap(Copy::BUTTON_TEXT_OKAY);

    server.restart();
    reconnectFromTheHomePage();
    EXPECT_TRUE(reaches([this] { return !onlineGameIDs().empty(); }));
    EXPECT_THAT(onlineGameIDs(), ElementsAre(gameID));
    EXPECT_EQ(get<IUserStatsModel>().userStats()->coins, coins - TessaroGameConstants::RANKED_GAME_STAKE);

    // The pass either reached the server before it died or was never made: the game waits for one side, not both.
    send(JoinOrLeaveRoomEvent(JoinOrLeaveRoomEvent::PRE_JOIN_ROOM, gameID));
    ASSERT_TRUE(reaches([this] { return currentPage() == PageEvent::GAME_PAGE && !showsDial(); }));
    if (openGame()->isMyTurn) {
        const auto passesLeft = openGame()->playerNumberOfPassesUntilAutoResign;
        pass();
        ASSERT_TRUE(reaches([&] { return !showsDial() && !openGame()->isMyTurn; }));
        EXPECT_EQ(openGame()->playerNumberOfPassesUntilAutoResign, passesLeft - 1);
    } else {
        EXPECT_EQ(openGame()->playerNumberOfPassesUntilAutoResign, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(WholeApp, ServerKilledInMidTurn, Values(Transport::Socket, Transport::Http),
                         [](const auto& info) { return info.param == Transport::Socket ? "Socket" : "Http"; });

}  // namespace
}  // namespace tessaro
