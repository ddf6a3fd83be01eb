#pragma once

#include "server/games/Mode.h"
#include "server/net/NetLimits.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaro::server {

/// What the command line asks for.
struct Options {
    enum class Action { Serve, ShowHelp, ShowVersion };

    /// Says in one line what is wrong with a command line.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Reads the words after the program's name. Throws `Error`.
    [[nodiscard]] static Options parse(std::span<const std::string_view> words);

    [[nodiscard]] static std::string_view help();
    [[nodiscard]] static std::string_view version();

    Action action = Action::Serve;
    std::string address = "127.0.0.1";
    std::uint16_t port = 9110;
    std::filesystem::path dataFolder;

    /// What players are told in place of being let in.
    std::optional<std::string> maintenance;
    int startingCoins = 100;
    TurnLengths turnLengths;
    std::optional<std::uint64_t> seed;
    NetLimits net;

    /// The disk that uploaded pictures may take, in bytes.
    std::uintmax_t uploadCapacity = std::uintmax_t{256} << 20;
};

}  // namespace tessaro::server
