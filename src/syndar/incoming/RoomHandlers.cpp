#include "syndar/Errors.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/incoming/MirrorHandlers.h"
#include "syndar/rooms/RoomIDParser.h"
#include "syndar/rooms/RoomManager.h"
#include "syndar/rooms/RoomManifest.h"
#include "syndar/snapshot/SnapshotManager.h"
#include "syndar/utils/Fields.h"

namespace syndar {
namespace {

using FireRoomEvent = void (Client::*)(const std::shared_ptr<Room>&, const std::string&);

void fireFromSelf(Syndar& syndar, FireRoomEvent fire, const std::shared_ptr<Room>& room) {
    if (const auto self = syndar.getClientManager().self()) {
        (*self.*fire)(room, room->getRoomID());
    }
}

/// The current client has joined a room, or has begun to observe it.
struct SelfEntered {
    std::shared_ptr<Room> (RoomManager::*add)(const std::string&);
    void (Room::*enter)();
    FireRoomEvent fire;

    void operator()(Syndar& syndar, const Message& message) const {
        if (const auto room = (syndar.getRoomManager().*add)(message[0])) {
            (*room.*enter)();
            fireFromSelf(syndar, fire, room);
        }
    }
};

/// The current client has left a room, or has stopped observing it.
struct SelfDeparted {
    void (RoomManager::*remove)(const std::string&);
    void (Room::*depart)();
    FireRoomEvent fire;

    void operator()(Syndar& syndar, const Message& message) const {
        const auto room = syndar.getRoomManager().getRoom(message[0]);
        (syndar.getRoomManager().*remove)(message[0]);
        if (room) {
            (*room.*depart)();
            fireFromSelf(syndar, fire, room);
        }
    }
};

/// The self client and observed clients get their room events from messages of their own.
void fireUnlessReported(Syndar& syndar, Client& client, FireRoomEvent fire, const std::shared_ptr<Room>& room) {
    if (!client.isSelf() && !syndar.getClientManager().isObservingClient(client.getClientID())) {
        (client.*fire)(room, room->getRoomID());
    }
}

/// A client has become an occupant or an observer.
struct MemberAdded {
    void (Room::*add)(const std::shared_ptr<Client>&);
    FireRoomEvent fire;

    void operator()(Syndar& syndar, const Message& message) const {
        const auto room = syndar.getRoomManager().getRoom(message[0]);
        if (!room) {
            return;
        }
        const auto client = syndar.getClientManager().requestClientWithAccount(message[1], message[2]);
        if (!client->isSelf()) {
            client->synchronize(
                ClientManifest::deserializeInRoom(message[0], message[1], message[2], message[3], message[4]));
        }
        fireUnlessReported(syndar, *client, fire, room);
        (*room.*add)(client);
    }
};

/// A client is an occupant or an observer no longer.
struct MemberRemoved {
    void (Room::*remove)(const std::string&);
    FireRoomEvent fire;

    void operator()(Syndar& syndar, const Message& message) const {
        if (const auto room = syndar.getRoomManager().getRoom(message[0])) {
            const auto client = syndar.getClientManager().requestClient(message[1]);
            (*room.*remove)(message[1]);
            fireUnlessReported(syndar, *client, fire, room);
        }
    }
};

/// The number of occupants or observers. Where their list is kept, the count follows the list instead.
struct CountUpdated {
    std::string_view noun;
    bool UpdateLevels::* listLevel;
    void (Room::*setCount)(int);

