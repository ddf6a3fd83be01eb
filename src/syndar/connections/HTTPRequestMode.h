#pragma once

#include <string_view>

namespace syndar {

/// The `mode` field of an HTTP request, which tells the server which way its messages travel.
struct HTTPRequestMode final {
    static constexpr std::string_view TO_SERVER = "s";
    static constexpr std::string_view TO_CLIENT = "c";
    static constexpr std::string_view DUAL = "d";
};

}  // namespace syndar
