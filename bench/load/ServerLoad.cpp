// Plays many games at once against the real server, as independent players do, and reports how long a turn takes.
//
//     server-load [--games N] [--seconds S] [--leaderboards-per-second R] [--server PROGRAM] [--data-dir DIR]
//
// Each game has two players of its own, with their own links; a quarter of the players speak HTTP, the rest the
// socket link. Each player thinks 0.3 to 0.9 s before a move. Once every game has begun, the turns of S seconds are
// timed, from sending a move to its answer, while R further requests a second ask for a leaderboard. It prints the
// p50 and p99 turn times, the moves a second, the server's CPU over that time and its peak memory. The tool starts
// the server itself, on loopback, and ends it. A data folder that is given keeps the accounts for the next run, which
// saves hashing thousands of passwords again.

#include "support/common/TemporaryFolder.h"
#include "support/server/ServerProcess.h"
#include "support/server/WirePlayer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <semaphore>
#include <sstream>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

constexpr int SHORTEST_THOUGHT_MS = 300;
constexpr int LONGEST_THOUGHT_MS = 900;

/// Logins wait for the server's password hashing, one after another; a link must not be silent meanwhile.
constexpr std::ptrdiff_t LOGINS_AT_ONCE = 8;

/// Past this, the games that have not begun are given up on.
constexpr auto LONGEST_SETUP = 15min;

struct Settings {
    int games = 500;
    int seconds = 60;
    int leaderboardsPerSecond = 0;
    std::string server = support::ServerProcess::program();
    std::optional<std::filesystem::path> dataFolder;
};

Settings settingsOf(int count, char** words) {
    Settings settings;
    for (int index = 1; index + 1 < count; index += 2) {
        const std::string name = words[index];
        const std::string value = words[index + 1];
        if (name == "--games") {
            settings.games = std::stoi(value);
        } else if (name == "--seconds") {
            settings.seconds = std::stoi(value);
        } else if (name == "--leaderboards-per-second") {
            settings.leaderboardsPerSecond = std::stoi(value);
        } else if (name == "--server") {
            settings.server = value;
        } else if (name == "--data-dir") {
            settings.dataFolder = value;
        } else {
            throw std::invalid_argument("unknown option " + name);
        }
    }
    if (count % 2 == 0 || settings.games < 1 || settings.seconds < 1) {
        throw std::invalid_argument("usage: server-load [--games N] [--seconds S] [--leaderboards-per-second R] "
                                    "[--server PROGRAM] [--data-dir DIR]");
    }
    return settings;
}

/// Thousands of players need as many descriptors, and the server inherits the limit.
void raiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + ' ' + five + ' ' + fifteen;
}

/// The CPU time that this tool has taken, in all its threads.
std::chrono::duration<double> ownCPUTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return std::chrono::duration<double>(seconds(usage.ru_utime) + seconds(usage.ru_stime));
}

/// The server under test, which ends with this object.
class Server {
public:
    Server(const Settings& settings, const std::filesystem::path& folder) {
        int output[2];
        if (pipe(output) != 0) {
            throw std::runtime_error("no pipe");
        }
        std::vector<std::string> words{settings.server, "--port",           "0",      "--data-dir",
                                       folder.string(), "--starting-coins", "1000000"};
        const std::string log = (folder / "server.log").string();
        _process = fork();
        if (_process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(output[1], STDOUT_FILENO);
            std::freopen(log.c_str(), "a", stderr);
            std::vector<char*> arguments;
            arguments.reserve(words.size() + 1);
            for (auto& word : words) {
                arguments.push_back(word.data());
            }
            arguments.push_back(nullptr);
            execv(arguments[0], arguments.data());
            _exit(127);
        }
        close(output[1]);
        std::string line;
        for (char byte = 0; byte != '\n' && read(output[0], &byte, 1) == 1;) {
            line += byte;
        }
        close(output[0]);
        if (const auto colon = line.rfind(':'); line.starts_with("listening on ") && colon != std::string::npos) {
            _port = static_cast<std::uint16_t>(std::stoi(line.substr(colon + 1)));
        } else {
            throw std::runtime_error("the server did not start; see " + log);
        }
    }

    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    ~Server() {
        kill(_process, SIGTERM);
        for (int wait = 0; wait < 100 && waitpid(_process, nullptr, WNOHANG) == 0; ++wait) {
            std::this_thread::sleep_for(100ms);
        }
        if (waitpid(_process, nullptr, WNOHANG) == 0) {
            kill(_process, SIGKILL);
            waitpid(_process, nullptr, 0);
        }
    }

