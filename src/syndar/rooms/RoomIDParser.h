#pragma once

#include <string>
#include <string_view>
#include <utility>

/// A full room id is a qualifier and a simple id, split at the last dot. An id without a dot has the empty qualifier.
namespace syndar::RoomIDParser {

[[nodiscard]] std::string getQualifier(std::string_view roomID);
[[nodiscard]] std::string getSimpleRoomID(std::string_view roomID);

/// The qualifier, then the simple id.
[[nodiscard]] std::pair<std::string, std::string> splitID(std::string_view roomID);
[[nodiscard]] std::string joinID(const std::string& qualifier, const std::string& simpleRoomID);

}  // namespace syndar::RoomIDParser
