#pragma once

#include "syndar/utils/OptionalText.h"

#include <map>
#include <string>

namespace syndar {

/// The traffic of one gateway, as the server counts it.
struct GatewayBandwidth {
    double lifetimeRead = 0;
    double lifetimeWritten = 0;
    double averageRead = 0;
    double averageWritten = 0;
    double intervalRead = 0;
    double intervalWritten = 0;
    double maxIntervalRead = 0;
    double maxIntervalWritten = 0;
    double scheduledWrite = 0;
};

/// One of the server's listening endpoints, with its figures.
struct Gateway {
    std::string id;
    std::string type;
    std::map<std::string, double> lifetimeConnectionsByCategory;
    std::map<std::string, double> lifetimeClientsByType;
    std::map<std::string, double> lifetimeClientsByHRXVersion;
    std::map<std::string, OptionalText> attributes;
    double connectionsPerSecond = 0;
    double maxConnectionsPerSecond = 0;
    double clientsPerSecond = 0;
    double maxClientsPerSecond = 0;
    GatewayBandwidth bandwidth;
};

}  // namespace syndar
