#include "syndar/clients/ClientManager.h"
#include "syndar/incoming/MirrorHandlers.h"
#include "syndar/snapshot/SnapshotManager.h"
#include "syndar/utils/Fields.h"
#include "syndar/utils/Reals.h"

#include <initializer_list>

namespace syndar {
namespace {

constexpr std::size_t FIELDS_PER_MODULE = 3;
constexpr std::size_t ARGUMENTS_PER_GATEWAY = 8;

/// Reads keys and values alternating, joined by "|". A last key without a value gets none.
std::map<std::string, OptionalText> createHashFromArg(const std::string& text) {
    const auto items = splitList(text);
    std::map<std::string, OptionalText> hash;
    for (std::size_t i = 0; i < items.size(); i += 2) {
        hash[items[i]] = i + 1 < items.size() ? OptionalText(items[i + 1]) : std::nullopt;
    }
    return hash;
}

std::map<std::string, double> readCounts(const std::string& text) {
    std::map<std::string, double> counts;
    for (const auto& [key, value] : createHashFromArg(text)) {
        counts[key] = readReal(value.value_or(""));
    }
    return counts;
}

void readReals(const std::string& text, double ifEmpty, std::initializer_list<double*> targets) {
    auto fields = splitList(text);
    fields.resize(targets.size());
    auto field = fields.begin();
    for (double* target : targets) {
        *target = field->empty() ? ifEmpty : readReal(*field);
        ++field;
    }
}

Gateway readGateway(std::span<const std::string> arguments) {
    Gateway gateway;
    gateway.id = arguments[0];
    gateway.type = arguments[1];
    gateway.lifetimeConnectionsByCategory = readCounts(arguments[2]);
    gateway.lifetimeClientsByType = readCounts(arguments[3]);
    gateway.lifetimeClientsByHRXVersion = readCounts(arguments[4]);
    gateway.attributes = createHashFromArg(arguments[5]);
    readReals(arguments[6], NOT_A_NUMBER,
              {&gateway.connectionsPerSecond, &gateway.maxConnectionsPerSecond, &gateway.clientsPerSecond,
               &gateway.maxClientsPerSecond});
    GatewayBandwidth& bandwidth = gateway.bandwidth;
    readReals(arguments[7], 0,
              {&bandwidth.lifetimeRead, &bandwidth.lifetimeWritten, &bandwidth.averageRead, &bandwidth.averageWritten,
               &bandwidth.intervalRead, &bandwidth.intervalWritten, &bandwidth.maxIntervalRead,
               &bandwidth.maxIntervalWritten, &bandwidth.scheduledWrite});
    return gateway;
}

/// A list that the mirror does not keep, and that therefore only ever answers a snapshot.
struct SnapshotReply {
    std::string_view messageName;
    void (*receive)(SnapshotManager&, const Message&);

    void operator()(Syndar& syndar, const Message& message) const {
        if (message[0].empty()) {
            syndar.getLog().warn("Incoming ", messageName, " HRX missing required requestID. Ignoring message.");
        } else {
            receive(syndar.getSnapshotManager(), message);
        }
    }
};

void receiveModules(SnapshotManager& snapshots, const Message& message) {
    const auto fields = splitList(message[1]);
    std::vector<ModuleDefinition> modules;
    for (const auto triple : groupsFromStart(fields, FIELDS_PER_MODULE)) {
        modules.push_back({triple[0], triple[1], triple[2]});
    }
    snapshots.receiveServerModuleListSnapshot(message[0], std::move(modules));
}

void receiveNodes(SnapshotManager& snapshots, const Message& message) {
    snapshots.receiveNodeListSnapshot(message[0], splitList(message[1]));
}

void receiveGateways(SnapshotManager& snapshots, const Message& message) {
    std::vector<Gateway> gateways;
    for (const auto arguments : groupsFromStart(message.arguments.subspan(1), ARGUMENTS_PER_GATEWAY)) {
        gateways.push_back(readGateway(arguments));
    }
    snapshots.receiveGatewaysSnapshot(message[0], std::move(gateways));
}

void onBannedListSnapshot(Syndar& syndar, const Message& message) {
    if (const std::string& requestID = message[0]; requestID.empty()) {
        syndar.getClientManager().setWatchedBannedAddresses(splitList(message[1]));
    } else {
        syndar.getSnapshotManager().receiveBannedListSnapshot(requestID, splitList(message[1]));
    }
}

void onBannedAddressAdded(Syndar& syndar, const Message& message) {
    syndar.getClientManager().addWatchedBannedAddress(message[0]);
}

void onBannedAddressRemoved(Syndar& syndar, const Message& message) {
    syndar.getClientManager().removeWatchedBannedAddress(message[0]);
}

}  // namespace

std::vector<MessageHandler> serverListHandlers() {
    constexpr auto exactly = ArgumentCount::exactly;
    return {
        {HRX::BANNED_LIST_SNAPSHOT, exactly(2), onBannedListSnapshot},
        {HRX::BANNED_ADDRESS_ADDED, exactly(1), onBannedAddressAdded},
        {HRX::BANNED_ADDRESS_REMOVED, exactly(1), onBannedAddressRemoved},
        {HRX::SERVERMODULELIST_SNAPSHOT, exactly(2), SnapshotReply{"SERVERMODULELIST_SNAPSHOT", receiveModules}},
        {HRX::NODELIST_SNAPSHOT, exactly(2), SnapshotReply{"NODELIST_SNAPSHOT", receiveNodes}},
        {HRX::GATEWAYS_SNAPSHOT, ArgumentCount::atLeast(1), SnapshotReply{"GATEWAYS_SNAPSHOT", receiveGateways}},
    };
}

}  // namespace syndar
