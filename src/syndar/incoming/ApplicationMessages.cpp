/*
 * Unpacks a message that one application sent to another and passes it to the listeners registered
 * under its name. A message addressed to rooms goes through a loop here that matches each
 * listener's room ids against the target room; one addressed in another way is left to the message
 * manager. On both paths a listener's argument error comes back to the entry function, which
 * rethrows it as an error with a longer explanation.
 */
#include "syndar/incoming/ApplicationMessages.h"

#include "platform/runtime/Text.h"
#include "syndar/Errors.h"
#include "syndar/MessageManager.h"
#include "syndar/Syndar.h"
#include "syndar/Tokens.h"
#include "syndar/clients/Client.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/logger/Logger.h"
#include "syndar/rooms/RoomIDParser.h"
#include "syndar/rooms/RoomManager.h"

#include <algorithm>
#include <exception>

namespace syndar {

namespace {

// The qualifier has to be equal in every case; the wildcard stands in only for the simple id. For
// a target that splits into (q, r), a listener's (q, r) and (q, wildcard) match, while (p,
// wildcard) does not. An empty list covers nothing.
bool covers(const std::vector<std::string>& roomIDs, const std::string& toRoomID) {
    const auto target = RoomIDParser::splitID(toRoomID);
    return std::ranges::any_of(roomIDs, [&](const std::string& roomID) {
        const auto [qualifier, simpleID] = RoomIDParser::splitID(roomID);
        return qualifier == target.first && (simpleID == target.second || simpleID == Tokens::WILDCARD);
    });
}

/// A listener that refuses its arguments does not keep the message from the others; the last refusal is thrown.
void deliverToRoom(Syndar& syndar, Message message, const std::string& toRoomID) {
    Logger& log = syndar.getLog();
    const auto room = syndar.getRoomManager().getRoom(toRoomID);
    if (!room) {
        log.warn("Message (u7) received for unknown room: [", toRoomID, "]Message: [", message.name, "]");
        return;
    }
    bool isHandled = false;
    std::exception_ptr refusal;
    for (const auto& listener : syndar.getMessageManager().getMessageListeners(message.name)) {
        const auto& roomIDs = listener.getForRoomIDs();
        // A listener without a room list skips this test and gets the message whatever room it was
        // sent to.
        if (roomIDs && !covers(*roomIDs, toRoomID)) {
            log.debug(
                "Message listener ignored message: ", message.name,
                ". Listener registered to receive messages sent to: ", [&] { return platform::join(*roomIDs, ","); },
                ", but message was sent to: ", toRoomID);
            continue;
        }
        // Set before the call, so a listener that refuses its arguments still counts as having
        // handled the message and the warning below stays out.
        isHandled = true;
        // Assigned anew for each listener, which is why the message is taken by value. With
        // exactly one registered room id the listener gets null here, with several or with no list
        // it gets the room.
        message.room = roomIDs && roomIDs->size() == 1 ? nullptr : room;
        try {
            listener.getListenerFunction()(message);
        } catch (const ArgumentError&) {
            refusal = std::current_exception();
        }
    }
    if (!isHandled) {
        log.warn("No message listener handled incoming message: ", message.name, ", sent to: ", toRoomID);
    }
    // Thrown only after the loop has reached every listener; `deliverApplicationMessage` catches
    // it.
    if (refusal) {
        std::rethrow_exception(refusal);
    }
}

std::string describeRefusal(const Message& message, const ArgumentError& refusal) {
    // The text ends up in the log, so it shows only how many arguments there were.
    const std::vector<std::string> blankArguments(message.arguments.size());
    // Joining the blanks leaves just the separators, so three arguments appear as ",,".
    return concatenate(
        "A message listener for incoming message [", message.name, "]",
        message.fromClient ? concatenate(", received from client [", message.fromClient->getClientID(), "],") : "",
        " encountered an argument error:\n\n", refusal.what(), "\n\nEnsure that all [", message.name,
        "] listeners supply a first parameter whose datatype is IClient (or a compatible type). Listeners that "
        "registered for the message via MessageManager's addMessageListener() with anything other than a single "
        "roomID for the toRoomIDs parameter must define a second paramter whose datatype is Room (or a compatible "
        "type). Finally, ensure that the listeners declared message parameters match the following actual message "
        "arguments:\n    ",
        platform::join(blankArguments, ","), "\n\nStack trace follows:");
}

}  // namespace

void deliverApplicationMessage(Syndar& syndar, const Message& envelope) {
    const std::string& name = envelope[0];
    if (HRX::isID(name)) {
        // Ids share the registry with applications' names, so any client could otherwise speak as the server.
        syndar.getLog().warn("Message (u7) ignored because its name is an HRX id. Message: [", name, "]");
        return;
    }
    // The envelope holds name, broadcast type, sender's client id and room id at 0 to 3, and the
    // application's own arguments from 4 on. With exactly four entries the message has no
    // arguments; fewer than four must not get this far.
    const std::string& toRoomID = envelope[3];
    const Message message{.name = name,
                          .arguments = envelope.arguments.subspan(4),
                          .fromClient = syndar.getClientManager().requestSender(envelope[2])};
    try {
        // `TO_SERVER`, `TO_CLIENTS` and any other value take the second branch, where the room id
        // is not used.
        if (envelope[1] == ReceiveMessageBroadcastType::TO_ROOMS) {
            deliverToRoom(syndar, message, toRoomID);
        } else {
            syndar.getMessageManager().notifyMessageListeners(message);
        }
    } catch (const ArgumentError& refusal) {
        throw Error(describeRefusal(message, refusal));
    }
}

}  // namespace syndar
