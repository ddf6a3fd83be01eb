/*
 * Checks how clients are requested, looked up, observed and forgotten, using a scripted server. A
 * client can be held by the cache, a room, a watch, an observation or an account, and several
 * tests ask which of these still keeps it known. Another theme is which message is trusted for a
 * client's rooms: its own while it is observed, the room's otherwise. The watch lists for clients
 * and banned addresses are played through from the first snapshot to the end.
 */
#include "support/syndar/MirrorFixture.h"

namespace syndar {
namespace {

using namespace support;
using testing::HasSubstr;

class Clients : public MirrorFixture {
protected:
    // Requests as many new clients as the cache can hold, which pushes out those cached earlier.
    // The results are dropped at once, so the fillers themselves are held by the cache alone.
    void fillCache() {
        for (int i = 0; i < ClientManager::CACHE_CAPACITY; ++i) {
            clients.requestClient("filler" + std::to_string(i));
        }
    }
};

TEST_F(Clients, SendTheirRequests) {
    const auto other = clients.requestClient("7");
    // Several recipients are joined with "|" in one field. A ban fills either the address or the
    // client ID and leaves the other empty, depending on whether the manager or the client was
    // asked.
    expectFrames({
        {[&] { other->sendMessage("HI", {"x"}); }, {"u2", "HI", "7", "", "x"}},
        {[&] { other->observe(); }, {"u95", "7"}},
        {[&] { other->stopObserving(); }, {"u96", "7"}},
        {[&] { other->kick(); }, {"u149", "7"}},
        {[&] { other->ban(60, "rude"); }, {"u137", "", "7", "60", "rude"}},
        {[&] { clients.sendMessage("HELLO", {"3", "7"}); }, {"u2", "HELLO", "3|7", ""}},
        {[&] { clients.observeClient("7"); }, {"u95", "7"}},
        {[&] { clients.kickClient("7"); }, {"u149", "7"}},
        {[&] { clients.ban("10.0.0.1", 60); }, {"u137", "10.0.0.1", "", "60", ""}},
        {[&] { clients.unban("10.0.0.1"); }, {"u139", "10.0.0.1"}},
        {[&] { clients.watchForClients(); }, {"u92"}},
        {[&] { clients.stopWatchingForClients(); }, {"u93"}},
        {[&] { clients.watchForBannedAddresses(); }, {"u143"}},
        {[&] { clients.stopWatchingForBannedAddresses(); }, {"u145"}},
    });
    // Requests with an empty ID only log a warning, but the two lookups throw. They do not return
    // null, which would look like a client that is merely unknown.
    expectRefusals({
        {[&] { clients.kickClient(""); }, "WARN: [CLIENT_MANAGER] Kick attempt failed."},
        {[&] { clients.sendMessage("", {"7"}); }, "WARN: [CLIENT_MANAGER] sendMessage() failed."},
        {[&] { EXPECT_FALSE(clients.getClient("")); }, "THROWN: ClientManager.getClient() failed."},
        {[&] { EXPECT_FALSE(clients.getClientByUserID("")); }, "THROWN: ClientManager.getClientByUserID() failed."},
    });
}

TEST_F(Clients, ReadTheirReservedAttributes) {
    enter("r");
    const auto bare = addOccupant("r", "7");
    // Without the attributes each reader has its own answer for "unknown": -1 for the ping, NaN
    // for the time online, and false with a log entry for the admin status.
    EXPECT_EQ(bare->getPing(), -1);
    EXPECT_TRUE(std::isnan(bare->getTimeOnline()));
    EXPECT_FALSE(bare->isAdmin());
    EXPECT_THAT(takeLog(), HasSubstr("[[CLIENT clientID: 7, userID: ]] Could not determine admin status"));

    const auto known = addOccupant("r", "8", "", "_PING|42|4|_CT|1000|4|_ROLES|6|4|_IP|10.0.0.8|4");
    // Time online is the server's time minus the client's _CT, here 1250 - 1000 = 250, so it needs
    // this message first.
    receive({"u50", "1250"});
    EXPECT_EQ(known->getPing(), 42);
    EXPECT_EQ(known->getTimeOnline(), 250);
    EXPECT_EQ(known->getIP(), "10.0.0.8");
    EXPECT_TRUE(known->isAdmin());
    EXPECT_FALSE(addOccupant("r", "9", "", "_ROLES|2|4")->isAdmin());
}

TEST_F(Clients, AreFoundWhereverTheyAreHeld) {
    enter("r");
    const auto ann = addOccupant("r", "7", "ann", "hat|red|4");
    clients.requestClient("cached");

    EXPECT_EQ(clients.getClientByUserID("ann"), ann);
    EXPECT_EQ(clients.getClientByAttribute("hat", "red"), ann);
    // A null value matches a client that lacks the attribute, and the self client has no "hat".
    EXPECT_EQ(clients.getClientByAttribute("hat", std::nullopt), syndar.self());
    // The unknown "404" is left out of the result, while "1" stays in with a null value, so the
    // result can be shorter than the list of IDs.
    EXPECT_EQ(clients.getAttributeForClients({"7", "404", "1"}, "hat", {}),
              (std::vector<ClientAttributeValue>{{"7", "red"}, {"1", std::nullopt}}));
    // The two are the self client and ann. A client that is merely cached does not count as known.
    EXPECT_EQ(clients.getNumClients(), 2);
    EXPECT_EQ(clients.getLifetimeNumClientsKnown(), 2);
    EXPECT_FALSE(clients.clientIsKnown("cached"));
    EXPECT_EQ(ann->getOccupiedRoomIDs(), Texts{"r"});
    EXPECT_EQ(ann->getConnectionState(), ConnectionState::LOGGED_IN);
}

TEST_F(Clients, AFullCacheForgetsOnlyThoseThatNothingElseHolds) {
    enter("r");
    addOccupant("r", "occupant");
    // Gives each client but "loose" an owner besides the cache: "observed" is observed, "watched"
    // is on the watch list, and "ann's" hangs on the observed account ann.
    for (const Frame& frame :
         Frames{{"u119", "observed"}, {"u102", "watched"}, {"u124", "ann"}, {"u88", "ann's", "ann"}}) {
        receive(frame);
    }
    // Weak pointers are needed here, because a shared one would itself keep "loose" alive and hide
    // the eviction.
    std::map<std::string, std::weak_ptr<Client>> before;
    for (const auto* id : {"1", "occupant", "observed", "watched", "ann's", "loose"}) {
        before[id] = clients.requestClient(id);
    }

    fillCache();

    for (const auto& [id, client] : before) {
        EXPECT_EQ(client.expired(), id == "loose") << id;
        EXPECT_EQ(clients.getInternalClient(id), client.lock()) << id;
    }
}

TEST_F(Clients, AnObservedClientsRoomsComeFromItsOwnMessages) {
    enter("r");
    const auto client = clients.requestClient("7");
    record("manager ", clients, ClientEvent::OBSERVE, ClientEvent::STOP_OBSERVING);
    record("", *client, ClientEvent::OBSERVE, ClientEvent::STOP_OBSERVING, ClientEvent::SYNCHRONIZE,
           ClientEvent::JOIN_ROOM, ClientEvent::LEAVE_ROOM, ClientEvent::OBSERVE_ROOM,
           ClientEvent::STOP_OBSERVING_ROOM);

    receive({"u119", "7"});
    // The fields after the user ID are the occupied rooms, the observed rooms, the global
    // attributes, and then pairs of a scope and its attributes.
    receive({"u104", "", "7", "ann", "a|b|c", "x", "coins|5|12", "c", "seat|1|4"});
    // A second snapshot replaces the room list, so a and b vanish without LEAVE_ROOM. The
    // account's coins survive the empty attribute field.
    receive({"u104", "", "7", "ann", "c", "x", ""});
    // The room's message puts "7" into r, but while the client is observed this neither changes
    // its room list nor announces JOIN_ROOM. The u113 below does both.
    addOccupant("r", "7");
    EXPECT_EQ(client->getOccupiedRoomIDs(), Texts{"c"});
    EXPECT_EQ(client->getAttribute("seat", "c"), "1");
    EXPECT_EQ(client->getAccount()->getAttribute("coins"), "5");
    EXPECT_EQ(takeEvents(), (Texts{"manager OBSERVE", "OBSERVE", "SYNCHRONIZE", "SYNCHRONIZE"}));

    for (const Frame& frame : Frames{{"u113", "7", "r"}, {"u114", "7", "c"}, {"u117", "7", "y"}, {"u118", "7", "x"}}) {
        receive(frame);
    }
    EXPECT_EQ(client->getOccupiedRoomIDs(), Texts{"r"});
    EXPECT_EQ(client->getObservedRoomIDs(), Texts{"y"});
    EXPECT_EQ(takeEvents(), (Texts{"JOIN_ROOM", "LEAVE_ROOM", "OBSERVE_ROOM", "STOP_OBSERVING_ROOM"}));

    // Once observation has ended, the room's messages count again, so this u37 announces the
    // LEAVE_ROOM itself.
    receive({"u120", "7"});
    receive({"u37", "r", "7"});
    EXPECT_EQ(takeEvents(), (Texts{"manager STOP_OBSERVING", "STOP_OBSERVING", "LEAVE_ROOM"}));
}

TEST_F(Clients, TheWatchedOnesFollowTheServer) {
    record("", clients, ClientManagerEvent::CLIENT_CONNECTED, ClientManagerEvent::CLIENT_DISCONNECTED,
           ClientManagerEvent::SYNCHRONIZE);
    receive({"u107", "SUCCESS"});
    EXPECT_FALSE(clients.isWatchingForClients());

    // The list alternates client ID and user ID, and "8" has an empty user ID because nobody is
    // logged in there. The second list drops "8" without a CLIENT_DISCONNECTED.
    receive({"u101", "", "7|ann|8|"});
    receive({"u101", "", "7|ann"});
    EXPECT_EQ(takeEvents(), (Texts{"CLIENT_CONNECTED", "CLIENT_CONNECTED", "SYNCHRONIZE", "SYNCHRONIZE"}));
    EXPECT_FALSE(clients.hasWatchedClient("8"));
    EXPECT_TRUE(accounts.getAccount("ann")->isLoggedIn());

    receive({"u102", "9"});
    receive({"u103", "7"});
    // An ID that was never on the list announces nothing. Client "7" can still be looked up after
    // its disconnect, now as NOT_CONNECTED, and only "9" remains in the count.
    receive({"u103", "404"});
    EXPECT_EQ(takeEvents(), (Texts{"CLIENT_CONNECTED", "CLIENT_DISCONNECTED"}));
    EXPECT_EQ(clients.getClient("7")->getConnectionState(), ConnectionState::NOT_CONNECTED);
    EXPECT_EQ(clients.getNumClientsOnServer(), 1);

    receive({"u101", "", "|ann"});
    EXPECT_THAT(takeLog(), HasSubstr("Received empty client id in client list (u101)."));
    receive({"u102", "9"});
    receive({"u108", "SUCCESS"});
    EXPECT_FALSE(clients.isWatchingForClients());
    EXPECT_EQ(clients.getNumClientsOnServer(), 0);
}

TEST_F(Clients, BannedAddressesFollowTheServer) {
    record("", clients, ClientManagerEvent::SYNCHRONIZE_BANLIST, ClientManagerEvent::ADDRESS_BANNED,
           ClientManagerEvent::ADDRESS_UNBANNED);
    for (const Frame& frame :
         Frames{{"u144", "SUCCESS"}, {"u142", "", "a|b"}, {"u147", "c"}, {"u148", "a"}, {"u148", "z"}}) {
        receive(frame);
    }
    EXPECT_EQ(takeEvents(), (Texts{"SYNCHRONIZE_BANLIST", "ADDRESS_BANNED", "ADDRESS_UNBANNED", "ADDRESS_UNBANNED"}));
    EXPECT_THAT(takeLog(), HasSubstr("Address not found."));
    EXPECT_TRUE(clients.isWatchingForBannedAddresses());

    // A disconnect ends the watch but leaves the last known addresses readable: a and b from the
    // list, plus c, minus a.
    syndar.disconnect();
    EXPECT_FALSE(clients.isWatchingForBannedAddresses());
    EXPECT_EQ(clients.getBannedAddresses(), (Texts{"b", "c"}));
}

}  // namespace
}  // namespace syndar
