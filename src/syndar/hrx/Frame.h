#pragma once

#include "platform/runtime/XmlElement.h"
#include "syndar/hrx/Argument.h"

#include <string>
#include <string_view>
#include <vector>

namespace syndar {

/// The text of a frame: `<U><M>id</M><L><A>argument</A></L></U>`. No argument can change its structure, and each
/// arrives as it was given, less the characters that XML forbids.
[[nodiscard]] std::string writeFrame(std::string_view id, const std::vector<Argument>& arguments);

[[nodiscard]] bool isFrame(const platform::XmlElement& element);
[[nodiscard]] std::string readFrameID(const platform::XmlElement& frame);
/// An argument that holds elements is given as its own markup.
[[nodiscard]] std::vector<std::string> readFrameArguments(const platform::XmlElement& frame);

}  // namespace syndar
