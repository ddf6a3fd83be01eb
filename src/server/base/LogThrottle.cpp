/*
 * Passes each line to an allowance for its kind and, once that is used up, counts it until the
 * next report.
 */
#include "server/base/LogThrottle.h"

#include "server/base/Text.h"

#include <utility>

namespace tessaro::server {

namespace {

/// Enough to tell the kind, which a whole line would not tell better.
constexpr std::size_t EXAMPLE_LENGTH = 200;

}  // namespace

bool LogThrottle::admit(const std::string& kind, std::string_view text, WallTime now) {
    if (_allowance.use(kind, now)) {
        return true;
    }
    HeldBack& heldBack = _heldBack[kind];
    // Of 25 lines within a second 10 pass; the eleventh becomes the example and the count ends at
    // 15.
    if (heldBack.count++ == 0) {
        heldBack.example = firstCharacters(text, EXAMPLE_LENGTH);
    }
    return false;
}

std::vector<std::string> LogThrottle::takeReports() {
    std::vector<std::string> reports;
    // Emptied as it is read, so the next report counts from zero.
    for (const auto& [kind, heldBack] : std::exchange(_heldBack, {})) {
        reports.push_back("left out " + std::to_string(heldBack.count) + " more lines like this: " + heldBack.example);
    }
    return reports;
}

}  // namespace tessaro::server
