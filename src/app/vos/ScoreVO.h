#pragma once

#include <string>

namespace tessaro {

/// One row of a leaderboard.
struct ScoreVO {
    friend bool operator==(const ScoreVO&, const ScoreVO&) = default;

    std::string username{};
    int position = 0;

    /// Experience: of all time, or earned today.
    int score = 0;
};

}  // namespace tessaro
