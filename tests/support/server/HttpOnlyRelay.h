#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace support {

/// A port on loopback that passes HTTP on to a server and turns every other link away, so that a client that tries
/// its socket first has to fall back to HTTP. It relays on a thread of its own, and stops with its destruction.
class HttpOnlyRelay {
public:
    explicit HttpOnlyRelay(std::uint16_t serverPort);
    HttpOnlyRelay(const HttpOnlyRelay&) = delete;
    HttpOnlyRelay& operator=(const HttpOnlyRelay&) = delete;
    ~HttpOnlyRelay();

    [[nodiscard]] std::uint16_t port() const { return _port; }

    /// How many links it has turned away, and how many it has passed on.
    [[nodiscard]] int refusedLinks() const { return _refused; }
    [[nodiscard]] int relayedLinks() const { return _relayed; }

private:
    void run();

    int _listener = -1;
    std::uint16_t _port = 0;
    std::uint16_t _serverPort;
    std::atomic<bool> _isStopping = false;
    std::atomic<int> _refused = 0;
    std::atomic<int> _relayed = 0;
    std::thread _thread;
};

}  // namespace support
