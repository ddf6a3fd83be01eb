/*
 * Checks the header of the game page and its turn clock: which names, scores, ranks and times
 * show, when the clock ticks, and what the back and chat buttons report. GameHeader builds headers
 * on a simulated stage, and the tests advance the time and read back visible texts, colours and
 * the list of played sounds. Two layout tests measure text on several screen sizes, and the last
 * test opens a whole page to see that the clock of a finished game does not run.
 */
#include "app/views/game/GamePageHeaderSection.h"

#include "app/views/generic/AnimatingTwoStateButton.h"
#include "support/app/GamePageFixture.h"
#include "support/app/ViewFixture.h"
#include "support/tessaro/CardText.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using namespace TessaroGameConstants;
using Header = GamePageHeaderSection;
using testing::UnorderedElementsAre;

// ViewFixture is a base of its own beside testing::Test, so the layout tests can create one for
// each screen size inside a single test.
struct GameHeader : testing::Test, support::ViewFixture {
    // The header has no game values yet; a test follows up with one of the initialise calls, or
    // uses start.
    std::shared_ptr<Header> build(bool hasChat = false) {
        return show<Header>(scale(), stageWidth(), "Ada", "Novice", hasChat, 0ms, uiFactory(), false);
    }

    // Ada is to move at first, and the opponent's rank is left empty in pass-and-play, where no
    // rank is to be shown.
    std::shared_ptr<Header> start(std::string_view mode, Header::TimeLeft time = 3min) {
        auto header = build();
        header->initialiseHeaderValues(mode, 12, "Bob", mode == PASS_AND_PLAY_GAME ? "" : "Shark", 34, true, time);
        return header;
    }

    // Counts since the list was last cleared, so a test that wants a fresh count has to clear it.
    [[nodiscard]] auto ticks() const { return std::ranges::count(sounds.played, "SFX_Timer"); }

    // The text must be on the stage and belong to a TextField; the cast to a reference throws for
    // another type.
    [[nodiscard]] platform::Colour colourOf(std::string_view text) const {
        return dynamic_cast<platform::TextField&>(*find(text)).colour();
    }
};

