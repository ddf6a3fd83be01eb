#pragma once

#include "platform/runtime/Scheduler.h"

#include <cstdint>
#include <string>

namespace syndar {

/// Text forms of times of day, durations and ordinals.
struct NumericFormatter final {
    /// "09:05"
    [[nodiscard]] static std::string dateToLocalHrMin(platform::WallTime date);
    /// "09:05:03"
    [[nodiscard]] static std::string dateToLocalHrMinSec(platform::WallTime date);
    /// "09:05:03.042"
    [[nodiscard]] static std::string dateToLocalHrMinSecMs(platform::WallTime date);

    [[nodiscard]] static std::string dateToUTCHrMin(platform::WallTime date);
    [[nodiscard]] static std::string dateToUTCHrMinSec(platform::WallTime date);
    [[nodiscard]] static std::string dateToUTCHrMinSecMs(platform::WallTime date);

    /// "01:00:00", or from a whole day on "1d 01:01:01".
    [[nodiscard]] static std::string msToElapsedDayHrMinSec(double milliseconds);

    /// "1st", "12th", "23rd"
    [[nodiscard]] static std::string toOrdinal(std::uint64_t number);
};

}  // namespace syndar
