#pragma once

#include "platform/runtime/XmlElement.h"
#include "syndar/hrx/Argument.h"

#include <string>
#include <string_view>
#include <vector>

namespace syndar {

/// The arguments of a message as the log may show them: with passwords, the session id and whatever an application
/// exchanges with the server's modules left empty.
[[nodiscard]] std::vector<Argument> logFormOf(std::string_view id, std::vector<Argument> arguments);

/// A received element as the log may show it: a frame with its arguments in their log form, anything else as it is.
[[nodiscard]] std::string logFormOf(const platform::XmlElement& element);

}  // namespace syndar
