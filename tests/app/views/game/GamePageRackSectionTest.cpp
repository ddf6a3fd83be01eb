/*
 * Exercises the rack of seven cards: how they fit the tray, how a drag reorders them, and how
 * cards leave and come home. Rack fills the slots with known faces, notes their resting places in
 * homes and collects in dropsHeard the ends of drags that reach the stage. Tests drag cards or
 * move them by hand, let time pass and compare through faces and isAtRest. A drop that the rack
 * settles itself does not reach the stage, so an empty dropsHeard means that the page would have
 * heard nothing.
 */
#include "app/views/game/GamePageRackSection.h"

#include "app/events/CardDragEvent.h"
#include "support/app/ViewFixture.h"
#include "support/tessaro/CardText.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using platform::Point;
using Recall = GamePageRackSection::Recall;

struct Rack : support::ViewFixture {
    explicit Rack(platform::PixelSize size = DESIGN_SIZE) : ViewFixture(size) {
        rack->setPosition(stageWidth() / 2.0, stageHeight() * 0.75);
        rack->setCardsOnRack(support::cards("AC 2C 3C 4C 5C 6C 7C"));
        // The resting places are read before anything moves; the tests use them as fixed marks
        // even after the cards have changed slots.
        for (std::size_t slot = 0; slot < GamePageRackSection::SLOTS; ++slot) {
            homes[slot] = cardIn(slot).position();
        }
        // Listening on the stage catches just those events that bubble up past the rack.
        stage.addEventListener(CardDragEvent::STOPPED_DRAGGING, &stage,
                               [this](const CardDragEvent& event) { dropsHeard.push_back(event.card); });
    }

    // The slot counts in the present order, so after a reorder the same number gives another card.
    [[nodiscard]] Card& cardIn(std::size_t slot) const { return *rack->currentCards()[slot]; }

    /// The faces from left to right, of the cards that show.
    [[nodiscard]] std::string faces() const {
        // Hidden cards are left out, so a laid card or an unfilled slot does not appear in the
        // text.
        CardList shown;
        for (const auto& card : rack->currentCards()) {
            if (card->visible()) {
                shown.emplace_back(card->suit_toInt(), card->pips_toInt());
            }
        }
        return support::facesOf(shown);
    }

    [[nodiscard]] Point onStage(Point inRack) const { return rack->localToGlobal(inRack); }

    // The touch starts at the slot's resting place, not at the card's present one, so the card
    // should be at home when this is called.
    void dragCard(std::size_t slot, Point to) { drag(onStage(homes[slot]), to); }

    /// Whether every card rests in its slot.
    [[nodiscard]] bool isAtRest() const {
        for (std::size_t slot = 0; slot < GamePageRackSection::SLOTS; ++slot) {
            const Card& card = cardIn(slot);
            // At home means the exact position, the rack's own scale and the large face, so a card
            // that is back in place but still small does not pass.
            if (card.position() != homes[slot] || card.scaleX() != rack->cardsOfRackScaleFactor() || !card.isLarge()) {
                return false;
            }
        }
        return true;
    }

    // The initialiser runs before the body of the constructor and after the ViewFixture base is
    // ready, so the body can fill the rack at once.
    std::shared_ptr<GamePageRackSection> rack = show<GamePageRackSection>(scale(), cardFactory(), uiFactory());
    std::array<Point, GamePageRackSection::SLOTS> homes;
    std::vector<std::shared_ptr<Card>> dropsHeard;
};

// Tests at the default size use this one; the layout test makes plain Racks at sizes of its own.
struct RackTest : testing::Test, Rack {};

TEST(RackLayout, SevenCardsFitTheTrayWithEqualGaps) {
    for (const platform::PixelSize size : {platform::PixelSize{640, 960}, {480, 800}, {1280, 1920}, {640, 1136}}) {
        Rack screen(size);
        const platform::Rectangle tray = screen.rack->cardBounds();
        const double scale = screen.rack->cardsOfRackScaleFactor();
        EXPECT_GT(scale, 0.5);
        EXPECT_LE(scale, 1);

        // This edge moves along from card to card. Seven cards give eight gaps, counting those at
        // both ends of the tray.
        double left = tray.x;
        std::vector<double> gaps;
        for (std::size_t slot = 0; slot < GamePageRackSection::SLOTS; ++slot) {
            const platform::Rectangle card = screen.cardIn(slot).bounds();
            gaps.push_back(card.x - left);
            left = card.right();
            EXPECT_EQ(card.width, screen.cardFactory().largeCardWidth() * scale);
            // The lip of the tray hides the lower edge of the resting cards.
            const double lipTop = tray.bottom() - screen.rack->rackFrontGraphicHeight();
            EXPECT_GT(card.bottom(), lipTop) << size.width;
            EXPECT_LT(card.bottom(), tray.bottom()) << size.width;
        }
        gaps.push_back(tray.right() - left);
        for (const double gap : gaps) {
            EXPECT_GT(gap, 0) << size.width;
            EXPECT_NEAR(gap, gaps.front(), 1) << size.width;
        }
    }
}

