#include "app/views/game/Card.h"
#include "app/views/game/GamePage.h"
#include "app/views/game/GamePageRackSection.h"
#include "support/app/GamePageFixture.h"
#include "support/tessaro/CardText.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

struct Screen {
    platform::PixelSize size;
    std::string_view device;
};

class GamePageLayout : public testing::TestWithParam<Screen> {};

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
    const platform::Point topLeft = small.contentContainer().localToGlobal({0, 0});
    const platform::Point bottomRight =
        small.contentContainer().localToGlobal({small.myContentWidth(), small.myContentHeight()});
    const auto rackCard = fixture.rackCard("7C");
    const double rackTop = rackCard->boundsIn(fixture.stage).y;
    EXPECT_GE(topLeft.x, 0);
    EXPECT_LE(bottomRight.x, fixture.stageWidth());
    EXPECT_GE(topLeft.y, small.y());
    EXPECT_LE(bottomRight.y, rackTop + 1);

    for (const bool zoomedIn : {false, true}) {
        fixture.dragToCell("7C", 9, 9);
        ASSERT_EQ(support::textOf(fixture.page->currentlyLaidCards()), "7C@9,9");
        const auto& laid = fixture.page->boardShown().laidCards();
        ASSERT_EQ(laid.size(), 1U);
        const platform::Rectangle drawn = laid[0].card->boundsIn(fixture.stage);
        EXPECT_TRUE(drawn.contains(fixture.cellCentre(9, 9))) << "zoomed in " << zoomedIn;
        if (!zoomedIn) {
            fixture.tap("recallCardsButton");
            fixture.settle();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, GamePageLayout,
                         testing::Values(Screen{{640, 960}, ""}, Screen{{480, 800}, ""}, Screen{{1280, 1920}, ""},
                                         Screen{{640, 1136}, "iPhone5"}));

}  // namespace
}  // namespace tessaro
