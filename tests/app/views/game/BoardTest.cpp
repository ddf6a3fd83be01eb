/*
 * Exercises the board as a holder of fixed and laid cards, of outlines with score badges, of a
 * scroll window and of slates borrowed from a shared factory. Each test builds its boards with
 * makeBoard() and puts them on the stage where flight or scrolling is tested. Cards are written as
 * text with a cell after the @, and time moves when a test advances the clock.
 */
#include "app/views/game/Board.h"

#include "app/views/game/Card.h"
#include "app/views/game/Coinburst.h"
#include "platform/controls/ScrollContainer.h"
#include "support/app/ViewFixture.h"
#include "support/tessaro/CardText.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using support::cards;
using testing::IsEmpty;

struct BoardTest : testing::Test, support::ViewFixture {
    // The board comes back off the stage. A test that wants cards to fly has to add it first,
    // since off the stage they land at once.
    std::shared_ptr<Board> makeBoard(Board::Zoom zoom, const BoardGrid& board = TessaroRules::GenerateStandardBoard()) {
        return std::make_shared<Board>(scale(), slateFactory(), stageWidth(), 600, zoom, board, cardFactory(), false, 0,
                                       uiFactory());
    }

    static RackVO line(std::string_view laid, std::string_view type, std::string_view hand, int score) {
        RackVO rack;
        rack.rackContents = cards(laid);
        rack.RackType = type;
        rack.RackHandFormed = hand;
        rack.RackScore = score;
        return rack;
    }
};

TEST_F(BoardTest, CardsFlyInOneAfterAnotherAndTheCallComesWhenTheLastHasLanded) {
    const auto board = makeBoard(Board::Zoom::Large);
    stage.addChild(board);
    int calls = 0;
    // Three cards take about two seconds: one has landed by 1001 ms, the last is still flying at
    // 1999 ms, and by 2001 ms it is down and the callback has run once.
    board->setCardsOnBoard(cards("2C@5,9 3C@6,9 4C@7,9"), Board::Kind::Fixed, Board::Animation::FlyIn,
                           [&calls] { ++calls; });
    EXPECT_EQ(board->flyingCardCount(), 3U);
    advance(1001ms);
    EXPECT_EQ(board->flyingCardCount(), 2U);
    advance(998ms);
    EXPECT_EQ(calls, 0);
    advance(2ms);
    EXPECT_EQ(board->flyingCardCount(), 0U);
    EXPECT_EQ(calls, 1);

    // Off the stage, or leaving it, the cards are on their cells at once.
    board->setCardsOnBoard(cards("5C@8,9"), Board::Kind::Fixed, Board::Animation::FlyIn);
    // Leaving the stage in mid-flight must land the card, or it would hang between cells with no
    // animation to finish it.
    board->removeFromParent();
    EXPECT_EQ(board->flyingCardCount(), 0U);
    board->setCardsOnBoard(cards("6C@9,9"), Board::Kind::Fixed, Board::Animation::FlyIn, [&calls] { ++calls; });
    EXPECT_EQ(board->flyingCardCount(), 0U);
    advance(500ms);
    EXPECT_EQ(calls, 2);
    // With no list of cards there is nothing to land, so the callback stays silent and the fixed
    // cards remain: three, then one, then one make five.
    board->setCardsOnBoard(std::nullopt, Board::Kind::Fixed, Board::Animation::None, [&calls] { ++calls; });
    advance(1s);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(board->fixedCards().size(), 5U);
}

// Cell 8,8 starts with a fixed five of spades. A laid card is stacked over it, while a fixed joker
// takes its place, so two cards are left and two removals empty the cell.
TEST_F(BoardTest, ALaidCardGoesBeforeAFixedOneAndAFixedOneReplacesItsLikeOnTheCell) {
    const auto board = makeBoard(Board::Zoom::Small, support::boardAt(8, 8, "5S"));
    board->addCardToBoardFromVO(support::card("5H@8,8"));
    board->addCardToBoardFromVO(support::card("*@8,8"), Board::Kind::Fixed);
    EXPECT_EQ(board->fixedCards().size(), 1U) << "the joker took the five of spades' place";
    board->removeCardFromBoard(8, 8);
    EXPECT_THAT(board->laidCards(), IsEmpty());
    EXPECT_EQ(board->fixedCards().size(), 1U);
    board->removeCardFromBoard(8, 8);
    EXPECT_THAT(board->fixedCards(), IsEmpty());
    // Removing from an empty cell changes nothing, and a card at -1,-1 lies on no cell and is not
    // kept.
    board->removeCardFromBoard(8, 8);
    board->setCardsOnBoard(cards("5H@-1,-1"), Board::Kind::Laid);
    EXPECT_THAT(board->laidCards(), IsEmpty());
}

