#pragma once

#include <memory>
#include <string>

namespace support {

/// An https host on loopback that answers every request with "hello". Its certificate is its own, so nothing trusts it
/// until the test says so.
class TlsPeer {
public:
    TlsPeer();
    TlsPeer(const TlsPeer&) = delete;
    TlsPeer& operator=(const TlsPeer&) = delete;
    ~TlsPeer();

    [[nodiscard]] std::string url() const;

    /// Until the peer ends, every new request of the process accepts its certificate.
    void trustItsCertificate() const;

private:
    struct Server;

    std::unique_ptr<Server> _server;
};

}  // namespace support
