#pragma once

#include "support/server/RawConnection.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace support {

/// Frames to and from the server over HTTP, as an app without a socket sends them: batches of frames, and polls that
/// fetch what waits. Each kind of request has a kept-alive connection of its own, so a poll that waits holds up no
/// batch. The first batch is the hello, which opens the session.
class HttpWire {
public:
    explicit HttpWire(std::uint16_t port);

    /// `frames` are whole frames, back to back, with or without the socket's null bytes between them.
    void write(std::string_view frames);

    /// The next frame from the server, polling for more while there is none.
    std::string readFrame();

    [[nodiscard]] const std::string& sessionID() const { return _sessionID; }

private:
    /// Returns the answer's body. Throws unless the status is 200.
    std::string post(RawConnection& connection, const std::string& form);

    RawConnection _batches;
    RawConnection _polls;
    std::string _sessionID;
    std::int64_t _lastBatch = 0;
    std::int64_t _lastPoll = 0;
    std::string _unread;
};

}  // namespace support
