#include "support/syndar/MirrorFixture.h"
#include "syndar/logger/Logger.h"

namespace syndar {
namespace {

using namespace support;

/// The order of the mirror's events and log lines, over notices that meet clients, accounts and rooms in every holder.
class MirrorOrder : public MirrorFixture {
protected:
    MirrorOrder() {
        syndar.getLog().setLevel(Logger::DEBUG);
        syndar.getLog().disableTimeStamp();
        syndar.getLog().addSuppressionTerm("HRX received");
        record("", rooms, RoomManagerEvent::ROOM_ADDED, RoomManagerEvent::ROOM_REMOVED);
        rooms.addEventListener(RoomManagerEvent::ROOM_COUNT, this, [this](const RoomManagerEvent& event) {
            _counts += std::to_string(event.getNumRooms()) + " ";
        });
        record("", clients, ClientManagerEvent::CLIENT_CONNECTED, ClientManagerEvent::SYNCHRONIZE);
        record("", accounts, AccountManagerEvent::ACCOUNT_ADDED, AccountManagerEvent::SYNCHRONIZE, AccountEvent::LOGIN);
        takeLog();
    }

    std::string takeCounts() { return std::exchange(_counts, {}); }

private:
    std::string _counts;
};

TEST_F(MirrorOrder, KeepsItsEventsAndLogLines) {
    const auto lobby = enter("games.lobby");
    record("lobby ", *lobby, RoomEvent::ADD_OCCUPANT, RoomEvent::REMOVE_OCCUPANT, RoomEvent::OCCUPANT_COUNT,
           RoomEvent::LEAVE, RoomEvent::REMOVED);
    receive({"u124", "cy"});
    for (const Frame& frame : Frames{{"u36", "games.lobby", "7", "ann", "", ""},
                                     {"u101", "", "8|bob|7|ann|9|"},
                                     {"u36", "games.lobby", "8", "bob", "", ""},
                                     {"u36", "games.lobby", "10", "cy", "", ""},
                                     {"u127", "", "dee|ann"},
                                     {"u39", "games.t1"},
                                     {"u39", "games.lobby"},
                                     {"u39", "games.t2"},
                                     {"u40", "games.t1"}}) {
        receive(frame);
    }
    EXPECT_EQ(takeEvents(), (Texts{"ROOM_ADDED", "lobby OCCUPANT_COUNT", "lobby ADD_OCCUPANT", "CLIENT_CONNECTED",
                                   "CLIENT_CONNECTED", "CLIENT_CONNECTED", "SYNCHRONIZE", "lobby OCCUPANT_COUNT",
                                   "lobby ADD_OCCUPANT", "lobby OCCUPANT_COUNT", "lobby ADD_OCCUPANT", "ACCOUNT_ADDED",
                                   "ACCOUNT_ADDED", "SYNCHRONIZE", "ROOM_ADDED", "ROOM_ADDED", "ROOM_REMOVED"}));
    EXPECT_EQ(takeCounts(), "1 2 3 2 ");
    EXPECT_EQ(takeLog(), "DEBUG: [ROOM_MANAGER] Adding occupied room: [games.lobby]\n"
                         "DEBUG: [ROOM_MANAGER] Creating new room object for id: [games.lobby]\n"
                         "INFO: [ROOM_MANAGER] Room added: [ROOM id: games.lobby].\n"
                         "INFO: [ROOM_MANAGER] New room count: 1.\n"
                         "INFO: [ROOM id: games.lobby] Room joined.\n"
                         "DEBUG: [CLIENT clientID: 1, userID: ] triggering ClientEvent.JOIN_ROOM event.\n"
                         "INFO: [ACCOUNT_MANAGER] Account observed: [USER_ACCOUNT userid: cy, clientid: ]\n"
                         "DEBUG: [CLIENT clientID: 7, userID: ann] triggering ClientEvent.JOIN_ROOM event.\n"
                         "INFO: [ROOM id: games.lobby] New occupant count: 1\n"
                         "INFO: [ROOM id: games.lobby] Added occupant: [7].\n"
                         "INFO: [CLIENT_MANAGER] Foreign client connected. ClientID: [9].\n"
                         "INFO: [CLIENT_MANAGER] Foreign client connected. ClientID: [7].\n"
                         "INFO: [CLIENT_MANAGER] Foreign client connected. ClientID: [8].\n"
                         "INFO: [CLIENT_MANAGER] Client list synchronized with server.\n"
                         "DEBUG: [CLIENT clientID: 8, userID: bob] triggering ClientEvent.JOIN_ROOM event.\n"
                         "INFO: [ROOM id: games.lobby] New occupant count: 2\n"
                         "INFO: [ROOM id: games.lobby] Added occupant: [8].\n"
                         "DEBUG: [CLIENT clientID: 10, userID: cy] triggering ClientEvent.JOIN_ROOM event.\n"
                         "INFO: [ROOM id: games.lobby] New occupant count: 3\n"
                         "INFO: [ROOM id: games.lobby] Added occupant: [10].\n"
                         "INFO: [ACCOUNT_MANAGER] Account added: [USER_ACCOUNT userid: dee, clientid: ]\n"
                         "INFO: [ACCOUNT_MANAGER] Account added: [USER_ACCOUNT userid: ann, clientid: 7]\n"
                         "INFO: [ACCOUNT_MANAGER] User account list synchronized with server.\n"
                         "DEBUG: [ROOM_MANAGER] Adding watched room: [games.t1]\n"
                         "DEBUG: [ROOM_MANAGER] Creating new room object for id: [games.t1]\n"
                         "INFO: [ROOM_MANAGER] Room added: [ROOM id: games.t1].\n"
                         "INFO: [ROOM_MANAGER] New room count: 2.\n"
                         "DEBUG: [ROOM_MANAGER] Adding watched room: [games.lobby]\n"
                         "DEBUG: [ROOM_MANAGER] Adding watched room: [games.t2]\n"
                         "DEBUG: [ROOM_MANAGER] Creating new room object for id: [games.t2]\n"
                         "INFO: [ROOM_MANAGER] Room added: [ROOM id: games.t2].\n"
                         "INFO: [ROOM_MANAGER] New room count: 3.\n"
                         "DEBUG: [ROOM_MANAGER] Removed watched room: [ROOM id: games.t1]\n"
                         "INFO: [ROOM_MANAGER] Room removed: [ROOM id: games.t1].\n"
                         "INFO: [ROOM_MANAGER] New room count: 2.\n"
                         "DEBUG: [ROOM id: games.t1] Shutdown started.\n"
                         "DEBUG: [ROOM id: games.t1] Dereferencing resources.\n"
                         "DEBUG: [ROOM id: games.t1] Clearing occupant list.\n"
                         "DEBUG: [ROOM id: games.t1] Clearing observer list.\n"
                         "DEBUG: [ROOM id: games.t1] Clearing room attributes.\n"
                         "DEBUG: [ROOM id: games.t1] Shutdown complete.\n");

    connection->closeFromServer();
    EXPECT_EQ(takeEvents(), (Texts{"ROOM_REMOVED", "ROOM_REMOVED", "lobby LEAVE", "lobby REMOVED"}));
    EXPECT_EQ(takeCounts(), "1 0 ");
    EXPECT_EQ(takeLog(), "INFO: [CONNECTION_MANAGER] Server closed the connection.\n"
                         "INFO: [MESSAGE_MANAGER] Removing registered message listeners.\n"
                         "INFO: [ACCOUNT_MANAGER] Cleaning resources.\n"
                         "INFO: [ROOM_MANAGER] Cleaning resources.\n"
                         "DEBUG: [ROOM_MANAGER] Removing all local room object references.\n"
                         "DEBUG: [ROOM_MANAGER] Removed watched room: [ROOM id: games.t2]\n"
                         "INFO: [ROOM_MANAGER] Room removed: [ROOM id: games.t2].\n"
                         "INFO: [ROOM_MANAGER] New room count: 1.\n"
                         "DEBUG: [ROOM id: games.t2] Shutdown started.\n"
                         "DEBUG: [ROOM id: games.t2] Dereferencing resources.\n"
                         "DEBUG: [ROOM id: games.t2] Clearing occupant list.\n"
                         "DEBUG: [ROOM id: games.t2] Clearing observer list.\n"
                         "DEBUG: [ROOM id: games.t2] Clearing room attributes.\n"
                         "DEBUG: [ROOM id: games.t2] Shutdown complete.\n"
                         "DEBUG: [ROOM_MANAGER] Removed watched room: [ROOM id: games.lobby]\n"
                         "DEBUG: [ROOM_MANAGER] Removed occupied room: [ROOM id: games.lobby]\n"
                         "INFO: [ROOM_MANAGER] Room removed: [ROOM id: games.lobby].\n"
                         "INFO: [ROOM_MANAGER] New room count: 0.\n"
                         "DEBUG: [ROOM id: games.lobby] Shutdown started.\n"
                         "DEBUG: [ROOM id: games.lobby] Current client is in the room. Forcing the client to leave...\n"
                         "DEBUG: [ROOM id: games.lobby] Clearing occupant list.\n"
                         "DEBUG: [ROOM id: games.lobby] Clearing observer list.\n"
                         "DEBUG: [ROOM id: games.lobby] Clearing room attributes.\n"
                         "INFO: [ROOM id: games.lobby] Room left.\n"
                         "DEBUG: [ROOM id: games.lobby] Dereferencing resources.\n"
                         "DEBUG: [ROOM id: games.lobby] Clearing occupant list.\n"
                         "DEBUG: [ROOM id: games.lobby] Clearing observer list.\n"
                         "DEBUG: [ROOM id: games.lobby] Clearing room attributes.\n"
                         "DEBUG: [ROOM id: games.lobby] Shutdown complete.\n"
                         "INFO: [CLIENT_MANAGER] Cleaning resources.\n"
                         "INFO: [SERVER] Cleaning resources.\n");
}

TEST_F(MirrorOrder, FindsWhatItsHoldersKeepOnceTheCachesHaveDroppedIt) {
    enter("games.lobby");
    const auto ann = addOccupant("games.lobby", "7", "ann")->getAccount();
    receive({"u101", "", "8|bob"});
    receive({"u124", "cy"});
    addOccupant("games.lobby", "10", "cy");
    // A whole room that is only cached holds its clients without making them known.
    receive({"u54", "", "games.cached", "1", "0", "", "11", "dee", "0", "", ""});
    receive({"u37", "games.lobby", "10"});
    const auto bob = clients.getInternalClient("8");
    const auto cy = clients.getInternalClient("10");
    for (int filler = 0; filler < AccountManager::CACHE_CAPACITY; ++filler) {
        accounts.requestAccount("filler" + std::to_string(filler));
    }
    for (int filler = 0; filler < ClientManager::CACHE_CAPACITY; ++filler) {
        clients.requestClient("filler" + std::to_string(filler));
    }

    EXPECT_EQ(accounts.getAccount("ann"), ann);
    EXPECT_EQ(accounts.requestAccount("ann"), ann);
    EXPECT_EQ(accounts.getAccount("bob"), bob->getAccount());
    EXPECT_EQ(clients.getClientByUserID("bob"), bob);
    EXPECT_EQ(clients.getInternalClient("10"), cy);
    EXPECT_EQ(accounts.getAccount("dee"), nullptr);
    EXPECT_FALSE(clients.clientIsKnown("11"));
    EXPECT_FALSE(rooms.clientIsKnown("10"));

    receive({"u37", "games.lobby", "7"});
    EXPECT_FALSE(rooms.clientIsKnown("7"));
    EXPECT_EQ(accounts.getAccount("ann"), nullptr);
    EXPECT_EQ(accounts.getNumAccounts(), 2);
}

}  // namespace
}  // namespace syndar
