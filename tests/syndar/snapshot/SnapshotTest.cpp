#include "support/syndar/MirrorFixture.h"
#include "syndar/snapshot/AccountListSnapshot.h"
#include "syndar/snapshot/AccountSnapshot.h"
#include "syndar/snapshot/BannedListSnapshot.h"
#include "syndar/snapshot/ClientCountSnapshot.h"
#include "syndar/snapshot/ClientListSnapshot.h"
#include "syndar/snapshot/ClientSnapshot.h"
#include "syndar/snapshot/GatewaysSnapshot.h"
#include "syndar/snapshot/HRXStatsSnapshot.h"
#include "syndar/snapshot/NodeListSnapshot.h"
#include "syndar/snapshot/RoomListSnapshot.h"
#include "syndar/snapshot/RoomSnapshot.h"
#include "syndar/snapshot/ServerModuleListSnapshot.h"

namespace syndar {
namespace {

using namespace support;
using testing::HasSubstr;

class Snapshots : public MirrorFixture {
protected:
    /// Updates a new snapshot, checks its request and feeds it the reply. Both frames leave out the request id.
    template <class Kind>
    std::shared_ptr<Kind> load(Frame request, Frame reply, auto... arguments) {
        auto snapshot = std::make_shared<Kind>(arguments...);
        syndar.updateSnapshot(snapshot);
        const std::string requestID = std::to_string(++_requests);
        request.insert(request.begin() + 1, requestID);
        reply.insert(reply.begin() + 1, requestID);
        EXPECT_EQ(takeSent(), Frames{request});
        receive(reply);
        return snapshot;
    }

