#pragma once

#include "platform/events/Event.h"

#include <string>
#include <string_view>

namespace syndar {

/// The text form that all of the library's events share.
[[nodiscard]] std::string describeEvent(std::string_view className, const platform::Event& event);

}  // namespace syndar
