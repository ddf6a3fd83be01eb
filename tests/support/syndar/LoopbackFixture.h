#pragma once

#include "support/platform/LoopbackPeer.h"
#include "support/platform/WaitUntil.h"
#include "support/syndar/ScriptedSyndar.h"
#include "syndar/MessageManager.h"
#include "syndar/connections/ConnectionManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace support {

/// A test of the real transports against a peer on loopback. It records how the link comes and goes.
class LoopbackFixture : public testing::Test, public ScriptedSyndar {
protected:
    static inline const std::string HOST = "127.0.0.1";
    static inline const std::string SERVER_HELLO =
        "<U><M>u66</M><L><A>1.0</A><A>s&amp;1</A><A>1.10.3</A><A>true</A></L></U>";
    static inline const std::string CLIENT_METADATA = "<U><M>u29</M><L><A>1</A></L></U>";
    static inline const std::string CLIENT_READY = "<U><M>u63</M></U>";

    LoopbackFixture() {
        using Event = syndar::ConnectionManagerEvent;
        manager.removeAllConnections();
        record("", manager, Event::READY, Event::CONNECT_FAILURE, Event::CLIENT_KILL_CONNECT,
               Event::SERVER_KILL_CONNECT, Event::DISCONNECT);
    }

    /// A frame that `collectNotes` picks up.
    static std::string note(const std::string& text) { return "<U><M>note</M><L><A>" + text + "</A></L></U>"; }

    void collectNotes() {
        syndar.getMessageManager().addMessageListener(
            "note", {this, [this](const syndar::Message& message) { notes.push_back(message[0]); }});
    }

    [[nodiscard]] bool reaches(syndar::ConnectionState state) const {
        return waitUntil([&] { return manager.getConnectionState() == state; });
    }

    /// Waits for a line that holds `text`, and forgets the log up to then.
    [[nodiscard]] bool logs(const std::string& text) {
        return waitUntil([&] { return takeLog().find(text) != std::string::npos; });
    }

    LoopbackPeer peer;
    syndar::ConnectionManager& manager = syndar.getConnectionManager();
    std::vector<std::string> notes;
};

}  // namespace support