TEST_F(BoardTest, OnlyTheLargeBoardOutlinesAndABadgeMakesWayForAnEarlierOne) {
    const auto small = makeBoard(Board::Zoom::Small);
    const RackVO down = line("5S@8,8 5D@8,9", RackVO::VERTICAL_PLAY, "PA", 4);
    small->displayOutlines(Board::OUTLINE_CURRENT_MOVE_VALID, &down);
    EXPECT_EQ(small->outlineCount(), 0U);

    const auto large = makeBoard(Board::Zoom::Large);
    // Both lines end on cell 8,9, so their badges want the same spot. The first keeps it at 9
    // slates across and the second moves one slate left, to 8.
    const RackVO across = line("5H@7,9 5D@8,9", RackVO::HORIZONTAL_PLAY, "PA", 8);
    const RackVO invalid = line("5H@7,9 2C@7,10", RackVO::VERTICAL_PLAY, "--", 0);
    large->displayOutlines(Board::OUTLINE_CURRENT_MOVE_VALID, &down);
    large->displayOutlines(Board::OUTLINE_CURRENT_MOVE_VALID, &across);
    large->displayOutlines(Board::OUTLINE_CURRENT_MOVE_INVALID, &invalid);
    // The invalid line gets an outline but no badge, hence three outlines and two badges.
    EXPECT_EQ(large->outlineCount(), 3U);
    ASSERT_EQ(large->scoreBadges().size(), 2U);
    const double slate = large->slateWidth();
    EXPECT_EQ(large->scoreBadges()[0]->position(),
              platform::Point(std::trunc(9 * slate), std::trunc(9 * large->slateHeight())));
    EXPECT_EQ(large->scoreBadges()[1]->position(),
              platform::Point(std::trunc(8 * slate), std::trunc(9 * large->slateHeight())));
    EXPECT_EQ(large->scoreBadges()[1]->score(), "8");

    // Without a rack the call clears outlines and badges instead of adding to them.
    large->displayOutlines(Board::OUTLINE_CURRENT_MOVE_VALID);
    EXPECT_EQ(large->outlineCount(), 0U);
    EXPECT_THAT(large->scoreBadges(), IsEmpty());
}

TEST_F(BoardTest, ScrollingIsHeldWithinTheSlatesAndTheSmallBoardNeverMoves) {
    const auto large = makeBoard(Board::Zoom::Large);
    stage.addChild(large);
    large->scrollTo(1, 1);
    const platform::ScrollContainer& window = large->scrollWindow();
    // A request for the far end stops where the content's edge plus its border meets the window's
    // edge.
    EXPECT_DOUBLE_EQ(window.horizontalScrollPosition(), large->myContentWidth() - large->width() + large->xBorder());
    EXPECT_DOUBLE_EQ(window.verticalScrollPosition(), large->myContentHeight() - large->height() + large->yBorder());
    large->scrollTo(0, 0);
    EXPECT_DOUBLE_EQ(window.horizontalScrollPosition(), 0);

    const auto small = makeBoard(Board::Zoom::Small);
    stage.addChild(small);
    small->scrollTo(1, 1);
    EXPECT_DOUBLE_EQ(small->scrollWindow().horizontalScrollPosition(), 0);
    EXPECT_DOUBLE_EQ(small->scrollWindow().verticalScrollPosition(), 0);
}

// A factory has one set of small slates, and it moves to the board built last. An older board must
// therefore leave them alone when it is disposed, and even their holder may detach them but not
// empty them, as the next board will use them again.
TEST_F(BoardTest, TheNewestBoardHoldsTheSharedSlatesAndDisposingAnOldOneSparesThem) {
    const auto first = makeBoard(Board::Zoom::Small);
    const auto second = makeBoard(Board::Zoom::Small);
    first->dispose();
    const auto bases = slateFactory().smallBoardBases();
    ASSERT_NE(bases->parent(), nullptr);
    EXPECT_TRUE(bases->isWithin(*second));
    second->dispose();
    EXPECT_EQ(bases->parent(), nullptr);
    EXPECT_GT(bases->numChildren(), 0U);
}

}  // namespace
}  // namespace tessaro
