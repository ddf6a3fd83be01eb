#pragma once

#include "syndar/Status.h"
#include "syndar/incoming/ExpectedStatuses.h"
#include "syndar/incoming/MessageHandler.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace syndar {

/// The tables that make up `resultHandlers`.
[[nodiscard]] std::vector<MessageHandler> roomResultHandlers();
[[nodiscard]] std::vector<MessageHandler> accountResultHandlers();
[[nodiscard]] std::vector<MessageHandler> clientResultHandlers();
[[nodiscard]] std::vector<MessageHandler> attributeResultHandlers();

/// The row of a result that is handled only when its status is expected.
[[nodiscard]] MessageHandler result(std::string_view id, std::size_t argumentCount, ExpectedStatuses expected,
                                    std::function<void(Syndar&, const Message&)> handle);

[[nodiscard]] inline bool isSuccess(const Message& message) {
    return statusOf(message) == Status::SUCCESS;
}

/// Warnings about an unexpected status that results of several topics share.
inline constexpr std::string_view RECEIVED_STATUS_WARNING = "Unrecognized status received for {id}: {}";
inline constexpr std::string_view WATCH_STATUS_WARNING = "Unrecognized status code for {id}.Status: [{}].";

}  // namespace syndar
