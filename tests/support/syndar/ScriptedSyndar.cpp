/*
 * Joins a facade to its scripted connection and gathers log lines and event names, which each
 * `take...` call hands over and clears.
 */
#include "support/syndar/ScriptedSyndar.h"

#include "syndar/connections/ConnectionManager.h"
#include "syndar/logger/Logger.h"

#include <utility>

namespace support {

ScriptedSyndar::ScriptedSyndar() {
    syndar.getConnectionManager().addConnection(connection);
    syndar.getLog().addEventListener(syndar::LogEvent::UPDATE, this, [this](const syndar::LogEvent& event) {
        _log += syndar::concatenate(event.getLevel(), ": ", event.getMessage(), '\n');
    });
}

void ScriptedSyndar::connect(const std::string& clientID) {
    // Connecting comes first, so that the handshake reaches an open link and forgets the client's
    // own hello.
    syndar.connect();
    connection->completeHandshake(clientID);
}

std::string ScriptedSyndar::takeLog() {
    return std::exchange(_log, {});
}

std::vector<std::string> ScriptedSyndar::takeEvents() {
    return std::exchange(_events, {});
}

}  // namespace support
