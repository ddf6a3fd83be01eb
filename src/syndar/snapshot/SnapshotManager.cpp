/*
 * Pairs each request with its replies through an id. updateSnapshot files the snapshot in _pending
 * under a new id and sends the request; a receive method later finds it there, stores what came,
 * ends the update if nothing more is due, and then notifies listeners. Data and status may come in
 * either order, and with a success status the later of the two ends the update. Ending means
 * leaving _pending and clearing the in-progress flag, after which the same snapshot can be updated
 * again.
 */
#include "syndar/snapshot/SnapshotManager.h"

#include "syndar/Errors.h"
#include "syndar/MessageManager.h"
#include "syndar/Status.h"
#include "syndar/Syndar.h"
#include "syndar/connections/ConnectionManager.h"
#include "syndar/connections/ConnectionManagerEvent.h"
#include "syndar/snapshot/AccountListSnapshot.h"
#include "syndar/snapshot/AccountSnapshot.h"
#include "syndar/snapshot/BannedListSnapshot.h"
#include "syndar/snapshot/ClientCountSnapshot.h"
#include "syndar/snapshot/ClientListSnapshot.h"
#include "syndar/snapshot/ClientSnapshot.h"
#include "syndar/snapshot/GatewaysSnapshot.h"
#include "syndar/snapshot/HRXStatsSnapshot.h"
#include "syndar/snapshot/NodeListSnapshot.h"
#include "syndar/snapshot/RoomListSnapshot.h"
#include "syndar/snapshot/RoomSnapshot.h"
#include "syndar/snapshot/ServerModuleListSnapshot.h"
#include "syndar/utils/Maps.h"

#include <cmath>
#include <utility>

