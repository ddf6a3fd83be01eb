/*
 * Keeps the local picture of other clients in step with the server: who is on it, who is observed,
 * which rooms they are in and what their snapshots say. Notices change the client manager or the
 * client first and fire the event afterwards, so listeners find the new state. Lists and snapshots
 * carry a request id that decides whether they update this picture or go to the snapshot manager
 * as an answer.
 */
#include "syndar/accounts/AccountManager.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/incoming/MirrorHandlers.h"
#include "syndar/rooms/RoomManager.h"
#include "syndar/snapshot/SnapshotManager.h"
#include "syndar/utils/Fields.h"

#include <functional>

namespace syndar {
namespace {

void onClientAddedToServer(Syndar& syndar, const Message& message) {
    ClientManager& clients = syndar.getClientManager();
    clients.addWatchedClient(clients.requestClient(message[0]));
}

void onClientRemovedFromServer(Syndar& syndar, const Message& message) {
    ClientManager& clients = syndar.getClientManager();
    // Looked up without creating, so the removal of a client that is not held does nothing. The
    // lookup has to precede the two removals because the steps after them still need the client.
    if (const auto client = clients.getInternalClient(message[0])) {
        clients.removeWatchedClient(message[0]);
        clients.removeObservedClient(message[0]);
        client->setConnectionState(ConnectionState::NOT_CONNECTED);
        // Fired last, when the client is off both lists and already marked as not connected.
        clients.fireClientDisconnected(client->present());
    }
}

/// An observed client has entered or left a room, as an occupant or an observer.
struct ClientRoomsChanged {
    // Adds or removes the room id on the client. It must run before `fire`, so that listeners see
    // the changed set of rooms.
    std::function<void(Client&, const std::string&)> change;
    // Gets the room id beside the room, because the room is null when it is not held locally.
    void (Client::*fire)(const std::shared_ptr<Room>&, const std::string&);

    void operator()(Syndar& syndar, const Message& message) const {
        const auto client = syndar.getClientManager().requestClient(message[0]);
        const std::string& roomID = message[1];
        change(*client, roomID);
        (*client.*fire)(syndar.getRoomManager().getRoom(roomID), roomID);
    }
};

void onClientObserved(Syndar& syndar, const Message& message) {
    const auto client = syndar.getClientManager().requestClient(message[0]);
    syndar.getClientManager().addObservedClient(client);
    client->fireObserve();
}

void onStoppedObservingClient(Syndar& syndar, const Message& message) {
    // A client that is not held is ignored, whereas `onClientObserved` above asks for one by
    // `requestClient`.
    if (const auto client = syndar.getClientManager().getInternalClient(message[0])) {
        syndar.getClientManager().removeObservedClient(message[0]);
        client->fireStopObserving();
    }
}

void onClientListSnapshot(Syndar& syndar, const Message& message) {
    // With an empty id the list goes to the watched clients; with an id such as "5" it is parsed
    // into entries and given to the snapshot request "5".
    if (const std::string& requestID = message[0]; requestID.empty()) {
        syndar.getClientManager().deserializeWatchedClients(message[1]);
    } else {
        syndar.getSnapshotManager().receiveClientListSnapshot(requestID, ClientListEntry::deserializeList(message[1]));
    }
}

/// Describes a client, or with an empty client id an account alone.
void onClientSnapshot(Syndar& syndar, const Message& message) {
    const std::string& requestID = message[0];
    // Null for an empty user id, so a client without an account has its account set to null below.
    const auto account = syndar.getAccountManager().requestAccount(message[2]);
    // The first six arguments have fixed places; everything from index 6 on is passed as one
    // variable tail.
    const auto manifest =
        ClientManifest::deserialize(message[1], message[2], message[3], message[4], message[5], message.from(6));

    // Request id and client id together choose among four cases. Request "5" with client "12"
    // answers a client snapshot, and "5" without a client answers an account snapshot. An empty
    // request id with client "12" updates that client, and with neither the account alone is
    // updated.
    if (!requestID.empty() && manifest.clientID) {
        syndar.getSnapshotManager().receiveClientSnapshot(requestID, manifest);
    } else if (!requestID.empty()) {
        syndar.getSnapshotManager().receiveAccountSnapshot(requestID, manifest);
    } else if (manifest.clientID) {
        const auto client = syndar.getClientManager().requestClient(*manifest.clientID);
        // The account and the manifest are both in place before the event is fired.
        client->setAccount(account);
        client->synchronize(manifest);
        client->fireSynchronize();
    } else if (const auto named = requestNamedAccount(syndar, message, 2)) {
        named->synchronize(manifest);
        named->fireSynchronize();
    }
}

void onClientCountSnapshot(Syndar& syndar, const Message& message) {
    syndar.getSnapshotManager().receiveClientCountSnapshot(message[0], readInteger(message[1]));
}

}  // namespace

// The four room rows differ only in the pair of members they pass, and each pair must belong
// together: an add with join or observe, a remove with leave or stop. The snapshot row takes at
// least six arguments because of its variable tail.
std::vector<MessageHandler> clientHandlers() {
    constexpr auto exactly = ArgumentCount::exactly;
    return {
        {HRX::CLIENT_ADDED_TO_SERVER, exactly(1), onClientAddedToServer},
        {HRX::CLIENT_REMOVED_FROM_SERVER, exactly(1), onClientRemovedFromServer},
        {HRX::JOINED_ROOM_ADDED_TO_CLIENT, exactly(2),
         ClientRoomsChanged{&Client::addOccupiedRoomID, &Client::fireJoinRoom}},
        {HRX::JOINED_ROOM_REMOVED_FROM_CLIENT, exactly(2),
         ClientRoomsChanged{&Client::removeOccupiedRoomID, &Client::fireLeaveRoom}},
        {HRX::OBSERVED_ROOM_ADDED_TO_CLIENT, exactly(2),
         ClientRoomsChanged{&Client::addObservedRoomID, &Client::fireObserveRoom}},
        {HRX::OBSERVED_ROOM_REMOVED_FROM_CLIENT, exactly(2),
         ClientRoomsChanged{&Client::removeObservedRoomID, &Client::fireStopObservingRoom}},
        {HRX::CLIENT_OBSERVED, exactly(1), onClientObserved},
        {HRX::STOPPED_OBSERVING_CLIENT, exactly(1), onStoppedObservingClient},
        {HRX::CLIENTLIST_SNAPSHOT, exactly(2), onClientListSnapshot},
        {HRX::CLIENT_SNAPSHOT, ArgumentCount::atLeast(6), onClientSnapshot},
        {HRX::CLIENTCOUNT_SNAPSHOT, exactly(2), onClientCountSnapshot},
    };
}

}  // namespace syndar
