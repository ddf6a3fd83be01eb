#pragma once

#include "syndar/hrx/Argument.h"

#include <string_view>
#include <vector>

namespace syndar {

/// The arguments of a message as the log may show them: with passwords, the session id and whatever an application
/// exchanges with the server's modules left empty.
[[nodiscard]] std::vector<Argument> logFormOf(std::string_view id, std::vector<Argument> arguments);

}  // namespace syndar
