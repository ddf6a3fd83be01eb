#pragma once

#include "app/vos/ScoreVO.h"
#include "app/vos/UserStatsVO.h"
#include "platform/events/Event.h"

#include <optional>
#include <utility>
#include <vector>

namespace tessaro {

/// The requests and answers about the player's statistics and the two leaderboards.
class UserStatsDataEvent final : public platform::Event {
public:
    using Type = platform::EventType<UserStatsDataEvent>;

    static constexpr Type REQUEST_STATS{"requestData"};
    /// Answers `REQUEST_STATS` with statistics that the app already has.
    static constexpr Type RECEIVE_STATS{"detailReceived"};
    /// Fresh statistics from the game service.
    static constexpr Type UPDATE_STATS{"detailUpdated"};
    static constexpr Type REQUEST_ALL_TIME_SCORES{"requestAllTimeScores"};
    static constexpr Type REQUEST_TODAYS_SCORES{"requestTodaysScores"};
    /// The game service's answers, which are cached and then sent on to the screens as `PROCESSED_...`.
    static constexpr Type RECEIVE_ALL_TIME_SCORES{"receiveAllTimeScores"};
    static constexpr Type RECEIVE_TODAYS_SCORES{"receiveTodaysScores"};
    static constexpr Type PROCESSED_ALL_TIME_SCORES{"processedAllTimeScores"};
    static constexpr Type PROCESSED_TODAYS_SCORES{"processedTodaysScores"};

    explicit UserStatsDataEvent(Type type, std::optional<UserStatsVO> statsVO = {},
                                std::optional<std::vector<ScoreVO>> leaderboardVector = {},
                                std::optional<ScoreVO> userScoreVO = {})
        : Event(type),
          statsVO(std::move(statsVO)),
          leaderboardVector(std::move(leaderboardVector)),
          userScoreVO(std::move(userScoreVO)) {}

    std::optional<UserStatsVO> statsVO;
    std::optional<std::vector<ScoreVO>> leaderboardVector;
    /// The player's own row of the leaderboard.
    std::optional<ScoreVO> userScoreVO;
};

}  // namespace tessaro
