#include "app/constants/TessaroCopyConstants.h"
#include "app/views/game/Card.h"
#include "app/views/game/GamePage.h"
#include "app/views/game/GamePageRackSection.h"
#include "support/app/GamePageFixture.h"
#include "support/tessaro/CardText.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using support::cards;
using testing::ElementsAre;

GameVO onlineGame() {
    return {
        .gameID = "game1",
        .gameState = std::string(TessaroGameConstants::GAMESTATE_PLAYING),
        .gameMode = std::string(TessaroGameConstants::FRIENDLY_GAME),
        .cardsOnBoard = cards("2C@5,8 3D@6,8 4H@7,8 5S@8,8 9C@9,8 10D@10,8 KH@11,8"),
        .cardsLeftInBag = 80,
        .isMyTurn = true,
        .playersRack = cards("5H 5D 7C 8C * QS 2S"),
        .playerNumberOfPassesUntilAutoResign = 3,
        .opponentName = "Anna",
    };
}

struct GamePageTest : testing::Test, support::GamePageFixture {};

TEST_F(GamePageTest, ACardDroppedOnACellIsLaidAndPlaySendsTheMove) {
    open(onlineGame());
    saveScreenshot("/tmp/gamepage-open.png");
    dragToCell("5H", 8, 9);
    EXPECT_TRUE(page->isZoomedIn());
    EXPECT_EQ(support::textOf(page->currentlyLaidCards()), "5H@8,9");
    saveScreenshot("/tmp/gamepage-laid.png");
    dragToCell("5D", 8, 10);
    saveScreenshot("/tmp/gamepage-laid2.png");
    EXPECT_TRUE(page->currentMove().MoveWasLegal) << page->currentMove().message;
    tap("playButton");
    ASSERT_EQ(moves.size(), 1U);
    EXPECT_EQ(moves[0].moveType, "play");
    EXPECT_EQ(support::textOf(*moves[0].cardsUsed), "5H@8,9 5D@8,10");
}

}  // namespace
}  // namespace tessaro
