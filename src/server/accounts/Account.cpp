/*
 * Counts experience in total and for the latest day, and finds the rank for a total on a fixed
 * ladder.
 */
#include "server/accounts/Account.h"

#include <algorithm>

namespace tessaro::server {

namespace {

struct Step {
    int experience;
    std::string_view title;
};

// Must ascend for the binary search, and start at 0 so that every clamped total has reached a
// step.
constexpr Step LADDER[] = {
    {0, "Novice"},     {500, "Apprentice"}, {1'500, "Regular"},      {3'000, "Contender"}, {6'000, "Tactician"},
    {10'000, "Sharp"}, {16'000, "Expert"},  {25'000, "High Roller"}, {40'000, "Master"},   {60'000, "Grandmaster"},
};

}  // namespace

void Statistics::addExperience(int points, Day day) {
    experience += points;
    // Must run before `latestDay` changes: on a new day `experienceOn` gives 0, which restarts the
    // count.
    experienceOnLatestDay = experienceOn(day) + points;
    latestDay = day;
}

Rank rankAt(int experience) {
    // Finds the first step beyond the total: 500 stops at Regular, so the rank is Apprentice,
    // index 1, with 1000 to go.
    const auto* const next = std::ranges::upper_bound(LADDER, std::max(experience, 0), {}, &Step::experience);
    const auto* const reached = next - 1;
    return {static_cast<int>(reached - LADDER), reached->title,
            next == std::end(LADDER) ? 0 : next->experience - experience};
}

}  // namespace tessaro::server