TEST_F(RackTest, ShowsAShortRackFromTheLeftAndHidesTheRest) {
    rack->setCardsOnRack(support::cards("KH QH JH 10H 9H"));
    EXPECT_EQ(faces(), "KH QH JH 10H 9H");
    // The rack keeps a card object for every slot: five faces leave slots 5 and 6 hidden and
    // blank, not missing.
    EXPECT_FALSE(cardIn(5).visible());
    EXPECT_TRUE(cardIn(6).isBlank());

    // An absent rack leaves the cards as they are, unlike a shorter list, which hides slots.
    rack->setCardsOnRack(std::nullopt);
    EXPECT_EQ(faces(), "KH QH JH 10H 9H");
    EXPECT_TRUE(isAtRest());
}

TEST_F(RackTest, KeepsThePlayersOrderForTheNextRack) {
    dragCard(0, onStage(homes[2]));
    settle();
    EXPECT_EQ(faces(), "2C 3C AC 4C 5C 6C 7C");
    EXPECT_THAT(dropsHeard, testing::IsEmpty());
    EXPECT_TRUE(isAtRest());

    rack->setCardsOnRack(support::cards("2H 3H 4H 5H 6H 7H 8H"));
    // The order made by the drag is applied to new cards: the second and third come first and the
    // first goes to slot 2, so 2H 3H 4H become 3H 4H 2H.
    EXPECT_EQ(faces(), "3H 4H 2H 5H 6H 7H 8H");
    rack->setCardsOnRack(support::cards("2S 3S 4S"));
    EXPECT_EQ(faces(), "3S 4S 2S");
}

TEST_F(RackTest, ACardThatPassesSeveralSlotsAtOnceTakesThemAllAlong) {
    const Point start = onStage(homes[5]);
    press(start);
    // A small step begins the drag, and the next one jumps from slot 5 to slot 2 in a single move.
    moveTo(start + Point{0, -1});
    moveTo(onStage(homes[2]));
    // Each step is weighed from where the card stood before it.
    moveTo(onStage(homes[2]) + Point{0, -1});
    // The passed cards glide over.
    EXPECT_TRUE(cardIn(3).isTweening());
    // The slots are renumbered while the finger is still down: the 6 is already in slot 2, and the
    // three cards it passed have each moved one to the right.
    EXPECT_EQ(cardIn(2).pip(), "6");
    release();
    settle();
    EXPECT_EQ(faces(), "AC 2C 6C 3C 4C 5C 7C");
    EXPECT_TRUE(isAtRest());
}

TEST_F(RackTest, ADropOutsideTheTrayRisesToThePageAndTheCardStays) {
    dragCard(3, {100, 100});
    settle();
    ASSERT_EQ(dropsHeard.size(), 1);
    EXPECT_EQ(dropsHeard.front()->pip(), "4");
    // The rack does not send the card home after such a drop; it stays where it was let go for the
    // listener to deal with.
    EXPECT_EQ(centreOf(*dropsHeard.front()), (Point{100, 100}));
    // Over the small board a card is dragged at the small board's size, over the large one at the rack's.
    EXPECT_FALSE(dropsHeard.front()->isLarge());

    rack->setBoardCurrentlyZoomedIn(true);
    dragCard(4, {100, 100});
    EXPECT_TRUE(dropsHeard.back()->isLarge());
}

TEST_F(RackTest, ACancelledDragGoesHome) {
    const Point start = onStage(homes[1]);
    press(start);
    moveTo({300, 100});
    // The rack takes the touch from the card in mid-drag, so the later release is not heard as a
    // drop.
    stage.takeOverTouch(*rack);
    release();
    settle();
    EXPECT_THAT(dropsHeard, testing::IsEmpty());
    EXPECT_TRUE(isAtRest());

    // A drag may also end with no touch to tell of.
    const auto card = rack->currentCards()[2];
    press(onStage(homes[2]));
    moveTo({300, 100});
    card->abandonDrag();
    // The event is sent by hand and carries just the card. The rack must still bring the card home
    // and keep the event from the stage.
    card->bubbleEvent(CardDragEvent(CardDragEvent::STOPPED_DRAGGING, card));
    release();
    settle();
    EXPECT_THAT(dropsHeard, testing::IsEmpty());
    EXPECT_TRUE(isAtRest());
}

