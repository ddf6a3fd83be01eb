#pragma once

#include "syndar/hrx/Message.h"

#include <functional>
#include <string_view>
#include <vector>

namespace syndar {

class Syndar;

/// One row of the core message listener's table. `handle` runs only for a message whose argument count fits; what it
/// throws ends the handling of that message and is logged.
struct MessageHandler {
    std::string_view id;
    ArgumentCount argumentCount;
    std::function<void(Syndar&, const Message&)> handle;
};

/// The rows of all the tables.
[[nodiscard]] inline std::vector<MessageHandler> joinTables(const std::vector<std::vector<MessageHandler>>& tables) {
    std::vector<MessageHandler> rows;
    for (const auto& table : tables) {
        rows.insert(rows.end(), table.begin(), table.end());
    }
    return rows;
}

/// The session, the messages of applications, and the replies to the `Server`.
[[nodiscard]] std::vector<MessageHandler> sessionHandlers();

/// The notices and lists that change rooms, clients, accounts and attributes.
[[nodiscard]] std::vector<MessageHandler> mirrorHandlers();

/// The results of the client's own requests.
[[nodiscard]] std::vector<MessageHandler> resultHandlers();

}  // namespace syndar
