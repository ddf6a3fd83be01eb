#include "syndar/Server.h"
#include "syndar/Status.h"
#include "syndar/Syndar.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/connections/ConnectionManager.h"
#include "syndar/hrx/HRX.h"
#include "syndar/incoming/ApplicationMessages.h"
#include "syndar/incoming/MessageHandler.h"
#include "syndar/logger/Logger.h"
#include "syndar/snapshot/SnapshotManager.h"

#include <algorithm>
#include <optional>

namespace syndar {

namespace {

void onClientMetadata(Syndar& syndar, const Message& message) {
    ClientManager& clients = syndar.getClientManager();
    clients.setSelf(clients.requestClient(message[0]));
}

void onServerHello(Syndar& syndar, const Message& message) {
    syndar.getLog().info("[SYNDAR] Server version: ", message[0]);
    syndar.getLog().info("[SYNDAR] Server HRX version: ", message[2]);
    syndar.getServer().setVersion(message[0]);
    syndar.getServer().setHRXVersion(VersionNumber::fromVersionString(message[2]));

    ConnectionManager& connections = syndar.getConnectionManager();
    const auto connection = connections.getInProgressConnection();
    const std::string address = message.optional(4);
    if (connection && !address.empty() && address != connection->getHost()) {
        connections.setAffinity(connection->getRequestedHost(), address, readReal(message.optional(5)));
        connection->applyAffinity();
    }
}

void onStatsSnapshotResult(Syndar& syndar, const Message& message) {
    syndar.getSnapshotManager().receiveSnapshotResult(message[0], message[1]);
}

void onStatsSnapshot(Syndar& syndar, const Message& message) {
    std::vector<HRXProcessingRecord> records;
    std::ranges::transform(message.from(4), std::back_inserter(records), HRXProcessingRecord::deserialize);
    syndar.getSnapshotManager().receiveHRXStatsSnapshot(message[0], readReal(message[1]), readReal(message[2]),
                                                        readReal(message[3]), std::move(records));
}

void onProcessedHRXAdded(Syndar& syndar, const Message& message) {
    syndar.getServer().dispatchHRXProcessed(
        HRXProcessingRecord::deserializeParts(message.arguments.first<HRXProcessingRecord::PART_COUNT>()));
}

/// The result of one of the `Server`'s requests.
struct ServerResult {
    void (Server::*dispatch)(std::string_view);
    /// Expected besides the three statuses that all of these results have.
    std::optional<std::string_view> ownStatus;
    std::optional<bool> isWatchingOnSuccess;

    void operator()(Syndar& syndar, const Message& message) const {
        const std::string_view status = message[0];
        if (status != Status::SUCCESS && status != Status::ERROR && status != Status::PERMISSION_DENIED &&
            status != ownStatus) {
            syndar.getLog().warn("Unrecognized status code for ", message.name, ".Status: [", status, "].");
            return;
        }
        if (status == Status::SUCCESS && isWatchingOnSuccess) {
            syndar.getServer().setIsWatchingForProcessedHRXs(*isWatchingOnSuccess);
        }
        (syndar.getServer().*dispatch)(status);
    }
};

}  // namespace

std::vector<MessageHandler> sessionHandlers() {
    return {
        {HRX::RECEIVE_MESSAGE, ArgumentCount::atLeast(4), deliverApplicationMessage},
        {HRX::CLIENT_METADATA, ArgumentCount::exactly(1), onClientMetadata},
        {HRX::SERVER_HELLO, ArgumentCount::atLeast(4), onServerHello},
        {HRX::GET_HRX_STATS_SNAPSHOT_RESULT, ArgumentCount::exactly(2), onStatsSnapshotResult},
        {HRX::HRX_STATS_SNAPSHOT, ArgumentCount::atLeast(4), onStatsSnapshot},
        {HRX::PROCESSED_HRX_ADDED, ArgumentCount::exactly(HRXProcessingRecord::PART_COUNT), onProcessedHRXAdded},
        {HRX::RESET_HRX_STATS_RESULT, ArgumentCount::exactly(1), ServerResult{&Server::dispatchResetHRXStatsResult}},
        {HRX::WATCH_FOR_PROCESSED_HRXS_RESULT, ArgumentCount::exactly(1),
         ServerResult{&Server::dispatchWatchForProcessedHRXsResult, Status::ALREADY_WATCHING, true}},
        {HRX::STOP_WATCHING_FOR_PROCESSED_HRXS_RESULT, ArgumentCount::exactly(1),
         ServerResult{&Server::dispatchStopWatchingForProcessedHRXsResult, Status::NOT_WATCHING, false}},
    };
}

}  // namespace syndar
