#include "syndar/incoming/MirrorHandlers.h"
#include "syndar/incoming/ResultHandlers.h"
#include "syndar/rooms/RoomIDParser.h"
#include "syndar/rooms/RoomManager.h"

namespace syndar {
namespace {

constexpr auto ROOM_WARNING = "Unrecognized status code for {id}. Room ID: [{}], status: [{}].";
constexpr auto LEAVE_WARNING = "Unrecognized status code for {id}. Room ID: [{}]. Status: [{}].";
constexpr auto OBSERVE_WARNING = "Unrecognized status code for {id}. Room ID: [{}], status: {}.";
constexpr auto QUALIFIER_WARNING =
    "Unrecognized status code for {id}. Room ID Qualifier: [{}], recursive: [{}], status: [{}].";

/// The result of joining, leaving, observing or ceasing to observe.
struct MembershipResult {
    void (RoomManager::*fireFromManager)(const std::string&, const std::string&);
    void (Room::*fireFromRoom)(const std::string&);

    void operator()(Syndar& syndar, const Message& message) const {
        const std::string& roomID = message[0];
        const std::string& status = statusOf(message);
        const auto room = syndar.getRoomManager().getRoom(roomID);
        if (status == Status::ROOM_NOT_FOUND) {
            disposeRoomIfHeld(syndar, roomID);
        }
        (syndar.getRoomManager().*fireFromManager)(roomID, status);
        if (room) {
            (*room.*fireFromRoom)(status);
        }
    }
};

void onCreateRoomResult(Syndar& syndar, const Message& message) {
    const auto [qualifier, simpleRoomID] = RoomIDParser::splitID(message[0]);
    syndar.getRoomManager().fireCreateRoomResult(qualifier, simpleRoomID, statusOf(message));
}

/// Dispatched whatever the status.
void onRemoveRoomResult(Syndar& syndar, const Message& message) {
    const std::string& roomID = message[0];
    const std::string& status = statusOf(message);
    const auto [qualifier, simpleRoomID] = RoomIDParser::splitID(roomID);
    syndar.getRoomManager().fireRemoveRoomResult(qualifier, simpleRoomID, status);

    if (status == Status::ERROR) {
        syndar.getLog().warn("Server error for room removal attempt: ", roomID);
    } else if (status == Status::PERMISSION_DENIED) {
        syndar.getLog().info("Attempt to remove room [", roomID,
                             "] failed. Permission denied. See server log for details.");
    } else if (status == Status::SUCCESS || status == Status::ROOM_NOT_FOUND) {
        disposeRoomIfHeld(syndar, roomID);
    } else {
        ExpectedStatuses{{Status::AUTHORIZATION_REQUIRED, Status::AUTHORIZATION_FAILED}, ROOM_WARNING}.admit(syndar,
                                                                                                             message);
    }
}

/// Dispatched whatever the status.
void onWatchForRoomsResult(Syndar& syndar, const Message& message) {
    syndar.getRoomManager().fireWatchForRoomsResult(message[0], statusOf(message));
    ExpectedStatuses{{Status::INVALID_QUALIFIER, Status::ALREADY_WATCHING, Status::PERMISSION_DENIED},
                     QUALIFIER_WARNING}
        .admit(syndar, message);
}

void onStopWatchingForRoomsResult(Syndar& syndar, const Message& message) {
    RoomManager& rooms = syndar.getRoomManager();
    const std::string& qualifier = message[0];
    const bool isEveryRoom = qualifier.empty() && message[1] == "true";
    if (isSuccess(message) && isEveryRoom) {
        rooms.removeAllWatchedRooms();
    } else if (isSuccess(message)) {
        rooms.setWatchedRooms(qualifier, {});
    }
    rooms.fireStopWatchingForRoomsResult(qualifier, statusOf(message));
}

}  // namespace

std::vector<MessageHandler> roomResultHandlers() {
    return {
        result(HRX::JOIN_ROOM_RESULT, 2,
               {{Status::ROOM_FULL, Status::ROOM_NOT_FOUND, Status::AUTHORIZATION_REQUIRED,
                 Status::AUTHORIZATION_FAILED, Status::ALREADY_IN_ROOM, Status::PERMISSION_DENIED},
                ROOM_WARNING},
               MembershipResult{&RoomManager::fireJoinRoomResult, &Room::doJoinResult}),
        result(HRX::LEAVE_ROOM_RESULT, 2, {{Status::NOT_IN_ROOM, Status::ROOM_NOT_FOUND}, LEAVE_WARNING},
               MembershipResult{&RoomManager::fireLeaveRoomResult, &Room::doLeaveResult}),
        result(HRX::OBSERVE_ROOM_RESULT, 2,
               {{Status::ALREADY_OBSERVING, Status::ROOM_NOT_FOUND, Status::AUTHORIZATION_REQUIRED,
                 Status::AUTHORIZATION_FAILED, Status::PERMISSION_DENIED},
                OBSERVE_WARNING},
               MembershipResult{&RoomManager::fireObserveRoomResult, &Room::doObserveResult}),
        result(HRX::STOP_OBSERVING_ROOM_RESULT, 2, {{Status::NOT_OBSERVING, Status::ROOM_NOT_FOUND}, OBSERVE_WARNING},
               MembershipResult{&RoomManager::fireStopObservingRoomResult, &Room::doStopObservingResult}),
        result(HRX::CREATE_ROOM_RESULT, 2, {{Status::ROOM_EXISTS, Status::PERMISSION_DENIED}, ROOM_WARNING},
               onCreateRoomResult),
        result(HRX::STOP_WATCHING_FOR_ROOMS_RESULT, 3,
               {{Status::NOT_WATCHING, Status::INVALID_QUALIFIER}, QUALIFIER_WARNING}, onStopWatchingForRoomsResult),
        {HRX::REMOVE_ROOM_RESULT, ArgumentCount::exactly(2), onRemoveRoomResult},
        {HRX::WATCH_FOR_ROOMS_RESULT, ArgumentCount::exactly(3), onWatchForRoomsResult},
    };
}

}  // namespace syndar