namespace syndar {
namespace {

/// Drops the fraction and wraps to 32 bits. What is no finite number gives 0.
int wrapToInt(double number) {
    // fmod leaves a value between -2^32 and 2^32, which fits the 64-bit step, and the cast to int
    // keeps the low 32 bits. So 4294967301 gives 5, 3000000000 gives -1294967296 and -2.7 gives
    // -2.
    constexpr double RANGE = 0x1p32;
    return std::isfinite(number) ? static_cast<int>(static_cast<std::int64_t>(std::fmod(number, RANGE))) : 0;
}

}  // namespace

template <class Kind>
std::shared_ptr<Kind> SnapshotManager::getPending(const std::string& requestID, std::string_view kindWords) const {
    // The cast gives null for a snapshot of another kind, so a reply of the wrong kind fails just
    // like one with an unknown id. The entry stays pending in that case.
    auto snapshot = std::dynamic_pointer_cast<Kind>(valueAt(_pending, requestID));
    if (!snapshot) {
        throw Error(
            concatenate("[SNAPSHOT_MANAGER] Received ", kindWords, " for unknown request ID: [", requestID, "]"));
    }
    return snapshot;
}

template <class Kind, class Store>
void SnapshotManager::load(const std::string& requestID, std::string_view kindWords, Store store) {
    // This shared pointer keeps the snapshot alive after setLoaded may have dropped the one in
    // _pending.
    const auto snapshot = getPending<Kind>(requestID, kindWords);
    store(*snapshot);
    // Must come before the dispatch: a callback that asks for the next update would otherwise find
    // this one in progress, and updateSnapshot would return without sending. If a status is still
    // due, the update is in progress during the callback all the same.
    setLoaded(*snapshot, requestID);
    snapshot->dispatchLoaded();
}

SnapshotManager::SnapshotManager(Syndar& syndar) : _syndar(syndar) {
    syndar.getConnectionManager().addEventListener(ConnectionManagerEvent::DISCONNECT, this,
                                                   &SnapshotManager::endAllUpdates);
}

SnapshotManager::~SnapshotManager() {
    // Callers share ownership of the snapshots and may keep them longer than the manager. Without
    // this they would report an update in progress for good.
    endAllUpdates();
}

void SnapshotManager::updateSnapshot(const std::shared_ptr<Snapshot>& snapshot) {
    if (!snapshot || snapshot->updateInProgress()) {
        return;
    }
    // The first id is "1". A new id for each update means that a late reply to an ended one finds
    // no entry and throws, rather than filling the snapshot with old data.
    const std::string requestID = std::to_string(++_requestIDCounter);
    snapshot->beginUpdate();
    // Filed before sending, so that the entry is there for any reply and for endUpdate when
    // sending fails.
    _pending[requestID] = snapshot;
    if (!_syndar.getMessageManager().sendHRX(snapshot->_method, requestID, snapshot->_args)) {
        // No event tells of this; the caller sees only that updateInProgress is false again.
        endUpdate(requestID);
    }
}

void SnapshotManager::receiveRoomSnapshot(const std::string& requestID, RoomManifest manifest) {
    load<RoomSnapshot>(requestID, "room snapshot", [&](auto& snapshot) { snapshot._manifest = std::move(manifest); });
}

void SnapshotManager::receiveClientSnapshot(const std::string& requestID, ClientManifest manifest) {
    load<ClientSnapshot>(requestID, "client snapshot",
                         [&](auto& snapshot) { snapshot._manifest = std::move(manifest); });
}

void SnapshotManager::receiveAccountSnapshot(const std::string& requestID, ClientManifest manifest) {
    load<AccountSnapshot>(requestID, "account snapshot",
                          [&](auto& snapshot) { snapshot._manifest = std::move(manifest); });
}

void SnapshotManager::receiveGatewaysSnapshot(const std::string& requestID, std::vector<Gateway> gateways) {
    load<GatewaysSnapshot>(requestID, "gateways snapshot",
                           [&](auto& snapshot) { snapshot._list = std::move(gateways); });
}

void SnapshotManager::receiveClientListSnapshot(const std::string& requestID, std::vector<ClientListEntry> clients) {
    load<ClientListSnapshot>(requestID, "clientlist snapshot",
                             [&](auto& snapshot) { snapshot._list = std::move(clients); });
}

void SnapshotManager::receiveAccountListSnapshot(const std::string& requestID, std::vector<std::string> userIDs) {
    load<AccountListSnapshot>(requestID, "accountlist snapshot",
                              [&](auto& snapshot) { snapshot._list = std::move(userIDs); });
}

void SnapshotManager::receiveBannedListSnapshot(const std::string& requestID, std::vector<std::string> addresses) {
    load<BannedListSnapshot>(requestID, "bannedlist snapshot",
                             [&](auto& snapshot) { snapshot._list = std::move(addresses); });
}

void SnapshotManager::receiveNodeListSnapshot(const std::string& requestID, std::vector<std::string> nodes) {
    load<NodeListSnapshot>(requestID, "server node list snapshot",
                           [&](auto& snapshot) { snapshot._list = std::move(nodes); });
}

void SnapshotManager::receiveServerModuleListSnapshot(const std::string& requestID,
                                                      std::vector<ModuleDefinition> modules) {
    load<ServerModuleListSnapshot>(requestID, "server module list snapshot",
                                   [&](auto& snapshot) { snapshot._list = std::move(modules); });
}

void SnapshotManager::receiveClientCountSnapshot(const std::string& requestID, int count) {
    load<ClientCountSnapshot>(requestID, "client-count snapshot", [&](auto& snapshot) { snapshot._count = count; });
}

void SnapshotManager::receiveHRXStatsSnapshot(const std::string& requestID, double totalHRXsProcessed,
                                              double numHRXsInQueue, double lastQueueWaitTime,
                                              std::vector<HRXProcessingRecord> longestHRXProcesses) {
    load<HRXStatsSnapshot>(requestID, "HRX stats snapshot", [&](auto& snapshot) {
        snapshot._totalHRXsProcessed = wrapToInt(totalHRXsProcessed);
        snapshot._numHRXsInQueue = wrapToInt(numHRXsInQueue);
        snapshot._lastQueueWaitTime = wrapToInt(lastQueueWaitTime);
        snapshot._longestHRXProcesses = std::move(longestHRXProcesses);
    });
}

void SnapshotManager::receiveRoomListSnapshot(const std::string& requestID, std::vector<std::string> roomIDs,
                                              const std::string& qualifier, bool recursive) {
    load<RoomListSnapshot>(requestID, "roomlist snapshot", [&](auto& snapshot) {
        snapshot._roomList = std::move(roomIDs);
        // An empty qualifier reads back as none, not as empty text.
        snapshot._qualifier = noneIfEmpty(qualifier);
        snapshot._isRecursive = recursive;
    });
}

void SnapshotManager::receiveSnapshotResult(const std::string& requestID, const std::string& status) {
    // Asking for the base class accepts a pending snapshot of any kind.
    const auto snapshot = getPending<Snapshot>(requestID, "snapshot result");
    snapshot->_status = status;
    setStatusReceived(*snapshot, requestID);
    snapshot->dispatchStatus();
}

void SnapshotManager::setLoaded(Snapshot& snapshot, const std::string& requestID) {
    snapshot._isLoaded = true;
    // The update ends here if no status is due or one has already come. A room snapshot whose data
    // comes first stays pending, and setStatusReceived ends it.
    if (!snapshot._hasStatus || snapshot._status) {
        endUpdate(requestID);
    }
}

void SnapshotManager::setStatusReceived(const Snapshot& snapshot, const std::string& requestID) {
    // A success status that comes before the data leaves the update open for setLoaded. Any other
    // status ends it at once, and data that still came under this id would be refused as unknown.
    if (snapshot._isLoaded || snapshot._status != Status::SUCCESS) {
        endUpdate(requestID);
    }
}

void SnapshotManager::endUpdate(const std::string& requestID) {
    // Does nothing for an id that is no longer pending.
    if (const auto snapshot = takeValue(_pending, requestID)) {
        snapshot->_isUpdateInProgress = false;
    }
}

void SnapshotManager::endAllUpdates() {
    // Goes over the keys, not the map itself, because endUpdate removes entries on the way. No
    // event is dispatched for the updates ended here.
    for (const auto& requestID : keysOf(_pending)) {
        endUpdate(requestID);
    }
}

}  // namespace syndar