    [[nodiscard]] std::uint16_t port() const { return _port; }

    /// The CPU time that the server has taken, in all its threads.
    [[nodiscard]] std::chrono::duration<double> cpuTime() const {
        std::ifstream file("/proc/" + std::to_string(_process) + "/stat");
        std::string text((std::istreambuf_iterator<char>(file)), {});
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string skipped;
        for (int field = 3; field < 14; ++field) {
            fields >> skipped;
        }
        double user = 0, system = 0;
        fields >> user >> system;
        return std::chrono::duration<double>((user + system) / static_cast<double>(sysconf(_SC_CLK_TCK)));
    }

    /// The peak resident memory, in MB.
    [[nodiscard]] double peakMemory() const {
        std::ifstream file("/proc/" + std::to_string(_process) + "/status");
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with("VmHWM:")) {
                return std::stod(line.substr(6)) / 1024;
            }
        }
        return 0;
    }

private:
    pid_t _process = 0;
    std::uint16_t _port = 0;
};

/// What all the games share.
struct Run {
    std::atomic<int> begun = 0;
    std::atomic<int> failed = 0;
    std::atomic<int> refused = 0;
    std::atomic<bool> isTiming = false;
    std::atomic<bool> isOver = false;
    std::counting_semaphore<LOGINS_AT_ONCE> logins{LOGINS_AT_ONCE};
};

/// Two players who play one game after another against each other until the run is over.
class Match {
public:
    Match(int number, std::uint16_t port, Run& run) : _number(number), _port(port), _run(run), _chance(number) {}

    void play() {
        try {
            seat();
            _run.begun.fetch_add(1);
            while (!_run.isOver) {
                playGame();
            }
        } catch (const std::exception& error) {
            if (_run.failed.fetch_add(1) < 5) {
                std::cerr << "game " << _number << ": " << error.what() << '\n';
            }
        }
    }

    std::vector<Milliseconds> turns;

private:
    using Player = support::WirePlayer;

    void seat() {
        // The guest of every other game speaks HTTP: a quarter of all players.
        const auto guestTransport = _number % 2 == 1 ? support::Transport::Http : support::Transport::Socket;
        _run.logins.acquire();
        try {
            _host.emplace(_port, "load" + std::to_string(2 * _number));
            _guest.emplace(_port, "load" + std::to_string(2 * _number + 1), std::string(), guestTransport);
        } catch (...) {
            _run.logins.release();
            throw;
        }
        _run.logins.release();
    }

    void playGame() {
        _host->invite("rankedMode", _guest->name + "@example.com");
        _host->takeJoin();
        _guest->join(_host->room);
        _guest->takeJoin();
        _host->takeUpdate();
        while (!_host->isOver() && !_run.isOver) {
            Player& mover = _host->isMyTurn() ? *_host : *_guest;
            Player& other = &mover == &*_host ? *_guest : *_host;
            const tessaro::MoveVO move = mover.chooseMove();
            const int thought = std::uniform_int_distribution(SHORTEST_THOUGHT_MS, LONGEST_THOUGHT_MS)(_chance);
            std::this_thread::sleep_for(std::chrono::milliseconds(thought));
            const bool isTimed = _run.isTiming;
            const auto sent = Clock::now();
            mover.sendMove(move);
            mover.takeUpdate();
            if (isTimed && _run.isTiming) {
                turns.emplace_back(Clock::now() - sent);
            }
            if (mover.isMyTurn() && !mover.isOver()) {
                _run.refused.fetch_add(1);
                continue;
            }
            other.takeUpdate();
        }
        _host->drain();
        _guest->drain();
    }

    int _number;
    std::uint16_t _port;
    Run& _run;
    std::mt19937 _chance;
    std::optional<Player> _host;
    std::optional<Player> _guest;
};

