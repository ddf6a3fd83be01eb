#pragma once

#include "platform/events/Owner.h"
#include "platform/runtime/HttpClient.h"
#include "platform/runtime/LocalStores.h"
#include "support/common/TemporaryFolder.h"
#include "support/platform/ManualScheduler.h"
#include "support/syndar/ScriptedConnection.h"
#include "syndar/Syndar.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// A facade on a manual clock and one scripted connection, not yet connected. It can own the test's listeners.
class ScriptedSyndar : public platform::Owner {
public:
    ScriptedSyndar();

    /// Connects and completes the handshake.
    void connect(const std::string& clientID = "1");

    void receive(const Frame& frame) { connection->receive(frame); }
    Frames takeSent() { return connection->takeSent(); }

    /// The lines logged since the last call, each as "LEVEL: message" and a line break.
    std::string takeLog();

    /// Notes the type of each such event, after `prefix`, for `takeEvents`.
    void record(const std::string& prefix, platform::EventDispatcher& source, auto... types) {
        const auto note = [this, prefix](const platform::Event& event) {
            _events.push_back(prefix + std::string(event.type()));
        };
        (source.addEventListener(types, this, note), ...);
    }

    std::vector<std::string> takeEvents();

    TemporaryFolder folder;
    ManualScheduler scheduler;
    platform::LocalStores stores{folder.path()};
    platform::HttpClient http{scheduler};
    syndar::Syndar syndar{scheduler, stores, http, "", syndar::LogTracing::Off};
    std::shared_ptr<ScriptedConnection> connection = std::make_shared<ScriptedConnection>();

private:
    std::string _log;
    std::vector<std::string> _events;
};

}  // namespace support
