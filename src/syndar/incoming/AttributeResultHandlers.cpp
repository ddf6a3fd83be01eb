/*
 * Reports to the attribute managers how the client's own requests to set or remove attributes
 * ended. The handlers change no attribute value themselves; they find the owner and fire the
 * matching result event with the name, scope and status. Client and account results share one
 * function object, while setting and removing a room's attribute have a function each.
 */
#include "syndar/Tokens.h"
#include "syndar/incoming/MirrorHandlers.h"
#include "syndar/incoming/ResultHandlers.h"
#include "syndar/rooms/RoomManager.h"

namespace syndar {
namespace {

/// The result of setting or removing an attribute of a client or an account.
struct ClientAttributeResult {
    // The event to fire, taking name, scope and status in that order. It is the only difference
    // between the set and the remove row of the table.
    void (AttributeManager::*fire)(const std::string&, const std::string&, const std::string&);

    void operator()(Syndar& syndar, const Message& message) const {
        const std::string& status = statusOf(message);
        // These two statuses say that the owner does not exist on the server. Returning before the
        // lookup matters, because `requestClientAttributes` can create an account that is not held
        // yet.
        if (status == Status::CLIENT_NOT_FOUND || status == Status::ACCOUNT_NOT_FOUND) {
            return;
        }
        // The arguments are scope, client id, user id, name, options and status, so the first five
        // have the form this lookup expects.
        if (const auto attributes = requestClientAttributes(syndar, message)) {
            (*attributes.*fire)(message[3], message[0], status);
        }
    }
};

// The status check is made here and not in the table row, because the room comes first: for a room
// that is not held, the warning names the room and `admit` is not asked at all. For a held room,
// an unexpected status is logged by `admit` and no event is fired.
void onSetRoomAttributeResult(Syndar& syndar, const Message& message) {
    const ExpectedStatuses expected{{Status::IMMUTABLE, Status::SERVER_ONLY, Status::EVALUATION_FAILED,
                                     Status::ROOM_NOT_FOUND, Status::PERMISSION_DENIED},
                                    RECEIVED_STATUS_WARNING};
    const auto room = syndar.getRoomManager().getRoom(message[0]);
    if (!room) {
        syndar.getLog().warn("Room attribute update received for room with no client-side Room object. Room ID [",
                             message[0], "]. Attribute: [", message[1], "]. Status: [", statusOf(message), "].");
    } else if (expected.admit(syndar, message)) {
        room->getAttributeManager().fireSetAttributeResult(message[1], std::string(Tokens::GLOBAL_ATTR),
                                                           statusOf(message));
    }
}

void onRemoveRoomAttributeResult(Syndar& syndar, const Message& message) {
    // A result for a room that is not held is dropped without a log entry, unlike the result of
    // setting.
    if (const auto room = syndar.getRoomManager().getRoom(message[0])) {
        room->getAttributeManager().fireDeleteAttributeResult(message[1], std::string(Tokens::GLOBAL_ATTR),
                                                              statusOf(message));
    }
}

}  // namespace

// `CLIENT_NOT_FOUND` and `ACCOUNT_NOT_FOUND` are listed as expected even though
// `ClientAttributeResult` fires nothing for them.
std::vector<MessageHandler> attributeResultHandlers() {
    return {
        result(HRX::SET_CLIENT_ATTR_RESULT, 6,
               {{Status::DUPLICATE_VALUE, Status::IMMUTABLE, Status::SERVER_ONLY, Status::EVALUATION_FAILED,
                 Status::PERMISSION_DENIED, Status::CLIENT_NOT_FOUND, Status::ACCOUNT_NOT_FOUND},
                RECEIVED_STATUS_WARNING},
               ClientAttributeResult{&AttributeManager::fireSetAttributeResult}),
        result(HRX::REMOVE_CLIENT_ATTR_RESULT, 6,
               {{Status::IMMUTABLE, Status::SERVER_ONLY, Status::ATTR_NOT_FOUND, Status::EVALUATION_FAILED,
                 Status::PERMISSION_DENIED, Status::CLIENT_NOT_FOUND, Status::ACCOUNT_NOT_FOUND},
                RECEIVED_STATUS_WARNING},
               ClientAttributeResult{&AttributeManager::fireDeleteAttributeResult}),
        result(HRX::REMOVE_ROOM_ATTR_RESULT, 3,
               {{Status::IMMUTABLE, Status::SERVER_ONLY, Status::ROOM_NOT_FOUND, Status::ATTR_NOT_FOUND,
                 Status::PERMISSION_DENIED},
                RECEIVED_STATUS_WARNING},
               onRemoveRoomAttributeResult),
        {HRX::SET_ROOM_ATTR_RESULT, ArgumentCount::exactly(3), onSetRoomAttributeResult},
    };
}

}  // namespace syndar
