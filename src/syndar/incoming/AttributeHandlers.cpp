/*
 * Applies the server's notices about changed and removed attributes to the local copies of
 * clients, accounts and rooms. Each handler finds the owner from the ids in the message and then
 * calls the local setter or remover of its attribute manager. An unknown room is logged and the
 * notice dropped, whereas an update for an unknown client or account throws an error that quotes
 * the log's history.
 */
#include "platform/runtime/Text.h"
#include "syndar/Errors.h"
#include "syndar/Tokens.h"
#include "syndar/accounts/AccountManager.h"
#include "syndar/attributes/AttributeOptions.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/incoming/MirrorHandlers.h"
#include "syndar/rooms/RoomManager.h"
#include "syndar/utils/Fields.h"

namespace syndar {
namespace {

// Serves both as the start of the error text and as the mark by which earlier errors of this kind
// are found in the history, so both uses must share this one constant.
constexpr std::string_view UNKNOWN_OWNER = "[CORE_MESSAGE_LISTENER] Received an attribute update for  an unknown ";

/// The error quotes the log's history and is then logged itself. Quoting such an entry whole would double the size of
/// the history with every error, so only its first line is quoted.
[[noreturn]] void refuseUnknownOwner(const Logger& log, std::string_view owner, const std::string& id) {
    // A copy, so shortening the entries below does not alter the log itself.
    auto history = log.getHistory();
    for (auto& entry : history) {
        if (platform::contains(entry, UNKNOWN_OWNER)) {
            // An entry without a line break stays whole, since `find` then gives `npos`.
            entry = entry.substr(0, entry.find('\n'));
        }
    }
    // The line break after the id matters: it ends the part that a later error will quote, and the
    // history follows it.
    throw Error(concatenate(UNKNOWN_OWNER, owner, " [", id, "].\n", platform::join(history, "\n")));
}

// The arguments are scope, client id, user id, name, value and options. The value pushes the
// options to index 5, so `requestClientAttributes`, which reads them at 4, can't be used here.
void onClientAttributeUpdate(Syndar& syndar, const Message& message) {
    const auto update = [&](const auto& holder, std::string_view owner, const std::string& id) {
        if (!holder) {
            refuseUnknownOwner(syndar.getLog(), owner, id);
        }
        holder->getAttributeManager().setAttributeLocal(message[3], message[4], message[0]);
    };
    // The persistent flag decides which id names the owner: the user id at 2 for an account,
    // otherwise the client id at 1.
    if (hasFlag(message[5], AttributeOptions::FLAG_PERSISTENT)) {
        update(syndar.getAccountManager().getAccount(message[2]), "user account", message[2]);
    } else {
        update(syndar.getClientManager().getInternalClient(message[1]), "client", message[1]);
    }
}

void onClientAttributeRemoved(Syndar& syndar, const Message& message) {
    // Null means that the user id was empty, which has already been logged.
    if (const auto attributes = requestClientAttributes(syndar, message)) {
        attributes->removeAttributeLocal(message[3], message[0]);
    }
}

void onRoomAttributeUpdate(Syndar& syndar, const Message& message) {
    const auto room = syndar.getRoomManager().getRoom(message[0]);
    if (!room) {
        syndar.getLog().warn("Room attribute update received for server-side room with no matching client-side Room "
                             "object. Room ID [",
                             message[0], "]. Attribute: [", message[2], "].");
        return;
    }
    const auto byClient = syndar.getClientManager().requestSender(message[1]);
    // No scope is passed for a room's update, while the removal below names `Tokens::GLOBAL_ATTR`.
    room->getAttributeManager().setAttributeLocal(message[2], message[3], std::nullopt, byClient);
}

void onRoomAttributeRemoved(Syndar& syndar, const Message& message) {
    const auto room = syndar.getRoomManager().getRoom(message[0]);
    if (!room) {
        syndar.getLog().warn("Room attribute removal notification received for room with no client-side Room object. "
                             "Room ID [",
                             message[0], "]. Attribute: [", message[2], "].");
        return;
    }
    // An empty client id means that no client is named as the cause, and the attribute manager is
    // given null.
    const auto byClient = message[1].empty() ? nullptr : syndar.getClientManager().requestClient(message[1]);
    room->getAttributeManager().removeAttributeLocal(message[2], std::string(Tokens::GLOBAL_ATTR), byClient);
}

}  // namespace

// Each count is one more than the highest index its handler reads or leaves room for, such as 6
// for an update whose options are at index 5.
std::vector<MessageHandler> attributeHandlers() {
    constexpr auto exactly = ArgumentCount::exactly;
    return {
        {HRX::CLIENT_ATTR_UPDATE, exactly(6), onClientAttributeUpdate},
        {HRX::CLIENT_ATTR_REMOVED, exactly(5), onClientAttributeRemoved},
        {HRX::ROOM_ATTR_UPDATE, exactly(4), onRoomAttributeUpdate},
        {HRX::ROOM_ATTR_REMOVED, exactly(3), onRoomAttributeRemoved},
    };
}

}  // namespace syndar
