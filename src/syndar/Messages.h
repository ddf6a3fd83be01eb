#pragma once

#include <string_view>

namespace syndar {

/// The names of the messages that the library itself exchanges as an application would.
struct Messages final {
    static constexpr std::string_view CLIENT_HEARTBEAT = "CLIENT_HEARTBEAT";
};

}  // namespace syndar
