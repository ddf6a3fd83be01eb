#pragma once

#include "platform/runtime/Numbers.h"

#include <limits>
#include <string_view>

namespace syndar {

/// Stands for a time, duration or rate that is not known.
inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// The real that `text` begins with, whatever follows, or `NOT_A_NUMBER`.
[[nodiscard]] inline double readReal(std::string_view text) {
    return platform::readLeadingNumber(text).value_or(NOT_A_NUMBER);
}

}  // namespace syndar
