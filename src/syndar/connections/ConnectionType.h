#pragma once

#include <string_view>

namespace syndar {

/// The kinds of transport.
struct ConnectionType final {
    static constexpr std::string_view XMLSOCKET = "XMLSOCKET";
    static constexpr std::string_view HTTP = "HTTP";
};

}  // namespace syndar