    void operator()(Syndar& syndar, const Message& message) const {
        const auto self = syndar.getClientManager().self();
        const auto levels = self ? self->getUpdateLevels(message[0]) : std::nullopt;
        if (!levels) {
            throw Error(concatenate("[CORE_MESSAGE_LISTENER] Received a room ", noun, " count update (", message.name,
                                    "), but update levels are unknown for the room. Synchronization error."));
        }
        if (const auto room = syndar.getRoomManager().getRoom(message[0]); room && !(*levels.*listLevel)) {
            (*room.*setCount)(readInteger(message[1]));
        }
    }
};

void onUpdateLevelsUpdate(Syndar& syndar, const Message& message) {
    if (const auto room = syndar.getRoomManager().getRoom(message[1])) {
        UpdateLevels levels;
        levels.fromInt(readInteger(message[0]));
        room->applyUpdateLevels(levels);
    }
}

void onRoomAdded(Syndar& syndar, const Message& message) {
    syndar.getRoomManager().addWatchedRoom(message[0]);
}

void onRoomRemoved(Syndar& syndar, const Message& message) {
    syndar.getRoomManager().removeWatchedRoom(message[0]);
    disposeRoomIfHeld(syndar, message[0]);
}

void onRoomListSnapshot(Syndar& syndar, const Message& message) {
    const std::string& requestID = message[0];
    const auto qualifiersAndIDs = groupsFromStart(message.arguments.subspan(3), 2);
    if (requestID.empty()) {
        const auto session = syndar.getClientManager().getSession();
        for (const auto pair : qualifiersAndIDs) {
            if (!session.expired()) {
                syndar.getRoomManager().setWatchedRooms(pair[0], splitList(pair[1]));
            }
        }
        return;
    }
    std::vector<std::string> roomIDs;
    for (const auto pair : qualifiersAndIDs) {
        for (const auto& simpleRoomID : splitList(pair[1])) {
            roomIDs.push_back(RoomIDParser::joinID(pair[0], simpleRoomID));
        }
    }
    syndar.getSnapshotManager().receiveRoomListSnapshot(requestID, std::move(roomIDs), message[1],
                                                        message[2] == "true");
}

void onRoomSnapshot(Syndar& syndar, const Message& message) {
    const std::string& requestID = message[0];
    auto manifest = RoomManifest::deserialize(message[1], message.optional(4), message.from(5), readInteger(message[2]),
                                              readInteger(message[3]));
    if (!requestID.empty()) {
        syndar.getSnapshotManager().receiveRoomSnapshot(requestID, std::move(manifest));
    } else if (const auto room = syndar.getRoomManager().getOrCacheRoom(manifest.roomID)) {
        room->synchronize(manifest);
    }
}

}  // namespace

void disposeRoomIfHeld(Syndar& syndar, const std::string& roomID) {
    if (syndar.getRoomManager().getRoom(roomID)) {
        syndar.getRoomManager().disposeRoom(roomID);
    }
}

std::vector<MessageHandler> roomHandlers() {
    constexpr auto exactly = ArgumentCount::exactly;
    return {
        {HRX::JOINED_ROOM, exactly(1),
         SelfEntered{&RoomManager::addOccupiedRoom, &Room::doJoin, &Client::fireJoinRoom}},
        {HRX::OBSERVED_ROOM, exactly(1),
         SelfEntered{&RoomManager::addObservedRoom, &Room::doObserve, &Client::fireObserveRoom}},
        {HRX::LEFT_ROOM, exactly(1),
         SelfDeparted{&RoomManager::removeOccupiedRoom, &Room::doLeave, &Client::fireLeaveRoom}},
        {HRX::STOPPED_OBSERVING_ROOM, exactly(1),
         SelfDeparted{&RoomManager::removeObservedRoom, &Room::doStopObserving, &Client::fireStopObservingRoom}},
        {HRX::CLIENT_ADDED_TO_ROOM, exactly(5), MemberAdded{&Room::addOccupant, &Client::fireJoinRoom}},
        {HRX::CLIENT_OBSERVED_ROOM, exactly(5), MemberAdded{&Room::addObserver, &Client::fireObserveRoom}},
        {HRX::CLIENT_REMOVED_FROM_ROOM, exactly(2), MemberRemoved{&Room::removeOccupant, &Client::fireLeaveRoom}},
        {HRX::CLIENT_STOPPED_OBSERVING_ROOM, exactly(2),
         MemberRemoved{&Room::removeObserver, &Client::fireStopObservingRoom}},
        {HRX::ROOM_OCCUPANTCOUNT_UPDATE, exactly(2),
         CountUpdated{"occupant", &UpdateLevels::occupantList, &Room::setNumOccupants}},
        {HRX::ROOM_OBSERVERCOUNT_UPDATE, exactly(2),
         CountUpdated{"observer", &UpdateLevels::observerList, &Room::setNumObservers}},
        {HRX::UPDATE_LEVELS_UPDATE, exactly(2), onUpdateLevelsUpdate},
        {HRX::ROOM_ADDED, exactly(1), onRoomAdded},
        {HRX::ROOM_REMOVED, exactly(1), onRoomRemoved},
        {HRX::ROOMLIST_SNAPSHOT, ArgumentCount::atLeast(3), onRoomListSnapshot},
        {HRX::ROOM_SNAPSHOT, ArgumentCount::atLeast(4), onRoomSnapshot},
    };
}

}  // namespace syndar
