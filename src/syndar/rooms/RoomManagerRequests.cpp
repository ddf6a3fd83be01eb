/*
 * Checks the arguments of room requests, sends them to the server and turns the replies into
 * events. A request changes at most the cache and the room object here. The `fire` methods
 * dispatch the outcome, and for the two watch results the manager's own listeners then update the
 * watched qualifiers. Bad input is handled in two ways: `joinRoom` and `sendMessage` log it, while
 * `observeRoom`, `createRoom` and `removeRoom` throw.
 */
#include "platform/runtime/Text.h"
#include "syndar/Errors.h"
#include "syndar/Tokens.h"
#include "syndar/Validator.h"
#include "syndar/attributes/AttributeOptions.h"
#include "syndar/rooms/RoomManager.h"

namespace syndar {
namespace {

// Never returns, so the checks that call it need no branch for what follows a refusal.
[[noreturn]] void refuseCreation(const std::string& illegal, std::string_view rule) {
    throw Error(
        concatenate("[ROOM_MANAGER] createRoom() failed. Illegal room ", illegal, ". See Validator.", rule, "()."));
}

void requireModuleNames(const std::vector<std::string>& names, std::string_view what) {
    for (const auto& name : names) {
        if (!Validator::isValidModuleName(name)) {
            refuseCreation(concatenate("module ", what, ": [", name, "]"), "isValidModuleName");
        }
    }
}

int readOptions(const platform::XmlElement& attribute) {
    using namespace AttributeOptions;
    // Only the exact text "true" switches an option on; "TRUE" or "1" leaves it off.
    const auto isOn = [&](std::string_view name) { return attribute.child(name).text() == "true"; };
    return flagIf(isOn("SHARED"), FLAG_SHARED) | flagIf(isOn("PERSISTENT"), FLAG_PERSISTENT) |
           flagIf(isOn("IMMUTABLE"), FLAG_IMMUTABLE);
}

// Flattens the elements into one string of name, value and options, with the options as a decimal
// number. Two attributes give six fields and five separators. The receiver can tell them apart
// only by position, so each attribute must add exactly three fields.
std::string serializeAttributes(const platform::XmlElement& attributes) {
    std::vector<std::string> fields;
    for (const auto& attribute : attributes.children("ATTRIBUTE")) {
        const std::string name = attribute.child("NAME").text();
        const std::string value = attribute.child("VALUE").text();
        if (!Validator::isValidAttributeName(name)) {
            refuseCreation(concatenate("attribute name: [", name, "]"), "isValidAttributeName");
        }
        if (!Validator::isValidAttributeValue(value)) {
            refuseCreation(concatenate("attribute value for: [", name, "]"), "isValidAttributeValue");
        }
        fields.insert(fields.end(), {name, value, std::to_string(readOptions(attribute))});
    }
    return platform::join(fields, Tokens::RS);
}

}  // namespace

std::shared_ptr<Room> RoomManager::joinRoom(const std::string& roomID, const std::string& password,
                                            const std::optional<UpdateLevels>& updateLevels) {
    // Checked before anything else, so a request without a connection leaves no new room in the
    // cache.
    if (!_syndar.isReady()) {
        log().warn("[ROOM_MANAGER] Connection not open. Request to join room [", roomID, "] could not be sent.");
        return nullptr;
    }
    if (!Validator::isValidResolvedRoomID(roomID)) {
        log().error("[ROOM_MANAGER] Invalid room id supplied to joinRoom(): [", roomID,
                    "]. Join request not sent. See Validator.isValidResolvedRoomID().");
        return nullptr;
    }
    // From here on the room is returned whatever happens. A refused password is only logged, and a
    // caller that needs the outcome must wait for the events.
    auto room = getOrCacheRoom(roomID);
    if (room->clientIsInRoom()) {
        log().warn("[ROOM_MANAGER] Room join attempt aborted. Already in room: [", roomID, "].");
    } else if (!Validator::isValidPassword(password)) {
        log().error("[ROOM_MANAGER] Invalid room password supplied to joinRoom(): [", roomID,
                    "]. Join request not sent. See Validator.isValidPassword().");
    } else {
        room->join(password, updateLevels);
    }
    return room;
}

std::shared_ptr<Room> RoomManager::observeRoom(const std::string& roomID, const std::string& password,
                                               const std::optional<UpdateLevels>& updateLevels) {
    if (!Validator::isValidResolvedRoomID(roomID)) {
        throw Error(concatenate("Invalid room id supplied to observeRoom(): [", roomID,
                                "]. Request not sent. See Validator.isValidResolvedRoomID()."));
    }
    // Runs before the password check, so a room that is new here stays cached even if that check
    // throws.
    auto room = getOrCacheRoom(roomID);
    if (room->clientIsObservingRoom()) {
        log().warn("[ROOM_MANAGER] Room observe attempt ignored. Already observing room: '", roomID, "'.");
        return nullptr;
    }
    if (!Validator::isValidPassword(password)) {
        throw Error(concatenate("Invalid room password supplied to observeRoom().  Room ID: [", roomID,
                                "]. See Validator.isValidPassword()."));
    }
    // The levels are set on the room ahead of the observe request; without any, the room keeps
    // those it has.
    if (updateLevels) {
        room->setUpdateLevels(*updateLevels);
    }
    messages().sendHRX(HRX::OBSERVE_ROOM, roomID, password);
    return room;
}

std::shared_ptr<Room> RoomManager::createRoom(const OptionalText& roomID, const RoomSettings& settings,
                                              const platform::XmlElement& attributes, const RoomModules& modules) {
    // All checks, including those inside `serializeAttributes`, come before the room is cached and
    // the request is sent. An exception therefore leaves neither a cached room nor a half-made
    // request behind.
    requireModuleNames(modules.getIdentifiers(), "name");
    requireModuleNames(modules.getTypes(), "type");
    if (roomID && !Validator::isValidResolvedRoomID(roomID)) {
        refuseCreation(concatenate("id: [", roomID, "]"), "isValidResolvedRoomID");
    }
    if (!Validator::isValidPassword(settings.password)) {
        refuseCreation("password", "isValidPassword");
    }
    const std::string attributeText = serializeAttributes(attributes);

    // Cached but not known: the caller gets an object to add listeners to before the server has
    // answered. Without an id there is nothing to look it up by yet.
    auto room = roomID ? addCachedRoom(*roomID) : nullptr;
    messages().sendHRX(HRX::CREATE_ROOM, roomID, settings.serialize(), attributeText, modules.serialize());
    return room;
}

void RoomManager::removeRoom(const std::string& roomID, const std::string& password) {
    if (!Validator::isValidResolvedRoomID(roomID)) {
        throw Error(concatenate("Invalid room id supplied to removeRoom(): [", roomID, "]. Request not sent."));
    }
    // The lists are left as they are. The room goes out of them through `disposeRoom`.
    messages().sendHRX(HRX::REMOVE_ROOM, roomID, password);
}

void RoomManager::watchForRooms(const OptionalText& qualifier) {
    // `isWatchingQualifier` does not change yet; that waits for a successful result.
    sendWatchRequest(HRX::WATCH_FOR_ROOMS, qualifier);
}

void RoomManager::stopWatchingForRooms(const OptionalText& qualifier) {
    sendWatchRequest(HRX::STOP_WATCHING_FOR_ROOMS, qualifier);
}

void RoomManager::sendMessage(const std::string& messageName, const std::vector<std::string>& roomIDs, bool includeSelf,
                              const IFilter* filter, const std::vector<Argument>& arguments) {
    if (messageName.empty()) {
        log().warn("[ROOM_MANAGER]  sendMessage() failed. No messageName supplied.");
        return;
    }
    // The ids travel as a single joined argument. An empty list is not refused here, and the
    // filter may be null.
    messages().sendHRX(HRX::SEND_MESSAGE_TO_ROOMS, messageName, platform::join(roomIDs, Tokens::RS), includeSelf,
                       filter, arguments);
}

void RoomManager::fireJoinRoomResult(const std::string& roomID, const std::string& status) {
    // The join, leave and observe results are `RoomEvent`s that carry the id and status but no
    // room object, so a listener looks the room up by id if it needs it.
    dispatchEvent(RoomEvent(RoomEvent::JOIN_RESULT, {.status = status, .roomID = roomID}));
}

void RoomManager::fireLeaveRoomResult(const std::string& roomID, const std::string& status) {
    dispatchEvent(RoomEvent(RoomEvent::LEAVE_RESULT, {.status = status, .roomID = roomID}));
}

void RoomManager::fireObserveRoomResult(const std::string& roomID, const std::string& status) {
    dispatchEvent(RoomEvent(RoomEvent::OBSERVE_RESULT, {.status = status, .roomID = roomID}));
}

void RoomManager::fireStopObservingRoomResult(const std::string& roomID, const std::string& status) {
    dispatchEvent(RoomEvent(RoomEvent::STOP_OBSERVING_RESULT, {.status = status, .roomID = roomID}));
}

void RoomManager::fireCreateRoomResult(const std::string& qualifier, const std::string& simpleRoomID,
                                       const std::string& status) {
    // The payload is filled by position: qualifier, simple id, status. All three have the same
    // type, so reordering the fields of `RoomManagerEventPayload` would mix them up without an
    // error.
    dispatchEvent(RoomManagerEvent(RoomManagerEvent::CREATE_ROOM_RESULT, {qualifier, simpleRoomID, status}));
}

void RoomManager::fireRemoveRoomResult(const std::string& qualifier, const std::string& simpleRoomID,
                                       const std::string& status) {
    dispatchEvent(RoomManagerEvent(RoomManagerEvent::REMOVE_ROOM_RESULT, {qualifier, simpleRoomID, status}));
}

void RoomManager::fireWatchForRoomsResult(const std::string& qualifier, const std::string& status) {
    // No simple id is set, so `getRoomID` gives nothing for this event. With a success status,
    // `onWatchResult` records the qualifier.
    dispatchEvent(
        RoomManagerEvent(RoomManagerEvent::WATCH_FOR_ROOMS_RESULT, {.roomIdQualifier = qualifier, .status = status}));
}

void RoomManager::fireStopWatchingForRoomsResult(const std::string& qualifier, const std::string& status) {
    // On success `onStopWatchingResult` takes the qualifier out again, so it must be the same text
    // that the watch result carried.
    dispatchEvent(RoomManagerEvent(RoomManagerEvent::STOP_WATCHING_FOR_ROOMS_RESULT,
                                   {.roomIdQualifier = qualifier, .status = status}));
}

std::shared_ptr<Room> RoomManager::getOrCacheRoom(const std::string& roomID) {
    const auto room = getRoom(roomID);
    // Unlike `addCachedRoom`, this leaves a known room out of the cache, so that room is still
    // shut down once it is no longer known.
    return room ? room : addCachedRoom(roomID);
}

void RoomManager::sendWatchRequest(std::string_view id, const OptionalText& qualifier) {
    // Derived and not passed in: a watch on "a" sends "a" and false, a watch without a qualifier
    // sends none and true.
    const bool isRecursive = !qualifier;
    messages().sendHRX(id, qualifier, isRecursive);
}

}  // namespace syndar
