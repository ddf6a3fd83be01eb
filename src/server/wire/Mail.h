#pragma once

#include "server/base/Scheduler.h"

#include <optional>
#include <string>

namespace tessaro::server {

/// A mail for the mail folder: an invitation, or a notice of the server's own.
struct Mail {
    /// The content of an .eml file. None if a header holds a line break, by which it could add headers of its own.
    [[nodiscard]] std::optional<std::string> compose(WallTime date) const;

    std::string to;
    std::string from;
    std::string subject;
    std::string html;
};

}  // namespace tessaro::server
