#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The whole file, or none if it cannot be read.
[[nodiscard]] std::optional<std::string> readWholeFile(const std::filesystem::path& path);

/// Replaces the file, atomically, by one that only its owner can read, and makes its folder if need be.
/// A failure is logged and leaves the old file.
bool replacePrivateFile(const std::filesystem::path& path, std::string_view content);

}  // namespace platform
