#pragma once

#include "platform/runtime/Scheduler.h"

#include <chrono>
#include <string>

namespace platform {

/// Local time minus UTC at that instant.
[[nodiscard]] std::chrono::minutes zoneOffsetAt(WallTime time);

/// "Sat Mar 7 09:05:03 2026" in local time, or "Invalid Date" for a number that is no instant.
[[nodiscard]] std::string formatLocalDate(double millisecondsSinceEpoch);

}  // namespace platform
