#pragma once

#include "server/net/Link.h"

#include <string>
#include <string_view>

namespace support {

/// A link that keeps all that the server sends it, frame after frame, and whether the server has closed it.
struct RecordingLink final : tessaro::server::Link {
    void send(std::string_view frame) override { received += frame; }
    void close() override { isClosed = true; }
    const std::string& sessionID() const override { return name; }
    const std::string& peerAddress() const override { return address; }

    std::string name;
    std::string address = "192.0.2.1";
    std::string received;
    bool isClosed = false;
};

}  // namespace support
