/*
 * Runs the statistics flow through the app's event bus, with a test server and a clock that the
 * tests move by hand. A test logs in or goes online, sends requests and incoming results as
 * events, then checks the recorded answers, the calls the server got and what the model holds.
 * Recording has to start before the events that it should catch.
 */
#include "app/events/UserStatsDataEvent.h"
#include "app/models/IUserStatsModel.h"
#include "app/services/IUserDetailsService.h"
#include "support/app/AppFixture.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Stats = UserStatsDataEvent;

struct StatisticsTest : Test, support::AppFixture {
    const std::vector<ScoreVO> leaders{{.username = "Bob", .position = 1, .score = 90}};
    const ScoreVO ownRow{.username = "Ada", .position = 2, .score = 50};
};

TEST_F(StatisticsTest, OfflineTheStoredStatisticsAreServed) {
    const UserStatsVO stats{.username = "Ada", .coins = 12};
    startLoggedIn(stats);
    startOffline();
    const auto& answers = record(Stats::RECEIVE_STATS);
    send(Stats(Stats::REQUEST_STATS));

    EXPECT_THAT(answers, ElementsAre(Field(&Stats::statsVO, stats)));
}

TEST_F(StatisticsTest, TheServerIsAskedOnlyWhileThereAreNoneAndItsEmptyRecordCountsForNothing) {
    startOnline();
    send(Stats(Stats::REQUEST_STATS));
    // The full record comes first and the empty one second, so the checks below hold only if the
    // empty one replaces nothing.
    send(Stats(Stats::UPDATE_STATS, playerStats()));
    send(Stats(Stats::UPDATE_STATS, UserStatsVO{}));
    send(Stats(Stats::REQUEST_STATS));

    EXPECT_THAT(server().callsTo("updateUserStats"), SizeIs(1));
    EXPECT_EQ(get<IUserStatsModel>().userStats(), playerStats());
    EXPECT_EQ(get<IUserDetailsService>().userStatsVO(), playerStats());
}

TEST_F(StatisticsTest, PagesThatShowTheStatisticsOpenBeforeAnyHaveCome) {
    // Logging in with an empty record leaves the model without statistics, which is the state both
    // pages must open in.
    startLoggedIn(UserStatsVO{});
    ASSERT_FALSE(get<IUserStatsModel>().hasUserStats());

    send(PageEvent(PageEvent::STATS_PAGE));
    EXPECT_EQ(currentPage(), PageEvent::STATS_PAGE);
    server().openGame({.gameID = "game1", .gameMode = std::string(TessaroGameConstants::FRIENDLY_GAME)});
    EXPECT_EQ(currentPage(), PageEvent::GAME_PAGE);
}

TEST_F(StatisticsTest, TheAllTimeLeaderboardIsServedForFiveMinutesFromItsLastReceipt) {
    startLoggedIn();
    const auto& answers = record(Stats::PROCESSED_ALL_TIME_SCORES);
    send(Stats(Stats::RECEIVE_ALL_TIME_SCORES, {}, std::vector<ScoreVO>{}));
    advance(1min);
    send(Stats(Stats::RECEIVE_ALL_TIME_SCORES, {}, leaders, ownRow));

    // The list is now 1 ms short of five minutes old by the second receipt, but almost six by the
    // first.
    advance(5min - 1ms);
    send(Stats(Stats::REQUEST_ALL_TIME_SCORES));
    // Two receipts and one request make three answers, since a receipt is announced as well.
    ASSERT_THAT(answers, SizeIs(3));
    EXPECT_EQ(answers.back().leaderboardVector, leaders);
    EXPECT_EQ(answers.back().userScoreVO, ownRow);
    EXPECT_THAT(server().callsTo("requestAllTimeScores"), IsEmpty());

    // At exactly five minutes the stored list no longer counts.
    advance(1ms);
    send(Stats(Stats::REQUEST_ALL_TIME_SCORES));
    EXPECT_THAT(server().callsTo("requestAllTimeScores"), SizeIs(1));
}

TEST_F(StatisticsTest, TodaysLeaderboardIsAlwaysAskedForAndKeptForAMinute) {
    startLoggedIn();
    const auto& answers = record(Stats::PROCESSED_TODAYS_SCORES);
    send(Stats(Stats::RECEIVE_TODAYS_SCORES, {}, leaders, ownRow));
    send(Stats(Stats::REQUEST_TODAYS_SCORES));
    // The one answer comes from the receipt; the request goes to the server although a fresh list
    // is held.
    EXPECT_THAT(answers, ElementsAre(Field(&Stats::leaderboardVector, leaders)));
    EXPECT_THAT(server().callsTo("requestTodaysScores"), SizeIs(1));

    advance(59s);
    EXPECT_EQ(get<IUserStatsModel>().userTodayScoreRank(), ownRow);
    advance(1s);
    EXPECT_FALSE(get<IUserStatsModel>().hasTodaysScores());
}

}  // namespace
}  // namespace tessaro
