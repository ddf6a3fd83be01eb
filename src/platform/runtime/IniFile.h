#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform {

/// The values of an INI file, each under "section/key". None if the file cannot be read or is malformed.
[[nodiscard]] std::optional<std::map<std::string, std::string>> readIniFile(const std::filesystem::path& path);

}  // namespace platform
