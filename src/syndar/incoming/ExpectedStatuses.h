#pragma once

#include "syndar/hrx/Message.h"

#include <string_view>
#include <vector>

namespace syndar {

class Syndar;

/// The statuses that one kind of request can be answered with. The status is the last argument of every result.
struct ExpectedStatuses {
    /// Warns when the message's status is none of them.
    bool admit(Syndar& syndar, const Message& message) const;

    /// Expected besides `SUCCESS` and `ERROR`.
    std::vector<std::string_view> statuses;
    /// "{id}" stands for the message id, and the places marked "{}" for as many of the message's last arguments.
    std::string_view warning;
};

[[nodiscard]] inline const std::string& statusOf(const Message& message) {
    return message.arguments.back();
}

}  // namespace syndar
