#pragma once

#include "syndar/utils/OptionalText.h"

#include <string>
#include <vector>

namespace syndar {

/// One client in the server's list of clients.
struct ClientListEntry {
    /// Reads client ids and user ids alternating, joined by "|". The last pair comes first.
    [[nodiscard]] static std::vector<ClientListEntry> deserializeList(const std::string& text);

    std::string clientID;
    /// None when the client is not logged in.
    OptionalText userID;

    friend bool operator==(const ClientListEntry&, const ClientListEntry&) = default;
};

}  // namespace syndar
