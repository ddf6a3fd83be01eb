/*
 * Turns text settings into typed fields of `Settings` through one constant table, whose rows join
 * a key, a phrase for the error message and a setter. `applySettingsFile` hands the entries of an
 * INI file one by one to `applySetting`, which finds the row and calls its setter. A setter that
 * refuses a value returns false and leaves the settings as they were, and `applySetting` turns
 * that into a `SettingsError`. Entries applied before a failing one stay in effect.
 */
#include "app/settings/SettingsReader.h"

#include "platform/runtime/IniFile.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <optional>
#include <variant>

namespace tessaro {

namespace {

constexpr int HIGHEST_PORT = 65535;
constexpr int SHORTEST_SIDE = 160;
constexpr int LONGEST_SIDE = 4096;

std::optional<int> wholeNumber(std::string_view text, int lowest, int highest) {
    const auto number = platform::readInt(text);
    // The digit test refuses signs, blanks and decimal points whatever `readInt` makes of them, so
    // "+80" is no port.
    const bool isPlain = text.find_first_not_of("0123456789") == std::string_view::npos;
    return isPlain && number && *number >= lowest && *number <= highest ? number : std::nullopt;
}

bool isWord(std::string_view text) {
    return !text.empty() && text.find_first_of(" \t\r\n") == std::string_view::npos;
}

// The member is a template argument, so each instantiation is a plain function with the signature
// that the table's function pointer needs.
template <auto MEMBER>
bool setText(Settings& settings, const std::string& value) {
    settings.*MEMBER = value;
    return true;
}

template <auto MEMBER>
bool setWord(Settings& settings, const std::string& value) {
    return isWord(value) && setText<MEMBER>(settings, value);
}

template <auto MEMBER>
bool setAddress(Settings& settings, const std::string& value) {
    const auto parts = platform::split(value, "://");
    // The scheme is compared as written, so upper case is refused. A second part that is empty or
    // starts with a slash has no host. Storing comes last, after every check has passed.
    return parts.size() > 1 && (parts[0] == "http" || parts[0] == "https") && !parts[1].empty() &&
           !parts[1].starts_with('/') && setWord<MEMBER>(settings, value);
}

bool setHost(Settings& settings, const std::string& value) {
    // These characters would start a path, a query, a fragment or end a user name, so a whole URL
    // is refused here. A colon passes.
    return value.find_first_of("/?#@") == std::string::npos && setWord<&Settings::host>(settings, value);
}

bool setPort(Settings& settings, const std::string& value) {
    const auto port = wholeNumber(value, 1, HIGHEST_PORT);
    // A refused port writes the old value back, so the field is unchanged when this returns false.
    settings.port = port.value_or(settings.port);
    return port.has_value();
}

bool setSize(Settings& settings, const std::string& value) {
    const auto sides = platform::split(value, "x");
    // Both ends are read before the parts are counted, which needs at least one part. "320" gives
    // 320 for both sides and "320x480x640" gives 320 and 640, so only the count refuses them.
    const auto width = wholeNumber(sides.front(), SHORTEST_SIDE, LONGEST_SIDE);
    const auto height = wholeNumber(sides.back(), SHORTEST_SIDE, LONGEST_SIDE);
    if (sides.size() != 2 || !width || !height) {
        return false;
    }
    settings.size = {*width, *height};
    return true;
}

bool setDataFolder(Settings& settings, const std::string& value) {
    std::error_code isCheckedOnUse;
    const auto status = std::filesystem::status(value, isCheckedOnUse);
    // A folder that does not exist yet is accepted, while an existing plain file is refused. The
    // error code overload keeps a failing lookup from throwing.
    return !value.empty() && (is_directory(status) || !exists(status)) &&
           setText<&Settings::dataFolder>(settings, value);
}

bool setSupportEmail(Settings& settings, const std::string& value) {
    return platform::contains(value, "@") && setWord<&Settings::supportEmail>(settings, value);
}

struct Setting {
    std::string_view key;
    // Ends the sentence "... must be", so it is a phrase without a full stop.
    std::string_view expectation;
    bool (*set)(Settings&, const std::string&);
};

constexpr std::string_view ADDRESS = "an http or https address";
constexpr std::string_view WORD = "one word";

// The limits in these phrases repeat `HIGHEST_PORT`, `SHORTEST_SIDE` and `LONGEST_SIDE` in words,
// so change both together.
constexpr Setting SETTINGS[] = {
    {"server/host", "a host name or address", setHost},
    {"server/port", "a number from 1 to 65535", setPort},
    {"app/data-dir", "a folder", setDataFolder},
    {"app/size", "WIDTHxHEIGHT, each from 160 to 4096", setSize},
    {"app/device", "a text", setText<&Settings::device>},
    {"web/host", ADDRESS, setAddress<&Settings::webHost>},
    {"web/upload-dir", ADDRESS, setAddress<&Settings::uploadDir>},
    {"web/website", ADDRESS, setAddress<&Settings::websiteURL>},
    {"web/support-email", "an e-mail address", setSupportEmail},
    {"facebook/app-id", WORD, setWord<&Settings::facebookAppID>},
    {"facebook/desktop-id", WORD, setWord<&Settings::desktopFacebookID>},
    {"facebook/desktop-token", WORD, setWord<&Settings::desktopFacebookToken>},
    {"push/android-sender-id", WORD, setWord<&Settings::androidGCMSenderID>},
    {"analytics/ios-key", WORD, setWord<&Settings::flurryIOSUID>},
    {"analytics/android-key", WORD, setWord<&Settings::flurryAndroidUID>},
    {"adverts/unit-id", WORD, setWord<&Settings::adMobPublisherCode>},
};

}  // namespace

void applySetting(Settings& settings, std::string_view key, const std::string& value, const std::string& origin) {
    const auto* setting = std::ranges::find(SETTINGS, key, &Setting::key);
    if (setting == std::end(SETTINGS)) {
        throw SettingsError(origin + " is not a setting");
    }
    // The value may be a secret, so the message leaves it out.
    if (!setting->set(settings, value)) {
        // With the origin "server/port in a.ini" this reads "server/port in a.ini must be a number
        // from 1 to 65535".
        throw SettingsError(origin + " must be " + std::string(setting->expectation));
    }
}

void applySettingsFile(Settings& settings, const std::filesystem::path& file) {
    const auto values = platform::readIniFile(file);
    if (!values) {
        throw SettingsError(file.string() + " is not a readable INI file");
    }
    for (const auto& [key, value] : *values) {
        applySetting(settings, key, value, key + " in " + file.string());
    }
}

}  // namespace tessaro
