#pragma once

#include <string_view>

namespace syndar {

/// Whether the text is a host name or an IP literal, and so can stand for nothing but a host in a URL.
[[nodiscard]] bool isHostName(std::string_view text);

}  // namespace syndar
