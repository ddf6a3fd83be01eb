#pragma once

#include "syndar/utils/Reals.h"

#include <optional>
#include <string>
#include <string_view>

namespace syndar {

struct ConnectionRefusalReason final {
    static constexpr std::string_view BANNED = "BANNED";
};

/// Why the server refused a connection. The ban's fields are set only for the reason `BANNED`.
struct ConnectionRefusal {
    ConnectionRefusal(std::string_view reason, std::string_view description);

    /// In milliseconds since the Unix epoch.
    double bannedAt = NOT_A_NUMBER;
    /// In seconds.
    double banDuration = NOT_A_NUMBER;
    std::string reason;
    std::optional<std::string> banReason;
    std::string description;
};

}  // namespace syndar