TEST_F(RackTest, RecallSendsTheCardsAwayHomeOneAfterAnother) {
    for (const std::size_t slot : {1, 3, 6}) {
        // Stands in for cards laid on the board: away from their slots and hidden on the rack.
        cardIn(slot).setPosition(0, -300);
        cardIn(slot).setVisible(false);
    }
    rack->recallCards(Recall::OneByOne, CardSize::Small);
    const double smallScale = cardFactory().smallCardWidth() / cardFactory().largeCardWidth();
    // The cards reappear at the small size given to recallCards and have grown back to the rack's
    // size by the time they are home.
    EXPECT_EQ(cardIn(3).scaleX(), smallScale);
    EXPECT_EQ(faces(), "AC 2C 3C 4C 5C 6C 7C");

    const auto hasLeft = [this](std::size_t slot) { return cardIn(slot).y() != -300; };
    // The cards leave in turn: after 100 ms slot 1 is under way and slot 3 waits, after 350 ms
    // slot 3 has left and slot 6 waits, and after 1350 ms they are all home.
    advance(100ms);
    EXPECT_TRUE(hasLeft(1));
    EXPECT_FALSE(hasLeft(3));
    advance(250ms);
    EXPECT_TRUE(hasLeft(3));
    EXPECT_FALSE(hasLeft(6));
    EXPECT_FALSE(cardIn(1).isDraggable());
    advance(1000ms);
    EXPECT_TRUE(isAtRest());
    EXPECT_TRUE(cardIn(1).isDraggable());
    // Slot 0 was at home from the start, so it makes no flight.
    EXPECT_FALSE(cardIn(0).isTweening());
}

TEST_F(RackTest, AJokerComesHomeUnnamedEvenFromItsSlot) {
    rack->setCardsOnRack(support::cards("* 2C"));
    Card& joker = cardIn(0);
    joker.changeCard(support::card("*QS"), CardSize::Small);
    // The joker is already in its slot, yet it must still lose its name and get the large face
    // back.
    rack->moveSpecificCardBackToRack(rack->currentCards()[0]);
    EXPECT_TRUE(joker.shows(support::card("*")));
    EXPECT_TRUE(joker.isLarge());

    // A card with the same face that is not one of the rack's own objects starts no flight.
    rack->moveSpecificCardBackToRack(std::make_shared<Card>(cardFactory(), support::card("2C"), CardSize::Large));
    EXPECT_FALSE(rack->isTweening());
}

TEST_F(RackTest, FindsTheHiddenCardOfALaidOneByItsName) {
    Card& laid = cardIn(2);
    CardVO record = laid.toCardVO();
    EXPECT_EQ(rack->getCardThatsBeenDropped(record), nullptr);  // it still shows

    laid.setVisible(false);
    // With two cards hidden, being hidden does not decide the match; the record has to pick slot
    // 2.
    cardIn(4).setVisible(false);
    EXPECT_EQ(rack->getCardThatsBeenDropped(record).get(), &laid);
    record.name = "0.5";
    EXPECT_EQ(rack->getCardThatsBeenDropped(record), nullptr);

    CardVO other = cardIn(4).toCardVO();
    // The name still matches here but the suit does not, so the name alone is not enough.
    other.suit = CardVO::HEARTS;
    EXPECT_EQ(rack->getCardThatsBeenDropped(other), nullptr);
}

TEST_F(RackTest, ABlockedRackLetsNoCardBeDragged) {
    const Point start = onStage(homes[0]);
    press(start);
    moveTo({300, 100});
    // Blocking ends the drag under way: the card goes home and the release is not heard as a drop.
    rack->setBlockInteraction(true);
    release();
    cardIn(3).setPosition(0, -300);
    // Cards can still be sent home on a blocked rack; they arrive but cannot be dragged until the
    // block is lifted.
    rack->moveSpecificCardBackToRack(rack->currentCards()[3]);
    settle();
    EXPECT_THAT(dropsHeard, testing::IsEmpty());
    EXPECT_TRUE(isAtRest());

    dragCard(3, {300, 100});
    EXPECT_EQ(cardIn(3).position(), homes[3]);
    EXPECT_FALSE(cardIn(3).isDraggable());

    rack->setBlockInteraction(false);
    dragCard(3, {300, 100});
    EXPECT_EQ(dropsHeard.size(), 1);
}

TEST_F(RackTest, AFlightThatOutlivesTheRackChangesNothing) {
    cardIn(0).setPosition(0, -300);
    rack->moveSpecificCardBackToRack(rack->currentCards()[0]);
    rack->dispose();
    settle();
    // Disposing of the rack also drops the flight's pending work, so nothing is left in the
    // scheduler and the card keeps the place it had.
    EXPECT_EQ(scheduler.nextDueTime(), std::nullopt);
    EXPECT_EQ(cardIn(0).position(), (Point{0, -300}));
}

}  // namespace
}  // namespace tessaro
