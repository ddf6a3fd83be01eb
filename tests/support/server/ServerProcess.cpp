/*
 * Starts the server as a child process, learns its port from the first line on its standard
 * output, and later ends it and checks its exit status. A nonzero _process means a child that has
 * yet to be waited for: start sets it and stop clears it. Standard error goes to a log that is
 * appended to, so it outlasts restarts and can be shown when something fails.
 */
#include "support/server/ServerProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace support {

namespace {

constexpr int SIGNALLED = 128;
constexpr int CANNOT_RUN = 127;
constexpr const char* LOG_NAME = "server.log";

// The argument array is built before the fork, because the child of a process with several threads
// should do little more than plain system calls before exec. It points into words, which therefore
// has to live until then.
pid_t spawn(std::vector<std::string> words, int output, const std::filesystem::path& log) {
    std::vector<char*> arguments;
    for (auto& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (child == 0) {
        // The death signal covers only a parent that dies after this call. If it died between fork
        // and here, getppid gives another process, and the child exits without running the server.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The descriptors made by dup2 do not inherit close-on-exec, so they stay open in the
        // server while the originals close.
        dup2(output, STDOUT_FILENO);
        dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR), STDERR_FILENO);
        if (getppid() == parent) {
            execv(arguments.front(), arguments.data());
        }
        _exit(CANNOT_RUN);
    }
    return child;
}

std::string readLine(int input) {
    std::string line;
    // Reads single bytes up to and including the line feed. An interrupted read adds nothing and
    // is tried again; at the end of the input the part that has come is returned.
    for (char byte = 0; byte != '\n';) {
        const auto count = read(input, &byte, 1);
        if (count == 0 || (count < 0 && errno != EINTR)) {
            break;
        }
        line.append(count > 0 ? 1 : 0, byte);
    }
    return line;
}

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> options) : _options(std::move(options)) {
    start();
}

ServerProcess::~ServerProcess() {
    expectEnd(SIGTERM, 0);
}

const char* ServerProcess::program() {
    return TESSARO_SERVER_PROGRAM;
}

std::string ServerProcess::webHost() const {
    return std::string("http://") + HOST + ':' + std::to_string(_port) + '/';
}

std::filesystem::path ServerProcess::dataFolder() const {
    return _folder.path() / "data";
}

std::string ServerProcess::log() const {
    return readFile(_folder.path() / LOG_NAME);
}

void ServerProcess::kill() {
    // For SIGKILL, which is 9, the expected status is 137. A server that had already ended by
    // itself gives another one, which fails the test.
    expectEnd(SIGKILL, SIGNALLED + SIGKILL);
}

int ServerProcess::stop(int signal) {
    if (_process == 0) {
        throw std::logic_error("the server is not running");
    }
    // Cleared before the wait, so that a second call cannot signal a process ID that the system
    // may have given to another process. The SIGCONT after the signal lets a frozen server act on
    // a SIGTERM, which would otherwise stay pending.
    const pid_t process = std::exchange(_process, 0);
    ::kill(process, signal);
    ::kill(process, SIGCONT);
    int status = 0;
    while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : SIGNALLED + WTERMSIG(status);
}

void ServerProcess::freeze() {
    ::kill(_process, SIGSTOP);
}

void ServerProcess::thaw() {
    ::kill(_process, SIGCONT);
}

void ServerProcess::restart() {
    kill();
    start();
}

void ServerProcess::expectEnd(int signal, int expectedStatus) {
    if (_process != 0) {
        EXPECT_EQ(stop(signal), expectedStatus) << log();
    }
}

void ServerProcess::start() {
    // The port is 0 at the first start, and the one learnt from the greeting at each later one.
    std::vector<std::string> words{program(), "--port", std::to_string(_port), "--data-dir", dataFolder()};
    words.insert(words.end(), _options.begin(), _options.end());

    std::array<int, 2> output{};
    if (pipe2(output.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    _process = spawn(std::move(words), output[1], _folder.path() / LOG_NAME);
    // The parent must give up its writing end, or readLine would wait forever on a server that
    // ends without a greeting.
    close(output[1]);
    const std::string greeting = readLine(output[0]);
    close(output[0]);

    const std::string expected = std::string("listening on ") + HOST + ':';
    if (!greeting.starts_with(expected)) {
        // Waits for the child here, as the destructor will not run if the constructor throws.
        const int status = stop(SIGKILL);
        throw std::runtime_error("the server ended with status " + std::to_string(status) + ": " + greeting + log());
    }
    _port = static_cast<std::uint16_t>(std::stoi(greeting.substr(expected.size())));
}

}  // namespace support
