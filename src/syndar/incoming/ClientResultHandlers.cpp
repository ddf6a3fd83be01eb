/*
 * Handles the server's answers to requests about clients: observing, watching, banning, unbanning
 * and kicking. The answers are passed on as events of the client manager, and for observation also
 * of the client concerned. Local state changes only where a watch is stopped or the watch on
 * banned addresses starts or ends, and then only on success and before the event. Each table row
 * lists the statuses its request may be answered with and the warning for others.
 */
#include "syndar/clients/ClientManager.h"
#include "syndar/incoming/ResultHandlers.h"

namespace syndar {
namespace {

// The places marked "{}" are filled from the message's last arguments, so their number and order
// must follow the end of the message. Here they take both arguments of an observation result.
constexpr auto OBSERVE_WARNING = "Unrecognized status code for {id}. Client ID: [{}], status: [{}].";
// Three places for the three arguments of a ban result: address, client id and status.
constexpr auto BAN_WARNING = "Unrecognized status code for {id}. Address: [{}], clientID: [{}], status: [{}].";
constexpr auto UNBAN_WARNING = "Unrecognized status code for {id}. Address: [{}], status: [{}].";
// With a single place only the status is shown. For a kick result of client id and status, the
// client id is left out.
constexpr auto SHORT_WARNING = "Unrecognized status code for {id}: [{}].";

/// The result of observing a client, or of ceasing to.
struct ObservationResult {
    // The manager's event takes the client id and the status; the client's own event needs the
    // status alone.
    void (ClientManager::*fireFromManager)(const std::string&, const std::string&);
    void (Client::*fireFromClient)(const std::string&);

    void operator()(Syndar& syndar, const Message& message) const {
        // Looked up before the manager's event, so that what its listeners do to the list of
        // clients does not decide whether the client's own event follows. The manager's event is
        // fired even when the client is not held.
        const auto client = syndar.getClientManager().getInternalClient(message[0]);
        (syndar.getClientManager().*fireFromManager)(message[0], message[1]);
        if (client) {
            (*client.*fireFromClient)(message[1]);
        }
    }
};

/// The watch begins when the list of clients arrives.
void onWatchForClientsResult(Syndar& syndar, const Message& message) {
    syndar.getClientManager().fireWatchForClientsResult(message[0]);
}

void onStopWatchingForClientsResult(Syndar& syndar, const Message& message) {
    ClientManager& clients = syndar.getClientManager();
    // On `NOT_WATCHING` or an error the flag and the watched clients stay as they are. On success
    // both are cleared first, so listeners of the result find the watch already ended.
    if (isSuccess(message)) {
        clients.setIsWatchingForClients(false);
        clients.removeAllWatchedClients();
    }
    clients.fireStopWatchingForClientsResult(message[0]);
}

/// The result of watching the banned addresses, or of ceasing to. Their list stays as it is.
struct BanWatchResult {
    // The value the flag takes on success: true in the row that starts the watch, false in the one
    // that stops it.
    bool isWatchingOnSuccess;
    void (ClientManager::*fire)(const std::string&);

    void operator()(Syndar& syndar, const Message& message) const {
        // A status such as `ALREADY_WATCHING` leaves the flag untouched but is still reported
        // through the event.
        if (isSuccess(message)) {
            syndar.getClientManager().setIsWatchingForBannedAddresses(isWatchingOnSuccess);
        }
        (syndar.getClientManager().*fire)(message[0]);
    }
};

void onBanResult(Syndar& syndar, const Message& message) {
    syndar.getClientManager().fireBanClientResult(message[0], message[1], message[2]);
}

void onUnbanResult(Syndar& syndar, const Message& message) {
    syndar.getClientManager().fireUnbanClientResult(message[0], message[1]);
}

void onKickResult(Syndar& syndar, const Message& message) {
    // Only the result is reported; the client itself is not removed here.
    syndar.getClientManager().fireKickClientResult(message[0], message[1]);
}

}  // namespace

// Each count fits the indexes its handler reads, with the status last: 3 for a ban, whose status
// is at index 2, and 1 where the status is the whole message.
std::vector<MessageHandler> clientResultHandlers() {
    return {
        result(HRX::OBSERVE_CLIENT_RESULT, 2,
               {{Status::CLIENT_NOT_FOUND, Status::ALREADY_OBSERVING, Status::PERMISSION_DENIED}, OBSERVE_WARNING},
               ObservationResult{&ClientManager::fireObserveClientResult, &Client::fireObserveResult}),
        result(HRX::STOP_OBSERVING_CLIENT_RESULT, 2,
               {{Status::CLIENT_NOT_FOUND, Status::NOT_OBSERVING}, OBSERVE_WARNING},
               ObservationResult{&ClientManager::fireStopObservingClientResult, &Client::fireStopObservingResult}),
        result(HRX::WATCH_FOR_CLIENTS_RESULT, 1, {{Status::ALREADY_WATCHING}, WATCH_STATUS_WARNING},
               onWatchForClientsResult),
        result(HRX::STOP_WATCHING_FOR_CLIENTS_RESULT, 1, {{Status::NOT_WATCHING}, WATCH_STATUS_WARNING},
               onStopWatchingForClientsResult),
        result(HRX::BAN_RESULT, 3,
               {{Status::CLIENT_NOT_FOUND, Status::ALREADY_BANNED, Status::PERMISSION_DENIED}, BAN_WARNING},
               onBanResult),
        result(HRX::UNBAN_RESULT, 2, {{Status::NOT_BANNED, Status::PERMISSION_DENIED}, UNBAN_WARNING}, onUnbanResult),
        result(HRX::KICK_CLIENT_RESULT, 2, {{Status::CLIENT_NOT_FOUND, Status::PERMISSION_DENIED}, SHORT_WARNING},
               onKickResult),
        result(HRX::WATCH_FOR_BANNED_ADDRESSES_RESULT, 1,
               {{Status::ALREADY_WATCHING, Status::PERMISSION_DENIED}, SHORT_WARNING},
               BanWatchResult{true, &ClientManager::fireWatchForBannedAddressesResult}),
        result(HRX::STOP_WATCHING_FOR_BANNED_ADDRESSES_RESULT, 1, {{Status::NOT_WATCHING}, SHORT_WARNING},
               BanWatchResult{false, &ClientManager::fireStopWatchingForBannedAddressesResult}),
    };
}

}  // namespace syndar
