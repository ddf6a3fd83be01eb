/*
 * Feeds the statistics page with made-up records and leaderboards and reads back the text of its
 * columns, line by line. The page's button goes from the statistics to today's board, then the
 * all-time board and round again. Opening a board sends a request, and a loading icon turns until
 * an answer, a failure or a lost link ends the wait. The tests mostly send the answer as an event
 * instead of going through the server, then compare left and right columns as pairs. The player
 * card above the columns is checked apart, as it follows updates that the open statistics ignore.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/events/UserStatsDataEvent.h"
#include "app/modules/pagecontroller/RouteEvent.h"
#include "app/views/LoadingIcon.h"
#include "app/views/MainMenuHeader.h"
#include "app/views/menus/HeaderPlayerInfoView.h"
#include "app/views/menus/StatsColumns.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/runtime/Text.h"
#include "support/app/AppFixture.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Copy = TessaroCopyConstants;
using Stats = UserStatsDataEvent;

// The scores fall by one per place, from 4999 for P1, so a row mixed up with another shows. Zero
// rows give an empty board.
std::vector<ScoreVO> board(int rows) {
    std::vector<ScoreVO> entries;
    for (int place = 1; place <= rows; ++place) {
        entries.push_back({.username = "P" + std::to_string(place), .position = place, .score = 5000 - place});
    }
    return entries;
}

// Has the place and score of P7 in board() but another name, so the player's own line can be told
// from the row in the list.
const ScoreVO OWN_ROW{.username = "Ada", .position = 7, .score = 4993};

struct StatsPageTest : Test, support::AppFixture {
    // The size is a parameter so that the fixture for large screens can pass its own.
    explicit StatsPageTest(platform::PixelSize size = DESIGN_SIZE) : AppFixture(size) {}

    void openStats() {
        send(RouteEvent(RouteEvent::START_ROUTE, PageEvent::STATS_ROUTE));
        settle();
    }

    // Skips the server and sends its answer straight to the app. Passing std::nullopt as the own
    // row gives a board without the player's line.
    void answerToday(const std::vector<ScoreVO>& list, const std::optional<ScoreVO>& own = OWN_ROW) {
        send(Stats(Stats::RECEIVE_TODAYS_SCORES, {}, list, own));
        settle();
    }

    /// The left and the right text of each leaderboard block that says something, split into lines.
    [[nodiscard]] std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> blocks() const {
        // The card is 602 design pixels wide, and the columns' type 24.
        const double fontSize = std::trunc(24 * find<HeaderPlayerInfoView>()->width() / 602);
        std::vector<std::shared_ptr<platform::TextField>> columns;
        for (const auto& field : findAll<platform::TextField>(*find<platform::ScrollContainer>())) {
            // The comparison is exact, so the rounding above has to match the page's own. Empty
            // fields are passed over, as blocks not in use have no text.
            if (field->fontSize() == fontSize && field->y() > 0 && !field->text().empty()) {
                columns.push_back(field);
            }
        }
        std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> found;
        // The fields come in turn as left and right column, hence steps of two. Writing index + 1
        // < size() keeps an empty list from wrapping round below zero.
        for (std::size_t index = 0; index + 1 < columns.size(); index += 2) {
            found.emplace_back(platform::split(columns[index]->text(), "\n"),
                               platform::split(columns[index + 1]->text(), "\n"));
        }
        return found;
    }
};

TEST_F(StatsPageTest, TheStatisticsAreWrittenLineByLine) {
    // The counts are picked so that each kind of game tests another rule for its percentage: wins
    // with losses and draws, draws alone, and a single win.
    UserStatsVO stats = playerStats();
    stats.rankIndex = 4;
    stats.experience = 120;
    stats.experienceUntilNextRank = 30;
    stats.friendlyGamesWon = 2;
    stats.friendlyGamesDrawn = 5;
    stats.friendlyGamesLost = 1;
    stats.rankedGamesDrawn = 3;
    stats.adrenalineGamesWon = 1;
    // The sum of the two totals is 4,000,000,000, more than a signed 32-bit number can hold.
    stats.totalGamesWon = 2'000'000'000;
    stats.totalGamesLost = 2'000'000'000;
    stats.rank = "Grandmaster";
    stats.experience = 1'234'567'890;
    startLoggedIn(stats);
    openStats();

    const auto pairs = blocks();
    ASSERT_THAT(pairs, SizeIs(1));
    const auto& [labels, values] = pairs[0];
    ASSERT_THAT(labels, SizeIs(41));
    ASSERT_THAT(values, SizeIs(41));
    // Lines are counted from 1. Friendly games: 2 + 5 + 1 makes 8 played, and 2 of 3 decided games
    // make 66.67%. Ranked games were all drawn, so there is nothing to divide by and dashes stand
    // instead. The experience shown after the slash is the present value plus the 30 still needed.
    const struct {
        std::size_t line;
        std::string label, value;
    } cases[] = {
        {1, "Rank", "Grandmaster"},
        {2, " Experience", "1234567890 / 1234567920"},
        {3, " EXP needed until Rank 6", "30"},
        {6, "  Total Played", "8"},
        {10, "", "66.67%"},  // drawn games do not count
        {17, "", "---"},
        {24, "", "100.00%"},
        {26, "Total Games", "4000000000"},
        {30, "", "50.00%"},
        {32, "Coins", "100"},
    };
    for (const auto& [line, label, value] : cases) {
        EXPECT_EQ(labels[line - 1], label) << line;
        EXPECT_EQ(values[line - 1], value) << line;
    }

    // No value wraps onto the line of the next label.
    const auto texts = findAll<platform::TextField>(*find<platform::ScrollContainer>());
    // Finds a field by its whole text, put together again from the lines that blocks() took apart.
    // The text has to be there, as the result is used unchecked.
    const auto column = [&texts](const std::string& text) {
        return *std::ranges::find_if(texts, [&text](const auto& field) { return field->text() == text; });
    };
    // Both columns have 41 lines, so their heights differ only if a line has wrapped, and from
    // there on values would stand beside the wrong labels.
    EXPECT_EQ(column(platform::join(values, "\n"))->textBounds().height,
              column(platform::join(labels, "\n"))->textBounds().height);
}

struct StatsPageOnALargeScreen : StatsPageTest {
    StatsPageOnALargeScreen() : StatsPageTest({1280, 1920}) {}
};

TEST_F(StatsPageOnALargeScreen, TheStatisticsAreSplitInTwoWhereTheirTextWouldBeTooTallForOneTexture) {
    startLoggedIn();
    openStats();
    const auto pairs = blocks();
    ASSERT_THAT(pairs, SizeIs(2));
    EXPECT_THAT(pairs[0].first, SizeIs(25));
    EXPECT_THAT(pairs[0].second, SizeIs(24));
    EXPECT_EQ(pairs[1].first.at(1), "Total Games");
    EXPECT_EQ(pairs[1].second.at(2), "0");
    EXPECT_THAT(pairs[1].first, SizeIs(17));
    for (const auto& field : findAll<platform::TextField>(*find<platform::ScrollContainer>())) {
        // The limit holds for all text in the container, not just for the two columns.
        EXPECT_LE(field->height(), 2048) << field->text();
    }
}

TEST_F(StatsPageTest, TheButtonCyclesThroughBothBoardsAndLeavesNoRowBehind) {
    startLoggedIn();
    openStats();
    tap(Copy::STATS_PAGE_GLOBAL);
    EXPECT_THAT(server().callsTo("requestTodaysScores"), SizeIs(1));
    EXPECT_NE(find<LoadingIcon>(), nullptr);
    // While the board is awaited the statistics are already gone, and the button does not yet
    // offer the next board.
    EXPECT_THAT(blocks(), IsEmpty());
    EXPECT_FALSE(shows(Copy::STATS_PAGE_STATS_TITLES) || shows(Copy::STATS_PAGE_ALL_TIME));

    answerToday(board(3));
    EXPECT_EQ(find<LoadingIcon>(), nullptr);
    EXPECT_TRUE(shows(Copy::STATS_PAGE_ALL_TIME_LEADERBOARD_TITLES));
    EXPECT_TRUE(showsPart("3.\tP3"));
    tap(Copy::STATS_PAGE_ALL_TIME);
    EXPECT_THAT(server().callsTo("requestAllTimeScores"), SizeIs(1));
    // One row fewer than the board before, so a row that was not cleared would show up as P3.
    send(Stats(Stats::RECEIVE_ALL_TIME_SCORES, {}, board(2), OWN_ROW));
    settle();
    EXPECT_FALSE(showsPart("3.\tP3"));
    EXPECT_TRUE(showsPart("2.\tP2"));

    tap(Copy::STATS_PAGE_STATS);
    EXPECT_TRUE(shows(Copy::STATS_PAGE_STATS_TITLES));
    // The dashes above the player's own line belong to the boards and must go with them.
    EXPECT_FALSE(showsPart("P2") || showsPart("-----"));

    // Within five minutes the model answers for the server.
    tap(Copy::STATS_PAGE_GLOBAL);
    answerToday(board(1));
    tap(Copy::STATS_PAGE_ALL_TIME);
    // The all-time board comes back with both its rows and no second call, whereas today's board
    // has been asked for again.
    EXPECT_TRUE(showsPart("2.\tP2"));
    EXPECT_THAT(server().callsTo("requestAllTimeScores"), SizeIs(1));
    EXPECT_THAT(server().callsTo("requestTodaysScores"), SizeIs(2));
}

TEST_F(StatsPageTest, RowsFillBlocksOfTwentyWithTheOwnLineRightUnderTheLast) {
    startLoggedIn();
    openStats();
    // The own line adds two lines, the dashes and the row. After 20 rows they open a new block,
    // giving 20 and 2, while 85 rows leave 5 + 2 = 7 in the last. A board stops at 100 rows and
    // five blocks, so with 150 the two extra lines join the fifth block and make 22.
    const struct {
        int rows;
        std::vector<std::size_t> linesPerBlock;
    } cases[] = {
        {0, {2}}, {7, {9}}, {20, {20, 2}}, {85, {20, 20, 20, 20, 7}}, {150, {20, 20, 20, 20, 22}},
    };
    for (const auto& [rows, linesPerBlock] : cases) {
        // The same page is given one board after another, so blocks filled by an earlier case must
        // not linger.
        answerToday(board(rows));
        const auto pairs = blocks();
        std::vector<std::size_t> lines;
        for (const auto& [left, right] : pairs) {
            lines.push_back(left.size());
            EXPECT_EQ(left.size(), right.size()) << rows;
        }
        EXPECT_EQ(lines, linesPerBlock) << rows;
        const auto& last = pairs.back();
        EXPECT_EQ(last.first.back(), "7.\tAda") << rows;
        EXPECT_EQ(last.first.at(last.first.size() - 2), "--------------") << rows;
        EXPECT_EQ(last.second.back(), "4993") << rows;
    }
    // The board of 150 rows is still showing from the last case, and its list is cut after P100.
    EXPECT_TRUE(showsPart("100.\tP100"));
    EXPECT_FALSE(showsPart("P101"));

    // The blocks read as one list, and the panel ends under the last.
    const auto scroller = find<platform::ScrollContainer>();
    turnWheel({320, 600}, 500);
    settle();
    EXPECT_EQ(scroller->verticalScrollPosition(), scroller->maxVerticalScrollPosition());
    EXPECT_TRUE(showsPart("7.\tAda"));
}

TEST_F(StatsPageTest, NamesAreNeverMissingNeverBrokenAndNeverRunIntoTheScores) {
    startLoggedIn();
    openStats();
    // None of the entries gives a position, yet the rows are expected to be numbered 1 to 4. Names
    // with line feeds or tabs matter because these characters separate the rows and the place from
    // the name.
    std::vector<ScoreVO> list{{.username = ""},
                              {.username = "Line\nbreak\tand\ttabs"},
                              {.username = std::string(40, 'W'), .score = 99999},
                              {.username = "Ωμέγα Σίσυφος"}};
    answerToday(list, std::nullopt);

    const auto [left, right] = blocks().at(0);
    // A line feed kept from the second name would make five lines here.
    ASSERT_THAT(left, SizeIs(4));
    EXPECT_THAT(left[0], MatchesRegex("1\\.\tTessaro[0-9]{1,4}"));
    EXPECT_EQ(left[1], "2.\tLine break and tabs");
    EXPECT_THAT(left[2], StartsWith("3.\tWWW"));
    // The long name is cut and ends in an ellipsis, leaving room for its score.
    EXPECT_THAT(left[2], EndsWith("\u2026"));
    EXPECT_EQ(left[3], "4.\tΩμέγα Σίσυφος");
    // Without an own row the dashes are left out too.
    EXPECT_FALSE(showsPart("---"));

    // A nameless row is named afresh at each showing.
    std::set<std::string> names;
    for (int showing = 0; showing < 5; ++showing) {
        answerToday(list, std::nullopt);
        names.insert(blocks().at(0).first[0]);
    }
    // Asks just that the five names are not all the same, since two showings may happen to agree.
    EXPECT_GT(names.size(), 1U);
}

TEST_F(StatsPageTest, AnUnansweredBoardTurnsTheWheelUntilAFailureOrALostLinkLeadsBackToTheStatistics) {
    startOffline();
    openStats();
    tap(Copy::STATS_PAGE_GLOBAL);
    settle();
    EXPECT_NE(find<LoadingIcon>(), nullptr);
    // The page can be left while the icon is still turning.
    tap("Back");
    EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE.text());

    startLoggedIn();
    // Each lambda has a type of its own, so both are wrapped in std::function to fit into one
    // list. The lost link comes last, as the other round needs a working connection.
    for (const auto& failure : {std::function<void()>([this] { send(LoadingStatusEvent(LoadingStatusEvent::FAILED)); }),
                                std::function<void()>([this] { server().loseLink(); })}) {
        openStats();
        tap(Copy::STATS_PAGE_GLOBAL);
        failure();
        // Looked at straight after the failure, with no time passing in between.
        EXPECT_EQ(find<LoadingIcon>(), nullptr);
        EXPECT_TRUE(shows(Copy::STATS_PAGE_STATS_TITLES));
        // The button offers today's board again, so the cycle has gone back to its start.
        EXPECT_TRUE(shows(Copy::STATS_PAGE_GLOBAL));
    }
}

TEST_F(StatsPageTest, TheCardFollowsAnUpdateButTheStatisticsKeepTheirRecord) {
    startLoggedIn();
    openStats();
    // Opening the page uses the record from the login and does not ask the server for a newer one.
    EXPECT_THAT(server().callsTo("updateUserStats"), IsEmpty());
    EXPECT_EQ(find<HeaderPlayerInfoView>()->userName(), "Ada");

    UserStatsVO richer = playerStats();
    richer.coins = 0;
    richer.rank = "Expert";
    send(Stats(Stats::UPDATE_STATS, richer));
    EXPECT_TRUE(shows("0") && shows("Expert"));
    // The first value is the rank. It stays as it was when the page opened, although the card
    // already shows the new one.
    EXPECT_EQ(blocks().at(0).second[0], "Novice");

    // Back on the stage, it asks again and the model answers.
    const auto& requests = record(Stats::REQUEST_STATS);
    const auto card = find<HeaderPlayerInfoView>();
    // The parent is taken before the removal, because the card is to be put back into the same
    // place afterwards.
    platform::Sprite& parent = *card->parent();
    card->removeFromParent();
    advance(1s);
    parent.addChild(card);
    // Being added to the stage is what makes the card ask, once, and the answer does not cost a
    // call to the server.
    EXPECT_THAT(requests, SizeIs(1));
    EXPECT_THAT(server().callsTo("updateUserStats"), IsEmpty());
    EXPECT_EQ(card->userName(), "Ada");

    tap("Back");
    EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE.text());
    openStats();
    // Opening the page anew reads the updated record, so the statistics catch up with the card.
    EXPECT_EQ(blocks().at(0).second[0], "Expert");
    tap(find<MainMenuHeader>()->settingsButton());
    EXPECT_EQ(currentPage(), PageEvent::SETTINGS_PAGE.text());
}

}  // namespace
}  // namespace tessaro
