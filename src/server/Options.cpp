/*
 * Turns the command line into `Options` by walking it in pairs of an option's name and its value.
 * A table ties each name to a reader, which stores the value and tells whether it is acceptable,
 * and to the words that the error uses if it is not. Readers may store a value before they refuse
 * it, since `parse` then throws and the half-filled options are dropped. Options that are not
 * given keep their defaults, and the data folder gets its default last, from the environment.
 */
#include "server/Options.h"

#include "server/base/Text.h"
#include "tessaro/vo/TextFields.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstdlib>

namespace tessaro::server {

namespace {

// The table below and the help spell out limits and defaults as plain text, so a change here must
// be made there too.
constexpr int MAXIMUM_STARTING_COINS = 1'000'000'000;
constexpr std::uintmax_t MAXIMUM_UPLOAD_MEGABYTES = 1'000'000;

// `Integer` sets the range that can be read and `Target` only how it is stored: a 16-bit type caps
// a length in seconds at 65535. `target` stays as it was if the text is no such number.
template <class Integer, class Target>
bool readInteger(std::string_view text, Target& target) {
    const auto value = parseInteger<Integer>(text);
    if (value) {
        target = static_cast<Target>(*value);
    }
    return value.has_value();
}

// Takes numeric addresses only, as `inet_pton` looks up no host names. It needs a terminated
// string, hence the stored copy, and the IPv6 structure has room for either kind of address.
bool readAddress(Options& options, std::string_view value) {
    options.address = value;
    in6_addr parsed{};
    return inet_pton(AF_INET, options.address.c_str(), &parsed) == 1 ||
           inet_pton(AF_INET6, options.address.c_str(), &parsed) == 1;
}

bool readPort(Options& options, std::string_view value) {
    return readInteger<std::uint16_t>(value, options.port);
}

// An empty folder is refused because `parse` takes an empty `dataFolder` to mean that none was
// given.
bool readDataFolder(Options& options, std::string_view value) {
    options.dataFolder = value;
    return !value.empty();
}

bool readMaintenance(Options& options, std::string_view value) {
    options.maintenance = value;
    return isUtf8(value);
}

bool readStartingCoins(Options& options, std::string_view value) {
    int& coins = options.startingCoins;
    return readInteger<int>(value, coins) && coins >= 0 && coins <= MAXIMUM_STARTING_COINS;
}

// "180,60" gives ranked turns 180 seconds and adrenaline turns 60. The count of fields is checked
// first, so that neither index can run past the end.
bool readTurnLengths(Options& options, std::string_view value) {
    const auto read = [](std::string_view text, std::chrono::seconds& length) {
        return readInteger<std::uint16_t>(text, length) && length.count() > 0;
    };
    const auto fields = TextFields::fieldsOf(value, ',');
    return fields.size() == 2 && read(fields[0], options.turnLengths.ranked) &&
           read(fields[1], options.turnLengths.adrenaline);
}

bool readSeed(Options& options, std::string_view value) {
    options.seed = parseInteger<std::uint64_t>(value);
    return options.seed.has_value();
}

bool readUploadMegabytes(Options& options, std::string_view value) {
    const auto megabytes = parseInteger<std::uintmax_t>(value);
    // A shift by 20 turns MiB into bytes, so 1 becomes 1048576. A huge number may wrap here, which
    // is harmless for an unsigned type, as the limit is checked on the number before the shift.
    options.uploadCapacity = megabytes.value_or(0) << 20;
    return megabytes && *megabytes >= 1 && *megabytes <= MAXIMUM_UPLOAD_MEGABYTES;
}

bool readUnreadOutput(Options& options, std::string_view value) {
    constexpr std::size_t MEBIBYTE = std::size_t{1} << 20;
    // The count of MiB stays in a local, since the field holds bytes: 256 is stored as 268435456.
    std::size_t mebibytes = 0;
    const bool isRead = readInteger<std::uint16_t>(value, mebibytes) && mebibytes > 0;
    options.net.unreadOutput = mebibytes * MEBIBYTE;
    return isRead;
}

bool readGuests(Options& options, std::string_view value) {
    return readInteger<std::uint32_t>(value, options.net.guests) && options.net.guests > 0;
}

bool readIdleConnections(Options& options, std::string_view value) {
    return readInteger<std::uint32_t>(value, options.net.idleConnections) && options.net.idleConnections > 0;
}

bool readLoginTime(Options& options, std::string_view value) {
    // `readInteger` casts the bare number to its target's type, so a local in seconds fixes the
    // unit whatever duration the field has.
    std::chrono::seconds time{};
    const bool isRead = readInteger<std::uint16_t>(value, time) && time.count() > 0;
    options.net.loginTime = time;
    return isRead;
}

// `expected` completes the sentence "NAME needs ...", and `read` returns false for a value that
// does not fit it.
struct Setting {
    std::string_view name;
    std::string_view expected;
    bool (*read)(Options&, std::string_view);
};

constexpr Setting SETTINGS[] = {
    {"--listen", "an IP address", readAddress},
    {"--port", "a number from 0 to 65535", readPort},
    {"--data-dir", "a folder", readDataFolder},
    {"--maintenance", "a text in UTF-8", readMaintenance},
    {"--starting-coins", "a number from 0 to 1000000000", readStartingCoins},
    {"--turn-seconds", "two numbers from 1 to 65535, such as 180,60", readTurnLengths},
    {"--seed", "a number from 0 up", readSeed},
    {"--upload-megabytes", "a number from 1 to 1000000", readUploadMegabytes},
    {"--unread-mib", "a number from 1 to 65535", readUnreadOutput},
    {"--guests", "a number from 1 up", readGuests},
    {"--idle-connections", "a number from 1 up", readIdleConnections},
    {"--login-seconds", "a number from 1 to 65535", readLoginTime},
};

// An unset, empty or relative value gives an empty path, so that the folder never depends on where
// the server was started.
std::filesystem::path absolutePathIn(const char* variable) {
    const char* const value = std::getenv(variable);
    return value != nullptr && *value == '/' ? value : "";
}

// With no usable XDG_DATA_HOME, a HOME of "/home/ann" gives
// "/home/ann/.local/share/tessaro-server".
std::filesystem::path defaultDataFolder() {
    if (const auto data = absolutePathIn("XDG_DATA_HOME"); !data.empty()) {
        return data / "tessaro-server";
    }
    if (const auto home = absolutePathIn("HOME"); !home.empty()) {
        return home / ".local/share/tessaro-server";
    }
    throw Options::Error("there is no home folder, so --data-dir is needed");
}

}  // namespace

Options Options::parse(std::span<const std::string_view> words) {
    Options options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Ends the reading at once: later words go unchecked and the data folder may stay empty.
        // In the place of a value, as in "--maintenance --help", the word is taken as that value
        // instead.
        if (*word == "--help" || *word == "--version") {
            options.action = *word == "--help" ? Action::ShowHelp : Action::ShowVersion;
            return options;
        }
        const auto* const setting = std::ranges::find(SETTINGS, *word, &Setting::name);
        if (setting == std::end(SETTINGS)) {
            throw Error("unknown option '" + std::string(*word) + "'; see --help");
        }
        // An option at the very end has no value, so the end is checked before the word is read.
        // Both cases give the same message, such as "--port needs a number from 0 to 65535".
        ++word;
        if (word == words.end() || !setting->read(options, *word)) {
            throw Error(std::string(setting->name) + " needs " + std::string(setting->expected));
        }
    }
    // Done only now, so that a missing home folder is no error when --data-dir is given.
    if (options.dataFolder.empty()) {
        options.dataFolder = defaultDataFolder();
    }
    return options;
}

std::string_view Options::help() {
    return R"(Usage: tessaro-server [OPTION]...
Keeps Tessaro's accounts and referees its online games.

  --listen ADDRESS                  the IP address to listen on (127.0.0.1)
  --port N                          the port; 0 picks a free one (9110)
  --data-dir DIR                    where games, mail and pictures are kept ($XDG_DATA_HOME/tessaro-server)
  --maintenance TEXT                tell starting apps that the server is down, and why
  --starting-coins N                the coins of a new account (100)
  --turn-seconds RANKED,ADRENALINE  the length of a turn (180,60)
  --seed N                          deal the same cards in every run
  --upload-megabytes N              the disk that uploaded pictures may take, in MiB; the oldest go first (256)
  --unread-mib N                    the output that all slow readers may leave unread together (256)
  --guests N                        the connections that have not logged in, at most (1000)
  --idle-connections N              the HTTP connections kept open between requests, at most (8000)
  --login-seconds N                 how long one may stay without logging in or asking anything (30)
  --help                            show this text
  --version                         show the version)";
}

std::string_view Options::version() {
    // The two literals are joined at compile time, so TESSARO_VERSION must be a string literal.
    return "tessaro-server " TESSARO_VERSION;
}

}  // namespace tessaro::server
