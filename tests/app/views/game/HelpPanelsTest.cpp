/*
 * Checks the help panels first on a bare stage and then on a real game page. The HelpPanels tests
 * build the panels directly and cover scrolling, blocking of what lies behind, the listed points,
 * the deck counter and the close event. The last test opens them through the page's own buttons,
 * to show how closing one affects the rack.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "app/views/game/Card.h"
#include "app/views/game/HandsGuidePanel.h"
#include "app/views/game/HowToPlayPanel.h"
#include "app/views/menus/AboutTessaroPanel.h"
#include "app/views/menus/ButtonsGuidePanel.h"
#include "support/app/GamePageFixture.h"
#include "support/app/ViewFixture.h"
#include "support/tessaro/CardText.h"
#include "tessaro/TessaroRules.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using Counter = HandsGuidePanel::Counter;

// The panels are 800 high and the stage reaches further down, so a tap just below that height
// misses them.
struct HelpPanels : testing::Test, support::ViewFixture {
    static constexpr int HEIGHT = 800;

    // Each call puts another guide on the stage and leaves earlier ones there.
    std::shared_ptr<HandsGuidePanel> showGuide(Counter counter) {
        auto guide = show<HandsGuidePanel>(scale(), stageWidth(), HEIGHT, uiFactory(), false, cardFactory(), counter);
        settle();
        return guide;
    }
};

TEST_F(HelpPanels, ScrollToTheirEndCoverThePageAndReopenAtTheTop) {
    // A button larger than the panels lies behind them all, so any tap that slips through raises
    // the counter.
    const auto behind = show<Button>(uiFactory(), scale(), "Behind", 2000, 2000);
    int clicksBehind = 0;
    behind->onClick(&stage, [&] { ++clicksBehind; });

    const std::shared_ptr<BasePanel> panels[] = {
        std::make_shared<HowToPlayPanel>(scale(), stageWidth(), HEIGHT, uiFactory(), true),
        std::make_shared<HandsGuidePanel>(scale(), stageWidth(), HEIGHT, uiFactory(), false, cardFactory()),
        std::make_shared<AboutTessaroPanel>(scale(), stageWidth(), HEIGHT, uiFactory(), false),
        std::make_shared<ButtonsGuidePanel>(scale(), stageWidth(), HEIGHT, uiFactory(), false, false),
    };
    for (const auto& panel : panels) {
        stage.addChild(panel);
        settle();
        const auto scroller = find<platform::ScrollContainer>();
        drag({320, 500}, {320, 300});
        EXPECT_GT(scroller->verticalScrollPosition(), 0);
        // After the drag has shown that the text moves, the wheel takes it to its end. There the
        // last line must stop above the Okay button and not run beneath it.
        turnWheel({320, 400}, 100);
        settle();
        const auto lastText = findAll<platform::TextField>(*scroller).back();
        EXPECT_LE(lastText->boundsIn(stage).bottom(), find("Okay")->boundsIn(stage).y);

        // Hits the panel's bottom left corner, away from its controls, where a gap would let the
        // tap through.
        tap(platform::Point{5, HEIGHT - 5});
        tap("Okay");
        settle();
        EXPECT_FALSE(panel->isAdded());
        // The same panel is added again after scrolling to its end, so the position must have been
        // reset.
        stage.addChild(panel);
        EXPECT_EQ(scroller->verticalScrollPosition(), 0);
    }
    EXPECT_EQ(clicksBehind, 0);
    // Five units below the panel the tap does reach the button. This proves that the counter works
    // and that the zero before it means something.
    tap(platform::Point{5, HEIGHT + 5});
    EXPECT_EQ(clicksBehind, 1);
}

// Reads the numbers off the screen and compares them with the constants of the rules, so a changed
// value that the guide does not follow fails here. Each number is the text just before a "pts",
// which is why the search starts at index 1.
TEST_F(HelpPanels, TheGuideListsThePointsThatTheRulesAward) {
    using namespace TessaroRules;
    showGuide(Counter::Hidden);
    const auto texts = visibleTexts();
    std::vector<int> points;
    for (std::size_t index = 1; index < texts.size(); ++index) {
        if (texts[index] == "pts") {
            points.push_back(std::stoi(texts[index - 1]));
        }
    }
    EXPECT_THAT(points,
                testing::ElementsAre(VALUE_ROYAL_FLUSH, VALUE_STRAIGHT_FLUSH, VALUE_STRAIGHT, VALUE_FIVES, VALUE_FLUSH,
                                     VALUE_FOURS, VALUE_FULL_HOUSE, VALUE_THREES, VALUE_TWO_PAIRS, VALUE_PAIR));
}

// Without the counter, a count that is set must stay unseen. With it, the count starts at 0, and
// only -1 is shown as "--"; -2 appears as an ordinary number.
TEST_F(HelpPanels, TheGuideCountsTheDeckOnlyWhenAsked) {
    showGuide(Counter::Hidden)->setCardRemainingCount(57);
    EXPECT_FALSE(shows("Cards remaining in deck") || shows("57"));

    const auto guide = showGuide(Counter::Shown);
    EXPECT_TRUE(shows("0"));
    for (const auto& [count, text] : {std::pair{57, "57"}, {-1, "--"}, {-2, "-2"}}) {
        guide->setCardRemainingCount(count);
        EXPECT_TRUE(shows(text)) << count;
    }
}

// Calling dismiss() reports the close but leaves the panel on the stage, while tapping Okay
// reports it and also removes the panel. Either way the event comes once, so the total goes from 1
// to 2.
TEST_F(HelpPanels, EachReportsEveryDismissalOnce) {
    const std::shared_ptr<ScrollingPanel> panels[] = {
        std::make_shared<HowToPlayPanel>(scale(), stageWidth(), HEIGHT, uiFactory(), false),
        std::make_shared<HandsGuidePanel>(scale(), stageWidth(), HEIGHT, uiFactory(), false, cardFactory()),
    };
    for (const auto& panel : panels) {
        stage.addChild(panel);
        settle();
        int closes = 0;
        panel->addEventListener(ScrollingPanel::CLOSE, &stage, [&] { ++closes; });
        panel->dismiss();
        settle();
        EXPECT_EQ(closes, 1);
        EXPECT_TRUE(panel->isAdded());

        stage.addChild(panel);
        settle();
        tap("Okay");
        settle();
        EXPECT_EQ(closes, 2);
        EXPECT_FALSE(panel->isAdded());
    }
}

// Uses isDraggable() of one rack card as the sign that the rack is free.
TEST(HelpPanelsOnThePage, ClosingOneFreesTheRackUnlessAJokerIsBeingNamed) {
    support::GamePageFixture screen;
    screen.open({
        .gameID = "game1",
        .gameState = std::string(TessaroGameConstants::GAMESTATE_PLAYING),
        .gameMode = std::string(TessaroGameConstants::FRIENDLY_GAME),
        .cardsOnBoard = support::cards("2C@5,8 3D@6,8 4H@7,8 5S@8,8 9C@9,8 10D@10,8 KH@11,8"),
        .cardsLeftInBag = 80,
        .isMyTurn = true,
        .playersRack = support::cards("5H 5D 7C 8C * QS 2S"),
        .opponentName = "Anna",
    });
    const auto rackCard = screen.rackCard("5H");
    // The guide is opened first and then replaced by the how-to-play help, so one Okay must close
    // all help.
    for (const auto button : {"handsGuideButton", "expandButton", "helpButton"}) {
        screen.tap(button);
        screen.settle();
    }
    EXPECT_FALSE(rackCard->isDraggable());
    screen.tap("Okay");
    screen.settle();
    EXPECT_TRUE(rackCard->isDraggable());

    // The joker touches the 5S at 8,8 and waits for its name, which blocks the rack on its own
    // account.
    screen.dragToCell("*", 8, 9);
    screen.settle();
    screen.tap("handsGuideButton");
    screen.settle();
    ASSERT_TRUE(screen.shows("Poker Hands Guide"));
    // This Okay goes to the guide, which lies on top. The naming panel is still there afterwards
    // and needs an Okay of its own before the rack is free.
    screen.tap("Okay");
    screen.settle();
    EXPECT_FALSE(rackCard->isDraggable());
    ASSERT_TRUE(screen.shows(TessaroCopyConstants::JOKER_PANEL_INSTRUCTION));
    screen.tap("Okay");
    screen.settle();
    EXPECT_TRUE(rackCard->isDraggable());
}

}  // namespace
}  // namespace tessaro
