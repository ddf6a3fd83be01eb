#pragma once

#include "app/settings/Settings.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaro {

/// An option or a setting that the program cannot start with. `what` is one line for the user.
class SettingsError final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Checks one value and sets it. `key` is the setting's "section/name" in the INI file, and `origin` is how an error
/// names it. Throws `SettingsError`.
void applySetting(Settings& settings, std::string_view key, const std::string& value, const std::string& origin);

/// Applies every value of an INI file. Throws `SettingsError`.
void applySettingsFile(Settings& settings, const std::filesystem::path& file);

}  // namespace tessaro
