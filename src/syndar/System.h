/*
 * Keeps the client type and two versions as built-in defaults, which the facade logs when it is
 * constructed.
 */
#pragma once

#include "syndar/VersionNumber.h"

#include <string_view>

namespace syndar {

/// How the library introduces itself to the server.
class System {
public:
    [[nodiscard]] std::string_view getClientType() const { return _clientType; }
    [[nodiscard]] const VersionNumber& getClientVersion() const { return _clientVersion; }
    [[nodiscard]] const VersionNumber& getHRXVersion() const { return _hrxVersion; }

private:
    std::string_view _clientType = "Syndar";
    VersionNumber _clientVersion{2, 0, 1, 1271};
    // Three parts leave the build at -1, so toString gives "1.10.3".
    VersionNumber _hrxVersion{1, 10, 3};
};

}  // namespace syndar
