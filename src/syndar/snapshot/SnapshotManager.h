#pragma once

#include "platform/events/Owner.h"
#include "syndar/HRXProcessingRecord.h"
#include "syndar/clients/ClientListEntry.h"
#include "syndar/rooms/RoomManifest.h"
#include "syndar/snapshot/Gateway.h"
#include "syndar/snapshot/ModuleDefinition.h"
#include "syndar/snapshot/Snapshot.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace syndar {

class Syndar;

/// Sends the requests of snapshots and fills each from the replies that carry its request id.
///
/// An update ends when its replies have arrived, and also at a failure status, when its request cannot be sent and when
/// the link is lost, since no data follows then.
class SnapshotManager final : public platform::Owner {
public:
    explicit SnapshotManager(Syndar& syndar);
    ~SnapshotManager() override;

    /// Does nothing for null, or while an update of the snapshot is in progress.
    void updateSnapshot(const std::shared_ptr<Snapshot>& snapshot);

    // For the library's own use. Each throws `Error` unless a snapshot of its kind is pending under the request id.

    void receiveRoomSnapshot(const std::string& requestID, RoomManifest manifest);
    void receiveClientCountSnapshot(const std::string& requestID, int count);
    void receiveHRXStatsSnapshot(const std::string& requestID, double totalHRXsProcessed, double numHRXsInQueue,
                                 double lastQueueWaitTime, std::vector<HRXProcessingRecord> longestHRXProcesses);
    void receiveRoomListSnapshot(const std::string& requestID, std::vector<std::string> roomIDs,
                                 const std::string& qualifier, bool recursive);
    void receiveClientSnapshot(const std::string& requestID, ClientManifest manifest);
    void receiveAccountSnapshot(const std::string& requestID, ClientManifest manifest);
    void receiveGatewaysSnapshot(const std::string& requestID, std::vector<Gateway> gateways);
    void receiveClientListSnapshot(const std::string& requestID, std::vector<ClientListEntry> clients);
    void receiveAccountListSnapshot(const std::string& requestID, std::vector<std::string> userIDs);
    void receiveBannedListSnapshot(const std::string& requestID, std::vector<std::string> addresses);
    void receiveNodeListSnapshot(const std::string& requestID, std::vector<std::string> nodes);
    void receiveServerModuleListSnapshot(const std::string& requestID, std::vector<ModuleDefinition> modules);
    void receiveSnapshotResult(const std::string& requestID, const std::string& status);

private:
    template <class Kind>
    [[nodiscard]] std::shared_ptr<Kind> getPending(const std::string& requestID, std::string_view kindWords) const;
    template <class Kind, class Store>
    void load(const std::string& requestID, std::string_view kindWords, Store store);
    void setLoaded(Snapshot& snapshot, const std::string& requestID);
    void setStatusReceived(const Snapshot& snapshot, const std::string& requestID);
    void endUpdate(const std::string& requestID);
    void endAllUpdates();

    Syndar& _syndar;
    std::uint32_t _requestIDCounter = 0;
    std::map<std::string, std::shared_ptr<Snapshot>> _pending;
};

}  // namespace syndar