TEST(TurnClockText, RoundsToTheNearestSecondAndTakesAnyNumber) {
    // Halves round up: 59,500 ms become 60 s and show as "01:00". Minutes run past 99, negative
    // values and NaN show as zero, and a huge value stops at 2,147,483,647 s, which is 35,791,394
    // minutes and 7 seconds.
    const struct {
        double milliseconds;
        std::string_view text;
    } cases[] = {
        {180'000, "03:00"},     {59'500, "01:00"}, {59'499, "00:59"},
        {9'000, "00:09"},       {-1, "00:00"},     {6'000'000, "100:00"},
        {1e300, "35791394:07"}, {-1e300, "00:00"}, {std::numeric_limits<double>::quiet_NaN(), "00:00"},
    };
    for (const auto& [milliseconds, text] : cases) {
        EXPECT_EQ(TurnClock::formatTime(TurnClock::TimeLeft{milliseconds}), text) << milliseconds;
    }
}

TEST_F(GameHeader, ShowsWhatEachModeNeeds) {
    auto header = build();
    header->initialiseGamePrepHeaderValues();
    EXPECT_THAT(visibleTexts(), UnorderedElementsAre("Ada", "Novice", "Waiting For Player"));
    // Without a score beside it, the rank stands under the name.
    const auto inkOf = [this](std::string_view text) {
        const auto& field = dynamic_cast<platform::TextField&>(*find(text));
        return field.globalTransform().map(field.textBounds());
    };
    EXPECT_NEAR(inkOf("Novice").x, inkOf("Ada").x, 1);
    // The old header has to leave the stage first, or its texts would be among those that
    // visibleTexts returns for the next one.
    header->dispose();

    header = start(FRIENDLY_GAME);
    EXPECT_THAT(visibleTexts(),
                UnorderedElementsAre("Ada", "Score: ", "12", "Novice", "Bob", "Score: ", "34", "Shark"));
    // The two colours tell whose turn it is from the rank's own side: Bob's rank has the "not my
    // turn" colour while Ada moves, and they trade places once the turn passes.
    EXPECT_EQ(colourOf("Shark"), Header::COLORS_NOT_MY_TURN);
    header->updateTime(5s);
    header->updateHeader(false);
    EXPECT_EQ(colourOf("Shark"), Header::COLORS_IS_MY_TURN);
    EXPECT_EQ(colourOf("Novice"), Header::COLORS_NOT_MY_TURN);
    advance(10s);
    // A friendly game runs no clock, so even the 5 s set above bring no tick.
    EXPECT_EQ(ticks(), 0);
    header->dispose();

    header = start(PASS_AND_PLAY_GAME);
    EXPECT_THAT(visibleTexts(), UnorderedElementsAre("Ada", "Score: ", "12", "Bob", "Score: ", "34"));
}

TEST_F(GameHeader, ClockStandsInPlaceOfTheMoversRankAndRestartsItsSecond) {
    const auto header = start(ADRENALINE_GAME);
    EXPECT_FALSE(shows("Novice"));
    EXPECT_TRUE(shows("Shark"));
    EXPECT_LT(centreOf(*find("03:00")).x, 360);

    advance(900ms);
    // The change of turn starts the running second anew. Of the 1.8 s that pass around it only the
    // last 0.9 s count, so the clock still shows 03:00 until another 100 ms complete the second.
    header->updateHeader(false);
    advance(900ms);
    EXPECT_TRUE(shows("Novice"));
    EXPECT_FALSE(shows("Shark"));
    ASSERT_TRUE(shows("03:00"));
    EXPECT_EQ(find("03:00")->boundsIn(stage).right(), stageWidth());
    advance(100ms);
    EXPECT_TRUE(shows("02:59"));
}

TEST_F(GameHeader, ClockTicksThroughTheLastTenSecondsOnly) {
    const auto header = start(RANKED_GAME, 15s);
    advance(4s);
    EXPECT_EQ(ticks(), 0);
    advance(30s);
    // The clock is at 11 s before this and ticks once for each second from 10 down to 1. Reaching
    // zero is silent, and the time left over changes nothing.
    EXPECT_EQ(ticks(), 10);
    EXPECT_TRUE(shows("00:00"));

    // The tick goes by the rounded second: 10,499 ms round to 10 and tick, 10,500 round to 11 and
    // do not; 500 round to 1 and tick, 499 round to 0 and do not.
    for (const auto& [time, count] : {std::pair{10'499ms, 1}, {10'500ms, 0}, {499ms, 0}, {500ms, 1}}) {
        sounds.played.clear();
        header->updateTime(time);
        EXPECT_EQ(ticks(), count) << time.count();
    }
}

TEST_F(GameHeader, ClockIsStillAndSilentOnceStoppedOrDisposed) {
    const auto stopped = start(RANKED_GAME, 9s);
    stopped->stopClock();
    // A stopped clock still takes a new time and shows it, but does not run on from there or tick.
    stopped->updateTime(8s);
    stopped->updateHeader(false);
    const auto disposed = start(RANKED_GAME, 9s);
    disposed->dispose();

    advance(5s);
    EXPECT_TRUE(shows("00:08"));
    EXPECT_EQ(ticks(), 0);
}

TEST_F(GameHeader, ButtonsReportTapsAndChatStopsItsPulse) {
    // This part comes first because find searches the whole stage, and the header built below does
    // have a chat button.
    const auto withoutChat = build();
    withoutChat->highlightChatButton();
    EXPECT_EQ(find<AnimatingTwoStateButton>(), nullptr);

    const auto header = build(true);
    std::vector<std::string_view> heard;
    for (const auto type : {Header::HEADER_BACK_BUTTON_CLICKED, Header::HEADER_CHAT_BUTTON_CLICKED}) {
        header->addEventListener(type, &stage, [&heard, type] { heard.push_back(type.text()); });
    }
    header->highlightChatButton();
    EXPECT_TRUE(find<AnimatingTwoStateButton>()->selected());

    // Tapping by position, 2 below the top edge, shows that the button answers well away from its
    // middle.
    tap(platform::Point{638, 2});
    tap(Header::BACK_BUTTON);
    EXPECT_THAT(heard, testing::ElementsAre("headerChatButtonClicked", "headerBackButtonClicked"));
    EXPECT_FALSE(find<AnimatingTwoStateButton>()->selected());
}

TEST(GameHeaderLayout, LongNamesRanksAndScoresFitWithoutOverlapping) {
    for (const platform::PixelSize size : {platform::PixelSize{480, 800}, {640, 960}, {1280, 1920}}) {
        support::ViewFixture view(size);
        const auto header =
            view.show<Header>(view.scale(), view.stageWidth(), "Ada", "Novice", true, 0ms, view.uiFactory(), false);
        // The clock changes sides with the turn, so both layouts are measured.
        for (const bool isMyTurn : {true, false}) {
            // Thirty of a wide letter and four digits with a minus sign stand for the longest
            // texts to fit.
            header->initialiseHeaderValues(RANKED_GAME, 8888, std::string(30, 'W'), "High Roller", -8888, isMyTurn,
                                           3min);
            // The list starts with the last child of the clock, so that no text may run into it
            // either.
            std::vector<platform::Rectangle> taken{view.find<TurnClock>()->children().back()->boundsIn(view.stage)};
            for (const auto& field : view.findAll<platform::TextField>()) {
                EXPECT_LE(field->textBounds().height, field->height()) << field->text();
                // Growing the ink by one on each side asks for a small gap, so texts that merely
                // touch count as overlapping.
                const auto ink = field->globalTransform().map(field->textBounds()).inflated(1);
                EXPECT_TRUE(std::ranges::none_of(taken, [&](const auto& other) { return other.intersects(ink); }))
                    << field->text() << " at " << size.width;
                taken.push_back(ink);
            }
        }
    }
}

// Names with spaces and hyphens could be broken into lines, which the single long word in the test
// above does not try.
TEST(GameHeaderLayout, ALongNameOfSeveralWordsStaysOnItsLine) {
    constexpr std::string_view player = "Wilhelmina Montgomery-Westwood";
    constexpr std::string_view opponent = "Bartholomew Fitzgerald-Wexley";
    for (const platform::PixelSize size : {platform::PixelSize{480, 800}, {640, 960}}) {
        support::ViewFixture view(size);
        const auto header =
            view.show<Header>(view.scale(), view.stageWidth(), player, "Novice", true, 0ms, view.uiFactory(), false);
        header->initialiseHeaderValues(RANKED_GAME, 0, opponent, "Novice", 0, true, 3min);
        for (const auto name : {player, opponent}) {
            EXPECT_EQ(dynamic_cast<platform::TextField&>(*view.find(name)).lineCount(), 1)
                << name << " at " << size.width;
        }
    }
}

TEST(GameHeaderOnThePage, TheClockOfAFinishedGameStandsStill) {
    support::GamePageFixture screen;
    screen.open({
        .gameID = "game1",
        .gameState = std::string(GAMESTATE_OVER),
        .gameMode = std::string(RANKED_GAME),
        .timeRemainingThisTurn = 9'000,
        .cardsOnBoard = support::cards("2C@5,8 3D@6,8 4H@7,8 5S@8,8 9C@9,8 10D@10,8 KH@11,8"),
        .playersRack = support::cards("5H"),
        .opponentName = "Anna",
        .opponentRack = support::cards(""),
    });
    // Sounds made while the page opened do not count.
    screen.sounds.played.clear();
    screen.advance(5s);
    EXPECT_TRUE(screen.shows("00:09"));
    EXPECT_EQ(std::ranges::count(screen.sounds.played, "SFX_Timer"), 0);
}

}  // namespace
}  // namespace tessaro
