#include "server/storage/AccountStore.h"
#include "server/storage/Database.h"
#include "support/common/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace tessaro::server {
namespace {

/// Runs background work at once: here nothing else waits for the loop.
class ImmediateScheduler final : public Scheduler {
public:
    WallTime now() const override { return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now()); }
    Timer after(Duration /*delay*/, Task /*task*/) override { return nullptr; }

    void inBackground(Task work, Task done) override {
        work();
        done();
    }
    void inParallel(Task work, Task done) override { inBackground(std::move(work), std::move(done)); }
};

/// Both leaderboards, asked by the player who stands last, among as many accounts as the argument: the dearest
/// request, since the players ahead of the viewer are counted. A third of the players have earned something today.
void leaderboardsOfTheLast(benchmark::State& state) {
    const support::TemporaryFolder folder;
    ImmediateScheduler scheduler;
    Database database(folder.path() / "bench.db", scheduler);
    AccountStore accounts(database);
    const Day today = dayOf(scheduler.now());
    AccountID last = NOBODY;
    {
        Transaction transaction(database);
        for (std::int64_t number = 0; number < state.range(0); ++number) {
            Account account{.userID = std::to_string(number), .name = "player" + std::to_string(number)};
            accounts.add(account);
            account.statistics.addExperience(static_cast<int>(number * 7919 % 5000) + 1, today - std::chrono::days(2));
            if (number % 3 == 0) {
                account.statistics.addExperience(static_cast<int>(number % 300), today);
            }
            accounts.save(account);
        }
        Account account{.userID = "last", .name = "last"};
        accounts.add(account);
        last = account.id;
        transaction.commit();
    }
    for ([[maybe_unused]] const auto run : state) {
        benchmark::DoNotOptimize(accounts.leaderboard(last, std::nullopt, 100));
        benchmark::DoNotOptimize(accounts.leaderboard(last, today, 100));
    }
}

BENCHMARK(leaderboardsOfTheLast)->ArgName("accounts")->Arg(3'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaro::server