    std::shared_ptr<RoomSnapshot> pendingRoom() {
        auto snapshot = std::make_shared<RoomSnapshot>("r");
        record("", *snapshot, SnapshotEvent::LOAD, SnapshotEvent::STATUS);
        syndar.updateSnapshot(snapshot);
        return snapshot;
    }

private:
    int _requests = 0;
};

TEST_F(Snapshots, ListsHoldWhatTheServerAnswered) {
    EXPECT_EQ(ClientListSnapshot().getClientList(), std::nullopt);
    EXPECT_EQ(load<ClientListSnapshot>({"u91"}, {"u101", "c1|u1|c2|"})->getClientList(),
              (std::vector<ClientListEntry>{{"c2", std::nullopt}, {"c1", "u1"}}));
    EXPECT_EQ(load<AccountListSnapshot>({"u97"}, {"u127", "ann|bob"})->getAccountList(), (Texts{"bob", "ann"}));
    EXPECT_EQ(load<BannedListSnapshot>({"u141"}, {"u142", ""})->getBannedList(), Texts{});
    EXPECT_EQ(load<NodeListSnapshot>({"u165"}, {"u166", "n1|n2"})->getNodeList(), (Texts{"n1", "n2"}));
    EXPECT_EQ(load<ServerModuleListSnapshot>({"u151"}, {"u152", "id|class|a.B"})->getModuleList(),
              (std::vector<ModuleDefinition>{{"id", "class", "a.B"}}));

    const auto list =
        load<RoomListSnapshot>({"u21", "", "true"}, {"u38", "", "true", "lobby", "a|b", "", "c", "x", ""}, "", true);
    EXPECT_EQ(list->getRoomList(), (Texts{"lobby.a", "lobby.b", "c"}));
    EXPECT_EQ(list->getQualifier(), std::nullopt);
    EXPECT_TRUE(list->getRecursive());
    EXPECT_FALSE(list->updateInProgress());

    EXPECT_EQ(rooms.getNumRooms() + clients.getNumClientsOnServer() + accounts.getNumAccountsOnServer(), 0)
        << "replies leave the mirror alone";
}

TEST_F(Snapshots, ManifestsHoldWhatTheServerAnswered) {
    EXPECT_EQ(RoomSnapshot("r").getRoomID(), std::nullopt);
    EXPECT_EQ(ClientSnapshot("7").getAttribute("hat"), std::nullopt);
    const auto room =
        load<RoomSnapshot>({"u55", "r", "pw", "1363"},
                           {"u54", "r", "12", "0", "topic|cards", "7", "ann", "0", "", "", "8", "", "1", "", ""}, "r",
                           "pw", UpdateLevels{});
    EXPECT_EQ(room->getRoomID(), "r");
    EXPECT_EQ(room->getAttribute("topic"), "cards");
    EXPECT_EQ(room->getAttributes(), (AttributeMap{{"topic", "cards"}}));
    EXPECT_EQ(room->getNumOccupants(), 12);
    EXPECT_EQ(room->getNumObservers(), 1);
    EXPECT_EQ(room->getOccupant("7").value().userID, "ann");
    EXPECT_FALSE(room->getObserver("7"));
    EXPECT_EQ(rooms.getRoom("r"), nullptr);

    const auto client = load<ClientSnapshot>(
        {"u94", "7"}, {"u104", "7", "ann", "a|b", "", "hat|red|4|coins|5|12", "a", "seat|1|4"}, "7");
    EXPECT_EQ(client->getOccupiedRoomIDs(), (Texts{"a", "b"}));
    EXPECT_EQ(client->getObservedRoomIDs(), Texts{});
    EXPECT_EQ(client->getAttributes(), (AttributeMap{{"hat", "red"}, {"a.seat", "1"}}));
    EXPECT_EQ(client->getAttribute("seat", "a"), "1");
    EXPECT_EQ(client->getAttribute("coins"), std::nullopt) << "an account's attribute";

    const auto account =
        load<AccountSnapshot>({"u100", "ann"}, {"u104", "", "ann", "", "", "hat|red|4|coins|5|12"}, "ann");
    EXPECT_EQ(account->getAttributes(), (AttributeMap{{"coins", "5"}}));
    EXPECT_EQ(account->getUserID(), "ann");
    EXPECT_EQ(account->getAttribute("coins"), "5");
    EXPECT_EQ(account->getAttribute("hat"), std::nullopt) << "a client's attribute";

    receive({"u115", "2", "7", "SUCCESS"});
    receive({"u116", "3", "ann", "SUCCESS"});
    EXPECT_EQ(client->getStatus(), "SUCCESS");
    EXPECT_EQ(account->getStatus(), "SUCCESS");
}

TEST_F(Snapshots, FiguresHoldWhatTheServerAnswered) {
    const auto count = load<ClientCountSnapshot>({"u18"}, {"u34", "17"});
    receive({"u75", "1", "SUCCESS"});
    EXPECT_EQ(count->getCount(), 17);
    EXPECT_FALSE(count->updateInProgress());

    const auto stats =
        load<HRXStatsSnapshot>({"u154"}, {"u156", "4294967298.7", "many", "-3.9", "7|ann|host|1|2|5|<U/>"});
    EXPECT_EQ(stats->getTotalHRXsProcessed(), 2);
    EXPECT_EQ(stats->getNumHRXsInQueue(), 0);
    EXPECT_EQ(stats->getLastQueueWaitTime(), -3);
    EXPECT_EQ(stats->getLongestHRXProcesses().value().at(0).processingDuration, 3);

    const auto gateways = load<GatewaysSnapshot>({"u167"}, {"u168", "g1", "socket", "web|3", "", "1.10.3|2.5",
                                                            "k|v|last", "1||3", "1||3|4|5|6|7|8|9", "incomplete"})
                              ->getGateways();
    ASSERT_EQ(gateways.size(), 1U);
    const Gateway& gateway = gateways[0];
    EXPECT_EQ(gateway.lifetimeConnectionsByCategory.at("web"), 3);
    EXPECT_TRUE(gateway.lifetimeClientsByType.empty());
    EXPECT_EQ(gateway.lifetimeClientsByHRXVersion.at("1.10.3"), 2.5);
    EXPECT_EQ(gateway.attributes, (AttributeMap{{"k", "v"}, {"last", std::nullopt}}));
    EXPECT_EQ(gateway.clientsPerSecond, 3);
    EXPECT_TRUE(std::isnan(gateway.maxConnectionsPerSecond) && std::isnan(gateway.maxClientsPerSecond));
    EXPECT_EQ(gateway.bandwidth.lifetimeWritten, 0);
    EXPECT_EQ(gateway.bandwidth.scheduledWrite, 9);
}

TEST_F(Snapshots, AnUpdateEndsWithTheSecondOfItsRepliesInEitherOrder) {
    const auto snapshot = pendingRoom();
    std::vector<bool> inProgressAtLoad;
    snapshot->onLoad = [&] { inProgressAtLoad.push_back(snapshot->updateInProgress()); };

    receive({"u60", "1", "r", "SUCCESS"});
    syndar.updateSnapshot(snapshot);
    receive({"u54", "1", "r", "3", "0"});
    syndar.updateSnapshot(snapshot);
    EXPECT_EQ(snapshot->getStatus(), std::nullopt);
    EXPECT_EQ(snapshot->getNumOccupants(), 3);
    receive({"u54", "2", "r", "4", "0"});
    receive({"u60", "2", "r", "SUCCESS"});

    EXPECT_EQ(takeSent(), (Frames{{"u55", "1", "r", "", ""}, {"u55", "2", "r", "", ""}}));
    EXPECT_EQ(takeEvents(), (Texts{"STATUS", "LOAD", "LOAD", "STATUS"}));
    EXPECT_EQ(inProgressAtLoad, (std::vector{false, true}));
    EXPECT_FALSE(snapshot->updateInProgress());
}

TEST_F(Snapshots, AnUpdateEndsWhenNoDataCanFollow) {
    const auto refused = pendingRoom();
    receive({"u60", "1", "r", "ROOM_NOT_FOUND"});
    EXPECT_FALSE(refused->updateInProgress());
    EXPECT_EQ(refused->getNumOccupants(), 0);

    const auto cutOff = pendingRoom();
    connection->closeFromServer();
    EXPECT_FALSE(cutOff->updateInProgress());
    EXPECT_FALSE(pendingRoom()->updateInProgress()) << "the request was dropped";
}

TEST_F(Snapshots, RepliesThatFitNoRequestChangeNothing) {
    const auto snapshot = pendingRoom();
    const std::pair<Frame, std::string> cases[] = {
        {{"u54", "99", "r", "0", "0"}, "[SNAPSHOT_MANAGER] Received room snapshot for unknown request ID: [99]"},
        {{"u34", "1", "5"}, "Received client-count snapshot for unknown request ID: [1]"},
        {{"u75", "99", "SUCCESS"}, "Received snapshot result for unknown request ID: [99]"},
        {{"u60", "1", "r", "ODD"}, "Unrecognized status code for u60. Request ID: [1], Room ID: [r], status: [ODD]."},
        {{"u166", "", "n1"}, "WARN: Incoming NODELIST_SNAPSHOT HRX missing required requestID. Ignoring message."},
    };
    for (const auto& [frame, line] : cases) {
        receive(frame);
        EXPECT_THAT(takeLog(), HasSubstr(line));
    }
    EXPECT_TRUE(snapshot->updateInProgress());
    EXPECT_EQ(takeEvents(), Texts{});
}

}  // namespace
}  // namespace syndar
