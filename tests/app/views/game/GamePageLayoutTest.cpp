/*
 * Checks on four screens that the parts of the game page keep clear of one another. One test looks
 * at the board between header and rack and at a card laid on it. The other runs four scenes,
 * functions that open a game, bring up a panel and end with a tap that raises an alert; each
 * returns its panel, and the test then finds the alert and compares the two areas.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "app/views/game/AlertMessagePanel.h"
#include "app/views/game/Card.h"
#include "app/views/game/EndOfTurnPanel.h"
#include "app/views/game/GamePage.h"
#include "app/views/game/GamePageRackSection.h"
#include "app/views/game/HandsGuidePanel.h"
#include "app/views/game/JokerPanel.h"
#include "app/views/game/SwapCardsPanel.h"
#include "support/app/GamePageFixture.h"
#include "support/tessaro/CardText.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessaro {
namespace {

struct Screen {
    platform::PixelSize size;
    std::string_view device;
};

class GamePageLayout : public testing::TestWithParam<Screen> {};

// The common starting point. Each call gives a new value, so a scene can change the bag or the
// board without touching the others.
GameVO gameUnderWay() {
    return {
        .gameID = "game1",
        .gameState = std::string(TessaroGameConstants::GAMESTATE_PLAYING),
        .gameMode = std::string(TessaroGameConstants::RANKED_GAME),
        .timeRemainingThisTurn = 170000,
        .cardsOnBoard = support::cards("2C@5,8 3D@6,8 4H@7,8 5S@8,8 9C@9,8 10D@10,8 KH@11,8 5H@8,9 5D@8,10"),
        .cardsLeftInBag = 80,
        .isMyTurn = true,
        .playersScore = 1250,
        .playersRack = support::cards("5H 5D 7C 8C * QS 2S"),
        .opponentName = "Maximiliana",
        .opponentRank = "Grand Master",
        .opponentScore = 1180,
    };
}

TEST_P(GamePageLayout, TheWholeBoardShowsBetweenHeaderAndRackAndACardLandsOnItsCell) {
    support::GamePageFixture fixture(GetParam().size, GetParam().device);
    fixture.open(gameUnderWay());

    const Board& small = fixture.page->smallBoard();
    // Both corners of the board's content are turned into stage coordinates, so they can be
    // compared with the stage and with the rack card below.
    const platform::Point topLeft = small.contentContainer().localToGlobal({0, 0});
    const platform::Point bottomRight =
        small.contentContainer().localToGlobal({small.myContentWidth(), small.myContentHeight()});
    const auto rackCard = fixture.rackCard("7C");
    const double rackTop = rackCard->boundsIn(fixture.stage).y;
    EXPECT_GE(topLeft.x, 0);
    EXPECT_LE(bottomRight.x, fixture.stageWidth());
    EXPECT_GE(topLeft.y, small.y());
    // One unit of tolerance is left for rounding.
    EXPECT_LE(bottomRight.y, rackTop + 1);

    for (const bool zoomedIn : {false, true}) {
        fixture.dragToCell("7C", 9, 9);
        ASSERT_EQ(support::textOf(fixture.page->currentlyLaidCards()), "7C@9,9");
        // The card is looked up on the board that is on show, so the bounds are those the player
        // sees.
        const auto& laid = fixture.page->boardShown().laidCards();
        ASSERT_EQ(laid.size(), 1U);
        const platform::Rectangle drawn = laid[0].card->boundsIn(fixture.stage);
        EXPECT_TRUE(drawn.contains(fixture.cellCentre(9, 9))) << "zoomed in " << zoomedIn;
        // The card goes back to the rack, or the second round would find no 7C there to drag.
        if (!zoomedIn) {
            fixture.tap("recallCardsButton");
            fixture.settle();
        }
    }
}

/// Opens a panel whose use ends in an alert, and returns that panel.
using PanelWithAlert = std::function<std::shared_ptr<BasePanel>(support::GamePageFixture&)>;

std::shared_ptr<BasePanel> swapMoreCardsThanTheBagHolds(support::GamePageFixture& fixture) {
    GameVO game = gameUnderWay();
    // Four cards are put on the panel below while the bag holds three, so "Okay" is answered with
    // the alert.
    game.cardsLeftInBag = 3;
    fixture.open(game);
    fixture.tap("swapCardsButton");
    fixture.settle();
    const auto panel = fixture.find<SwapCardsPanel>();
    for (const auto* face : {"5H", "5D", "7C", "8C"}) {
        // The rack card is found afresh for each face and the page settles after each drop, so
        // that a drag starts from where the card rests.
        fixture.drag(fixture.centreOf(*fixture.rackCard(face)), fixture.centreOf(*panel));
        fixture.settle();
    }
    fixture.tap("Okay");
    return panel;
}

/// The joker panel stands high, so the alert makes way below it.
std::shared_ptr<BasePanel> playWhileAJokerIsUnnamed(support::GamePageFixture& fixture) {
    GameVO game = gameUnderWay();
    // This leaves out the two cards that gameUnderWay lays at 8,9 and 8,10, since the 5H and the
    // joker go to those cells.
    game.cardsOnBoard = support::cards("2C@5,8 3D@6,8 4H@7,8 5S@8,8 9C@9,8 10D@10,8 KH@11,8");
    fixture.open(game);
    fixture.dragToCell("5H", 8, 9);
    fixture.dragToCell("*", 8, 10);
    fixture.settle();
    fixture.tap("playButton");
    return fixture.find<JokerPanel>();
}

/// The opponent's turn formed six hands, so its panel reaches down to where an alert stands.
std::shared_ptr<BasePanel> playNothingWhileALongTurnIsShown(support::GamePageFixture& fixture) {
    MoveVO turn{.moveType = std::string(MoveVO::PLAY), .userName = "Maximiliana"};
    // The total matches the six hands of 1000 each.
    turn.score = 6000;
    turn.handsPlayed = std::vector(6, HandVO{"RF", 1000, 12, support::cards("10H JH QH KH AH")});
    fixture.open(gameUnderWay(), turn);
    // No card has been laid, so play raises the alert while the panel of the turn is up.
    fixture.tap("playButton");
    return fixture.find<EndOfTurnPanel>();
}

/// The guide fills the screen above the footer, so the alert makes way below it.
std::shared_ptr<BasePanel> playNothingWhileTheGuideIsOpen(support::GamePageFixture& fixture) {
    fixture.open(gameUnderWay());
    fixture.tap("handsGuideButton");
    fixture.settle();
    fixture.tap("playButton");
    return fixture.find<HandsGuidePanel>();
}

TEST_P(GamePageLayout, AnAlertLeavesThePanelOnShowClear) {
    const std::pair<PanelWithAlert, std::string_view> cases[] = {
        {swapMoreCardsThanTheBagHolds, TessaroCopyConstants::SWAP_CARDS_PANEL_NOT_ENOUGH_CARDS_LEFT},
        {playWhileAJokerIsUnnamed, MoveVO::ERROR_NO_VALID_HAND},
        {playNothingWhileALongTurnIsShown, MoveVO::ERROR_NO_CARDS},
        {playNothingWhileTheGuideIsOpen, MoveVO::ERROR_NO_CARDS},
    };
    for (const auto& [raise, message] : cases) {
        // Each scene gets a new fixture, so neither the alert nor the panel of the one before can
        // be found by mistake.
        support::GamePageFixture fixture(GetParam().size, GetParam().device);
        const auto panel = raise(fixture);
        // One fade time passes before anything is measured, and the alert has to be up at that
        // moment.
        fixture.advance(BasePanel::FADE_TIME);
        ASSERT_NE(panel, nullptr) << message;
        const auto alert = fixture.find<AlertMessagePanel>();
        ASSERT_NE(alert, nullptr) << message;
        // The text proves that the scene raised the alert it was meant to; otherwise the areas
        // below would say nothing about this case.
        ASSERT_EQ(alert->text(), message);

        const platform::Rectangle shown = alert->boundsIn(fixture.stage);
        const platform::Rectangle screen{0, 0, static_cast<double>(fixture.stageWidth()),
                                         static_cast<double>(fixture.stageHeight())};
        EXPECT_TRUE(screen.contains(shown)) << message;
        // The panel's active area is in its own coordinates and is mapped first. It is this area
        // that must stay free, not the whole bounds of the panel.
        EXPECT_FALSE(shown.intersects(panel->transform().map(panel->activeArea()))) << message;
        // Buttons are compared on their own as well, which covers one that reaches beyond the
        // active area.
        for (const auto& button : panel->buttons()) {
            EXPECT_FALSE(shown.intersects(button->boundsIn(fixture.stage))) << message << ", " << button->text();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, GamePageLayout,
                         testing::Values(Screen{{640, 960}, ""}, Screen{{480, 800}, ""}, Screen{{1280, 1920}, ""},
                                         Screen{{640, 1136}, "iPhone5"}));

}  // namespace
}  // namespace tessaro
