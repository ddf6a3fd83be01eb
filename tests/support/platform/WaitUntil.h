#pragma once

#include <chrono>
#include <functional>

namespace support {

/// Runs the event loop, so that real sockets make progress, until `condition` holds. False if it never does.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds patience = std::chrono::seconds{30});

}  // namespace support
