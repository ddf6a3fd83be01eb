#pragma once

#include "server/base/Allowance.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro::server {

/// Lets each kind of log line through a number of times a second, and counts those that it holds back. So a flood of
/// one kind, as from peers that each get dropped, costs the log a few lines, while the other kinds still get through.
class LogThrottle {
public:
    static constexpr int LINES_PER_SECOND = 10;

    /// Whether a line of `kind` may be written now. If not, it is counted, and the first such `text` is kept to tell
    /// of its kind.
    [[nodiscard]] bool admit(const std::string& kind, std::string_view text, WallTime now);

    /// For each kind that had lines held back since the last call, a line telling how many, and then forgets them.
    [[nodiscard]] std::vector<std::string> takeReports();

private:
    struct HeldBack {
        std::int64_t count = 0;
        std::string example;
    };

    Allowance<std::string> _allowance{LINES_PER_SECOND, std::chrono::seconds(1)};
    std::map<std::string, HeldBack> _heldBack;
};

}  // namespace tessaro::server
