#pragma once

#include "server/base/Scheduler.h"
#include "server/games/Mode.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaro::server {

/// The server's own number for an account. The app logs in with the `userID`.
using AccountID = std::int64_t;
inline constexpr AccountID NOBODY = 0;

/// A day of UTC.
using Day = std::chrono::sys_days;

[[nodiscard]] inline Day dayOf(WallTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

/// How a player's games of one mode have ended.
struct Tally {
    int won = 0;
    int drawn = 0;
    int lost = 0;
};

struct Statistics {
    [[nodiscard]] Tally& tallyOf(Mode mode) { return tallies[static_cast<std::size_t>(mode)]; }
    [[nodiscard]] const Tally& tallyOf(Mode mode) const { return tallies[static_cast<std::size_t>(mode)]; }

    [[nodiscard]] int experienceOn(Day day) const { return day == latestDay ? experienceOnLatestDay : 0; }
    void addExperience(int points, Day day);

    /// What games have brought in beyond the player's own stake, and the stakes lost.
    int coinsWon = 0;
    int coinsLost = 0;

    int experience = 0;

    /// The last day on which experience was earned.
    Day latestDay{};
    int experienceOnLatestDay = 0;

    std::array<Tally, 3> tallies{};
    int bestScore = 0;
    int bestPlay = 0;
    int cardsPlayed = 0;
    int turnsTaken = 0;
    int multipleHandPlays = 0;
};

struct Account {
    /// The database holds this by number.
    enum class Kind { Email, Facebook };

    AccountID id = NOBODY;
    Kind kind = Kind::Email;

    /// For a Facebook account this is the Facebook id, which is also its password: strangers must not learn it.
    std::string userID;
    std::string name;

    /// Empty for a Facebook account that gave none.
    std::string address;
    std::string passwordHash;
    int coins = 0;
    Statistics statistics;
};

struct Rank {
    /// From 0.
    int index;
    std::string_view title;

    /// 0 at the highest rank.
    int experienceUntilNext;
};

[[nodiscard]] Rank rankAt(int experience);

}  // namespace tessaro::server
