#pragma once

#include <string>

namespace tessaro {

/// Where the game server is.
class IServerSettingsVO {
public:
    virtual ~IServerSettingsVO() = default;

    /// A host name or an address.
    [[nodiscard]] virtual std::string serverIPAddress() const = 0;
    [[nodiscard]] virtual std::string serverPort() const = 0;
    [[nodiscard]] virtual bool debugMode() const = 0;
};

}  // namespace tessaro
