#pragma once

#include <string_view>

namespace tessaro::server {

/// Writes one line to standard error. It is cut short and rid of control characters, so it may quote outside input.
void logLine(std::string_view text);

}  // namespace tessaro::server
