#pragma once

#include "support/common/TemporaryFolder.h"

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace support {

/// The real tessaro-server of this build, on a free loopback port and with a data folder of its own. It dies with the
/// thread that started it. If it is found to have crashed, or does not stop cleanly at the end, the test fails.
class ServerProcess {
public:
    static constexpr const char* HOST = "127.0.0.1";

    /// Returns once the server listens, and throws if it never does. `options` are further words of its command line,
    /// such as `{"--seed", "7", "--turn-seconds", "2,1"}`.
    explicit ServerProcess(std::vector<std::string> options = {});
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    /// The path of the program.
    [[nodiscard]] static const char* program();

    [[nodiscard]] std::uint16_t port() const { return _port; }
    [[nodiscard]] pid_t processID() const { return _process; }

    /// "http://127.0.0.1:PORT/".
    [[nodiscard]] std::string webHost() const;

    /// Holds the database, the invitations in "mail" and the pictures in "uploads".
    [[nodiscard]] std::filesystem::path dataFolder() const;

    /// All that the server has written to standard error, over every run.
    [[nodiscard]] std::string log() const;

    /// Ends the server as `kill -9` does.
    void kill();

    /// Sends `signal`, waits for the end and returns the exit status; 128 more than the signal if that killed it.
    int stop(int signal = SIGTERM);

    /// Stops the server without ending it, as a link that goes silent does, and lets it go on. It may be ended while
    /// stopped.
    void freeze();
    void thaw();

    /// Starts the server again, with the same port, folder and options. One that still runs is killed first.
    void restart();

private:
    void start();
    void expectEnd(int signal, int expectedStatus);

    TemporaryFolder _folder;
    std::vector<std::string> _options;
    std::uint16_t _port = 0;
    pid_t _process = 0;
};

}  // namespace support