/// Asks for the leaderboards at a steady rate while the turns are timed.
void askForLeaderboards(std::uint16_t port, int perSecond, const Run& run) {
    if (perSecond <= 0) {
        return;
    }
    support::WirePlayer viewer(port, "load-viewer");
    const auto interval = std::chrono::duration_cast<Clock::duration>(1s) / perSecond;
    auto next = Clock::now();
    for (int count = 0; !run.isOver; ++count) {
        viewer.sendToModule("UserManager-Static",
                            count % 2 == 0 ? "getHighScoresTop100AndMineEXP" : "getHighScoresTop100AndMineToday");
        viewer.take("HIGH_SCORE_LIST_RECIEVED");
        next += interval;
        std::this_thread::sleep_until(next);
    }
}

Milliseconds percentile(const std::vector<Milliseconds>& sorted, int percent) {
    return sorted.empty() ? Milliseconds() : sorted[sorted.size() * percent / 100];
}

int measure(const Settings& settings) {
    raiseDescriptorLimit();
    std::optional<support::TemporaryFolder> temporary;
    const std::filesystem::path folder = settings.dataFolder ? *settings.dataFolder : temporary.emplace().path();
    std::filesystem::create_directories(folder);
    std::cout << "load average at the start: " << loadAverage() << '\n' << std::flush;

    const Server server(settings, folder);
    Run run;
    std::vector<std::unique_ptr<Match>> matches;
    std::vector<std::jthread> threads;
    const auto setupStart = Clock::now();
    for (int number = 0; number < settings.games; ++number) {
        Match* const match = matches.emplace_back(std::make_unique<Match>(number, server.port(), run)).get();
        threads.emplace_back([match] { match->play(); });
    }
    while (run.begun + run.failed < settings.games && Clock::now() - setupStart < LONGEST_SETUP) {
        std::this_thread::sleep_for(200ms);
    }
    std::cout << run.begun << " games begun in "
              << std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - setupStart).count() << " s" << '\n'
              << std::flush;

    const auto cpuBefore = server.cpuTime();
    const auto ownCPUBefore = ownCPUTime();
    const auto start = Clock::now();
    run.isTiming = true;
    {
        const std::jthread viewer(askForLeaderboards, server.port(), settings.leaderboardsPerSecond, std::cref(run));
        std::this_thread::sleep_for(std::chrono::seconds(settings.seconds));
        run.isTiming = false;
        run.isOver = true;
    }
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    const double cpuShare = (server.cpuTime() - cpuBefore) / elapsed;
    const double ownCPUShare = (ownCPUTime() - ownCPUBefore) / elapsed;
    const double peakMemory = server.peakMemory();
    threads.clear();

    std::vector<Milliseconds> turns;
    for (const auto& match : matches) {
        turns.insert(turns.end(), match->turns.begin(), match->turns.end());
    }
    std::ranges::sort(turns);
    std::printf("%d games, %d players of whom %d over HTTP, %d leaderboards a second, timed for %.0f s\n",
                settings.games, 2 * settings.games, settings.games / 2, settings.leaderboardsPerSecond,
                elapsed.count());
    std::printf("turns: %zu, p50 %.2f ms, p99 %.2f ms, max %.1f ms\n", turns.size(), percentile(turns, 50).count(),
                percentile(turns, 99).count(), turns.empty() ? 0.0 : turns.back().count());
    std::printf("moves a second: %.0f\n", static_cast<double>(turns.size()) / elapsed.count());
    std::printf("server: CPU %.1f %% of one core, peak memory %.0f MB\n", 100 * cpuShare, peakMemory);
    std::printf("this tool: CPU %.1f %% of one core\n", 100 * ownCPUShare);
    std::printf("games that failed: %d, moves refused: %d\n", run.failed.load(), run.refused.load());
    std::cout << "load average at the end: " << loadAverage() << '\n' << std::flush;
    return run.failed == 0 && run.begun == settings.games ? 0 : 1;
}

}  // namespace

int main(int count, char** words) {
    try {
        return measure(settingsOf(count, words));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
