/*
 * Turns the program's arguments into an action and settings. The options are first gathered into a
 * map, then applied over the INI file, which itself goes over the defaults. A data folder is
 * worked out last, only if none was named.
 */
#include "app/settings/CommandLine.h"

#include <cstdlib>
#include <getopt.h>
#include <map>
#include <utility>

namespace tessaro {

namespace {

// With a null flag and a value of 0, getopt_long returns 0 for each known option and tells them
// apart by index.
constexpr option OPTIONS[] = {
    {"host", required_argument, nullptr, 0},
    {"port", required_argument, nullptr, 0},
    {"web-host", required_argument, nullptr, 0},
    {"data-dir", required_argument, nullptr, 0},
    {"config", required_argument, nullptr, 0},
    {"size", required_argument, nullptr, 0},
    {"device", required_argument, nullptr, 0},
    {"debug", no_argument, nullptr, 0},
    {"help", no_argument, nullptr, 0},
    {"version", no_argument, nullptr, 0},
    {},
};

// "config" is absent because its file is applied before these.
constexpr std::pair<const char*, std::string_view> SETTING_OF_OPTION[] = {
    {"host", "server/host"},      {"port", "server/port"}, {"web-host", "web/host"},
    {"data-dir", "app/data-dir"}, {"size", "app/size"},    {"device", "app/device"},
};

/// The last value of each option given.
std::map<std::string, std::string> readOptions(std::vector<std::string> arguments) {
    // getopt_long takes the first element for the program's name and skips it.
    arguments.insert(arguments.begin(), "tessaro");
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (auto& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    std::map<std::string, std::string> options;
    // Zero makes the GNU getopt start afresh, so parsing can be repeated in one process.
    optind = 0;
    // `next` is the argument about to be read, for use in messages. For "--port 80 --debug" it is
    // 1, then 3.
    for (std::size_t next = 1; next < arguments.size(); next = static_cast<std::size_t>(optind)) {
        int index = 0;
        // "+" stops at the first argument that is no option, and ":" tells a missing value from an unknown option.
        const int result = getopt_long(static_cast<int>(arguments.size()), pointers.data(), "+:", OPTIONS, &index);
        if (result == ':') {
            throw SettingsError(arguments[next] + " needs a value");
        }
        // Also catches a plain word, where the "+" ends the scan with -1.
        if (result != 0) {
            throw SettingsError(arguments[next] + " is not an option; see --help");
        }
        options[OPTIONS[index].name] = optarg != nullptr ? optarg : "";
    }
    return options;
}

std::filesystem::path defaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value != nullptr ? value : "");
    };
    // A relative or unset XDG_DATA_HOME is passed over in favour of HOME.
    if (const auto dataHome = variable("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / "tessaro";
    }
    if (const auto home = variable("HOME"); !home.empty()) {
        return home / ".local/share/tessaro";
    }
    throw SettingsError("there is no home folder; name a data folder with --data-dir");
}

}  // namespace

CommandLine CommandLine::parse(std::vector<std::string> arguments) {
    const auto options = readOptions(std::move(arguments));
    // Help wins over version, and both return before any file is read.
    if (options.contains("help")) {
        return {.action = Action::ShowHelp};
    }
    if (options.contains("version")) {
        return {.action = Action::ShowVersion};
    }

    Settings settings{.debug = options.contains("debug")};
    if (options.contains("config")) {
        // Applied first so that the options below overwrite its values.
        applySettingsFile(settings, options.at("config"));
    }
    for (const auto& [name, key] : SETTING_OF_OPTION) {
        if (options.contains(name)) {
            applySetting(settings, key, options.at(name), std::string("--") + name);
        }
    }
    if (settings.dataFolder.empty()) {
        settings.dataFolder = defaultDataFolder();
    }
    return {.settings = std::move(settings)};
}

}  // namespace tessaro
