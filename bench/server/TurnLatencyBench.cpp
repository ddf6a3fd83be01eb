#include "support/server/ServerProcess.h"
#include "support/server/WirePlayer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <latch>
#include <thread>

namespace tessaro::server {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int GAME_COUNT = 50;

struct Match {
    Match(std::uint16_t port, int number)
        : host(port, "host" + std::to_string(number)), guest(port, "guest" + std::to_string(number)) {}

    /// Plays to the end, timing each move until its answer has been read.
    void play(std::chrono::milliseconds pause) {
        while (!host.isOver()) {
            auto& mover = host.isMyTurn() ? host : guest;
            const MoveVO move = mover.chooseMove();
            std::this_thread::sleep_for(pause);
            const auto sent = Clock::now();
            mover.sendMove(move);
            mover.takeUpdate();
            waits.emplace_back(Clock::now() - sent);
            (&mover == &host ? guest : host).takeUpdate();
        }
    }

    support::WirePlayer host;
    support::WirePlayer guest;
    std::vector<Milliseconds> waits;
};

/// Fifty ranked games against the real program, each on a thread of its own. The aim is a `p99_ms` of 20 or less.
/// Without a pause before each move the server is never idle, and every turn queues behind those of the other games.
void fiftyGamesAtOnce(benchmark::State& state) {
    const std::chrono::milliseconds pause(state.range(0));
    const support::ServerProcess server({"--seed", "1"});
    std::deque<Match> matches;
    for (int number = 0; number < GAME_COUNT; ++number) {
        matches.emplace_back(server.port(), number);
        // Making a hundred accounts can take longer than the server lets a link be silent.
        for (auto& match : matches) {
            match.host.drain();
            match.guest.drain();
        }
    }
    for (auto& match : matches) {
        support::startGame(match.host, match.guest, "rankedMode");
    }

    for ([[maybe_unused]] const auto run : state) {
        std::latch start(GAME_COUNT);
        std::vector<std::jthread> threads;
        for (auto& match : matches) {
            threads.emplace_back([&start, &match, pause] {
                start.arrive_and_wait();
                match.play(pause);
            });
        }
    }

    std::vector<Milliseconds> waits;
    for (const auto& match : matches) {
        waits.insert(waits.end(), match.waits.begin(), match.waits.end());
    }
    std::ranges::sort(waits);
    state.counters["turns"] = static_cast<double>(waits.size());
    state.counters["p50_ms"] = waits[waits.size() / 2].count();
    state.counters["p99_ms"] = waits[waits.size() * 99 / 100].count();
    state.counters["max_ms"] = waits.back().count();
}

BENCHMARK(fiftyGamesAtOnce)
    ->ArgName("pause_ms")
    ->Arg(100)
    ->Arg(0)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaro::server
