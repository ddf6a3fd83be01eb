#include "syndar/Server.h"
#include "syndar/Status.h"
#include "syndar/Syndar.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/connections/ConnectionManager.h"
#include "syndar/hrx/HRX.h"
#include "syndar/incoming/ApplicationMessages.h"
#include "syndar/incoming/ResultHandlers.h"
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

/// The result of one of the `Server`'s requests. `isWatching` is what a success makes of its watching flag.
MessageHandler serverResult(std::string_view id, void (Server::*dispatch)(std::string_view),
                            std::vector<std::string_view> statuses, std::optional<bool> isWatching = std::nullopt) {
    return result(id, 1, {std::move(statuses), WATCH_STATUS_WARNING}, [=](Syndar& syndar, const Message& message) {
        if (isWatching && isSuccess(message)) {
            syndar.getServer().setIsWatchingForProcessedHRXs(*isWatching);
        }
        (syndar.getServer().*dispatch)(statusOf(message));
    });
}

}  // namespace

std::vector<MessageHandler> sessionHandlers() {
    return {
        {HRX::RECEIVE_MESSAGE, ArgumentCount::atLeast(4), deliverApplicationMessage},
        {HRX::CLIENT_METADATA, ArgumentCount::exactly(1), onClientMetadata},
        {HRX::SERVER_HELLO, ArgumentCount::atLeast(4), onServerHello},
        {HRX::HRX_STATS_SNAPSHOT, ArgumentCount::atLeast(4), onStatsSnapshot},
        {HRX::PROCESSED_HRX_ADDED, ArgumentCount::exactly(HRXProcessingRecord::PART_COUNT), onProcessedHRXAdded},
        serverResult(HRX::RESET_HRX_STATS_RESULT, &Server::dispatchResetHRXStatsResult, {Status::PERMISSION_DENIED}),
        serverResult(HRX::WATCH_FOR_PROCESSED_HRXS_RESULT, &Server::dispatchWatchForProcessedHRXsResult,
                     {Status::ALREADY_WATCHING, Status::PERMISSION_DENIED}, true),
        serverResult(HRX::STOP_WATCHING_FOR_PROCESSED_HRXS_RESULT, &Server::dispatchStopWatchingForProcessedHRXsResult,
                     {Status::NOT_WATCHING, Status::PERMISSION_DENIED}, false),
    };
}

}  // namespace syndar
