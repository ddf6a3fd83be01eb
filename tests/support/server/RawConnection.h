#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace support {

/// A blocking connection to a loopback port. A wait of more than half a minute throws.
class RawConnection {
public:
    /// `source` is a loopback address to come from, such as "127.0.0.2", in place of the usual one.
    explicit RawConnection(std::uint16_t port, const char* source = nullptr);
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection();

    /// False if the other end has closed.
    bool write(std::string_view bytes) const;

    /// Takes the bytes up to `end`, and drops that. Throws if the other end closes first.
    std::string readUntil(std::string_view end);

    /// Takes the next `count` bytes. Throws if the other end closes first.
    std::string read(std::size_t count);

    /// Waits for the other end to close, and takes all that has come.
    std::string readToEnd();

    [[nodiscard]] int descriptor() const { return _socket; }

    /// Whether bytes have arrived that have not been taken.
    [[nodiscard]] bool holdsUnread() const { return !_unread.empty(); }

private:
    bool readMore();

    int _socket;
    std::string _unread;
};

}  // namespace support
