#include "support/syndar/MirrorFixture.h"
#include "syndar/accounts/UserAccount.h"
#include "syndar/clients/Client.h"
#include "syndar/clients/ClientSet.h"
#include "syndar/rooms/Room.h"
#include "syndar/utils/Maps.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <random>
#include <string>

namespace syndar {
namespace {

using namespace support;

/// The mirror finds rooms, clients and accounts by id without walking its holders. Over a long run of mixed notices
/// among a few ids, and a few reconnections, each such find must give what a walk over every holder gives.
class MirrorLookup : public MirrorFixture {
protected:
    Frame nextNotice() {
        switch (pick(26)) {
        case 0:
            return {"u6", room()};
        case 1:
            return {"u44", room()};
        case 2:
            return {"u59", room()};
        case 3:
            return {"u62", room()};
        case 4:
        case 5:
            return {"u36", room(), otherClient(), user(), "", ""};
        case 6:
            return {"u37", room(), otherClient()};
        case 7:
            return {"u129", room(), otherClient(), user(), "", ""};
        case 8:
            return {"u130", room(), otherClient()};
        case 9: {
            std::string list;
            for (int entry = pick(4); entry > 0; --entry) {
                list += (list.empty() ? "" : "|") + otherClient() + "|" + user();
            }
            return {"u101", "", list};
        }
        case 10:
            return {"u102", otherClient()};
        case 11:
            return {"u103", otherClient()};
        case 12:
            return {"u39", room()};
        case 13:
            return {"u40", room()};
        case 14: {
            Frame snapshot{"u54", "", room(), "1", "1", ""};
            for (int entry = pick(4); entry > 0; --entry) {
                snapshot.insert(snapshot.end(), {client(), user(), pick(2) ? "0" : "1", "", ""});
            }
            return snapshot;
        }
        case 15:
        case 16:
            return {"u88", client(), loggedInUser()};
        case 17:
            return {"u89", client(), loggedInUser()};
        case 18:
            return {"u124", loggedInUser()};
        case 19:
            return {"u126", loggedInUser()};
        case 20:
            return {"u111", loggedInUser()};
        case 21:
            return {"u112", loggedInUser()};
        case 22:
            return {"u119", otherClient()};
        case 23:
            return {"u120", otherClient()};
        case 24:
            return {"u128", pick(2) ? "0" : "1363", room()};
        default:
            return {"u38", "", "games", "true", "games", pick(2) ? "a|b" : "c"};
        }
    }

    void expectFindsAsAWalkDoes(const std::string& after) {
        const ClientMap ofRooms = rooms.getAllClients();
        const ClientMap known = clients.getInternalClients();
        ClientMap ofObservedAccounts;
        for (const auto& userID : USER_IDS) {
            if (!userID.empty() && accounts.isObservingAccount(userID)) {
                if (const auto client = accounts.getAccount(userID)->getInternalClient()) {
                    ofObservedAccounts[client->getClientID()] = client;
                }
            }
        }
        ASSERT_EQ(accounts.getClientsForObservedAccounts(), ofObservedAccounts) << after;
        for (const auto& clientID : CLIENT_IDS) {
            ASSERT_EQ(rooms.findClient(clientID), valueAt(ofRooms, clientID)) << after << "; client " << clientID;
            ASSERT_EQ(accounts.findClientOfObservedAccount(clientID), valueAt(ofObservedAccounts, clientID))
                << after << "; client " << clientID;
            ASSERT_EQ(clients.clientIsKnown(clientID), known.contains(clientID)) << after << "; client " << clientID;
        }
        for (const auto& userID : USER_IDS) {
            if (!userID.empty()) {
                ASSERT_EQ(clients.findKnownClientByUserID(userID), findByUserID(known, userID))
                    << after << "; user " << userID;
            }
        }
        const auto allRooms = rooms.getAllRooms();
        for (const auto& roomID : ROOM_IDS) {
            const auto walked = std::ranges::find(allRooms, roomID, &Room::getRoomID);
            ASSERT_EQ(rooms.getRoom(roomID), walked == allRooms.end() ? nullptr : *walked) << after;
        }
        ASSERT_EQ(rooms.getNumRooms(), static_cast<int>(rooms.getRooms().size())) << after;
    }

    int pick(int choices) { return std::uniform_int_distribution(0, choices - 1)(_random); }

private:
    static inline const std::array<std::string, 4> ROOM_IDS{"games.a", "games.b", "games.c", "lobby"};
    static inline const std::array<std::string, 7> CLIENT_IDS{"1", "2", "3", "4", "5", "6", "7"};
    static inline const std::array<std::string, 5> USER_IDS{"", "u1", "u2", "u3", "u4"};

    std::string room() { return ROOM_IDS[pick(std::ssize(ROOM_IDS))]; }
    std::string client() { return CLIENT_IDS[pick(std::ssize(CLIENT_IDS))]; }
    std::string otherClient() { return CLIENT_IDS[1 + pick(std::ssize(CLIENT_IDS) - 1)]; }
    std::string user() { return USER_IDS[pick(std::ssize(USER_IDS))]; }
    std::string loggedInUser() { return USER_IDS[1 + pick(std::ssize(USER_IDS) - 1)]; }

    std::mt19937 _random{17};
};

TEST_F(MirrorLookup, FindsByIdWhatAWalkOverEveryHolderFinds) {
    syndar.getLog().setLevel(Logger::FATAL);
    for (int step = 0; step < 4000 && !HasFatalFailure(); ++step) {
        if (pick(400) == 0) {
            connection->closeFromServer();
            connect();
            expectFindsAsAWalkDoes("a reconnection");
            continue;
        }
        const Frame notice = nextNotice();
        receive(notice);
        std::string after = "notice " + std::to_string(step) + ":";
        for (const auto& argument : notice) {
            after += " " + argument;
        }
        expectFindsAsAWalkDoes(after);
    }
}

}  // namespace
}  // namespace syndar
