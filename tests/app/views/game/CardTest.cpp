/*
 * Checks the view of a single card: how it numbers its face, which textures it is built from, what
 * size it reports, which record it gives out and how it is dragged. Most tests make cards from
 * short text and compare them with constants or with textures asked of the same factory the card
 * uses. The drag tests add a holder around the card and keep a log of events with the card's place
 * at that moment, so the order of moving and reporting can be seen.
 */
#include "app/views/game/Card.h"

#include "app/events/CardDragEvent.h"
#include "platform/display/Image.h"
#include "support/app/ViewFixture.h"
#include "support/tessaro/CardText.h"
#include "tessaro/constants/CardPips.h"
#include "tessaro/constants/CardSuits.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using platform::Point;
using platform::Texture;
using testing::ElementsAre;

struct CardView : testing::Test, support::ViewFixture {
    // Empty text gives a blank card from a default record rather than going through the text
    // parser.
    std::shared_ptr<Card> make(std::string_view text, CardSize size = CardSize::Large) {
        return show<Card>(cardFactory(), text.empty() ? CardVO() : support::card(text), size);
    }

    /// The parts that show, bottom to top.
    static std::vector<Texture> partsOf(const Card& card) {
        std::vector<Texture> parts;
        for (const auto& child : card.children()) {
            // Children that are not images, and images that are hidden, are left out. A card may
            // keep unused parts, and the comparison is about what a player sees.
            const auto* image = dynamic_cast<const platform::Image*>(child.get());
            if (image != nullptr && image->visible()) {
                parts.push_back(image->texture());
            }
        }
        return parts;
    }
};

// A joker counts as a face card whatever it stands for, so *7H is one although its pips are 7. A
// blank card has a joker's numbers, which is why isJoker() is checked separately.
TEST_F(CardView, NumbersItsFaceAsTheRecordsDo) {
    const struct {
        std::string_view text;
        int pips, suit;
        bool isFaceCard;
    } cases[] = {
        {"AC", CardVO::ACE, CardVO::CLUBS, false},   {"10D", 10, CardVO::DIAMONDS, false},
        {"JH", CardVO::JACK, CardVO::HEARTS, true},  {"KS", CardVO::KING, CardVO::SPADE, true},
        {"*", CardVO::JOKER, CardVO::NO_SUIT, true}, {"*7H", 7, CardVO::HEARTS, true},
        {"", CardVO::JOKER, CardVO::NO_SUIT, true},  // a blank card: told apart from a joker by its flag only
    };
    for (const auto& [text, pips, suit, isFaceCard] : cases) {
        const auto card = make(text);
        EXPECT_EQ(card->pips_toInt(), pips) << text;
        EXPECT_EQ(card->suit_toInt(), suit) << text;
        EXPECT_EQ(card->isFaceCard(), isFaceCard) << text;
        EXPECT_EQ(card->isJoker(), text.starts_with('*')) << text;
    }
    // Text that names no rank or suit gives the NO_ constants. Even "11" is not read as a number,
    // since the jack goes by its own name.
    EXPECT_EQ(show<Card>(cardFactory(), "11", CardSuits::HEARTS, CardSize::Large)->pips_toInt(), CardVO::NO_PIPS);
    EXPECT_EQ(show<Card>(cardFactory(), CardPips::ACE, "star", CardSize::Large)->suit_toInt(), CardVO::NO_SUIT);
}

TEST_F(CardView, ComposesEachKindOfFaceFromItsParts) {
    const CardTextureFactory& art = cardFactory();
    const Texture largeBase = art.getBackgroundTexture(true);
    const Texture smallBase = art.getBackgroundTexture(false);
    const Texture largeJoker = art.getCenterTexture(CardSuits::NO_SUIT, {}, true, true);
    const Texture shine = art.getShimmerTexture(true);
    // The order within each list matters, as it is the order of drawing. A large number card adds
    // a corner pip and a shine, a large king has no shine, and a small card has neither. A named
    // joker keeps the joker picture when large but shows its suit when small.
    const struct {
        std::string_view text;
        CardSize size;
        std::vector<Texture> parts;
    } cases[] = {
        {"7S",
         CardSize::Large,
         {largeBase, art.getCenterTexture("spade", "ace"), art.getPipTexture("black", "7"),
          art.getLargeCornerPipTexture("spade"), shine}},
        {"KH",
         CardSize::Large,
         {largeBase, art.getCenterTexture("heart", "king"), art.getPipTexture("red", "king"),
          art.getLargeCornerPipTexture("heart")}},
        {"7S",
         CardSize::Small,
         {smallBase, art.getCenterTexture("spade", "ace", false), art.getPipTexture("black", "7", false)}},
        {"*", CardSize::Large, {largeBase, largeJoker}},
        {"*", CardSize::Small, {smallBase, art.getCenterTexture(CardSuits::NO_SUIT, {}, false, true)}},
        {"*QD",
         CardSize::Large,
         {largeBase, largeJoker, art.getPipTexture("red", "queen"), art.getLargeCornerPipTexture("diamond")}},
        {"*QD",
         CardSize::Small,
         {smallBase, art.getCenterTexture("diamond", {}, false), art.getPipTexture("red", "queen", false)}},
        {"", CardSize::Large, {largeBase}},
    };
    for (const auto& [text, size, parts] : cases) {
        const auto card = make(text, size);
        EXPECT_EQ(partsOf(*card), parts) << text << (size == CardSize::Large ? " large" : " small");
        for (const Texture& part : parts) {
            // Two missing textures would compare equal, so each expected one must also exist.
            EXPECT_TRUE(part) << text;
        }
    }

    // The background of a named joker is dimmed on the small board only.
    const auto named = make("*QD", CardSize::Small);
    EXPECT_EQ(named->children().front()->alpha(), 0.75);
    // Growing has to undo what the small form set: the background returns from 0.75 to full
    // strength, and the centre changes from the suit to the joker picture.
    named->makeLarge();
    EXPECT_EQ(named->children().front()->alpha(), 1);
    EXPECT_EQ(partsOf(*named)[1], largeJoker);
}

TEST_F(CardView, ReportsTheSizeOfItsFaceAtAnyScale) {
    const auto card = make("7S");
    // The scale must not leak into width() and height(): at 0.86 they still give the full size of
    // a large card.
    card->setScale(0.86);
    EXPECT_EQ(card->width(), cardFactory().largeCardWidth());
    EXPECT_EQ(card->height(), cardFactory().largeCardHeight());
    card->makeSmall();
    EXPECT_EQ(card->width(), cardFactory().smallCardWidth());
    // The face is centred on the card's own origin, so a card's position is the position of its
    // middle.
    EXPECT_EQ(card->localBounds().centre(), Point{});
}

TEST_F(CardView, EachRecordGetsAFreshNameThatTheViewShares) {
    const auto joker = make("*");
    // Asking for a record renames the view. After the second call the name in the first record no
    // longer matches the card, so a lookup by name needs the latest record.
    const CardVO first = joker->toCardVO();
    const CardVO second = joker->toCardVO();
    EXPECT_EQ(support::textOf(second), "*");
    // A card that has not been placed has -1 as its column.
    EXPECT_EQ(second.x, -1);
    EXPECT_NE(first.name, second.name);
    EXPECT_EQ(joker->name(), second.name);
}

// The holder is created before the card, which is added to it, and both exist when the constructor
// attaches the listeners.
struct CardDrag : CardView {
    CardDrag() {
        card->setPosition(100, 100);
        for (const auto type : {CardDragEvent::STARTED_DRAGGING, CardDragEvent::IN_DRAGGING}) {
            card->addEventListener(type, &stage, [this, type](const CardDragEvent& event) {
                heard.push_back(std::string(type.text()) + " at " + placeOf(*event.card));
            });
        }
        // Only the end of a drag rises to the card's containers.
        holder->addEventListener(CardDragEvent::STOPPED_DRAGGING, &stage, [this](const CardDragEvent& event) {
            heard.push_back(std::string(event.type()) + " at " + placeOf(*event.card));
        });
    }

    // Fractions are cut off, so the log holds whole coordinates.
    static std::string placeOf(const platform::DisplayObject& object) {
        return std::to_string(static_cast<int>(object.x())) + "," + std::to_string(static_cast<int>(object.y()));
    }

    std::shared_ptr<platform::Sprite> holder = show<platform::Sprite>();
    std::shared_ptr<Card> card = holder->addNew<Card>(cardFactory(), support::card("7S"), CardSize::Large);
    std::vector<std::string> heard;
};

TEST_F(CardDrag, FollowsTheFingerAndReportsEachStepBeforeTakingIt) {
    card->setDraggable(true);
    // The press is off the card's centre at 100,100, and the card jumps to the finger at 110,90.
    // Each move is then reported with the old place: the move to 150,200 logs 110,90 and the one
    // to 300,400 logs 150,200. The release logs the final place.
    press({110, 90});
    moveTo({150, 200});
    moveTo({300, 400});
    release();
    EXPECT_THAT(heard, ElementsAre("startedDragging at 110,90", "inDragging at 110,90", "inDragging at 150,200",
                                   "stoppedDragging at 300,400"));
    EXPECT_FALSE(card->isInDrag());
}

// A new card cannot be dragged until it is told so, and its place must not change either.
TEST_F(CardDrag, AnUndraggableCardIgnoresTouches) {
    press({100, 100});
    moveTo({300, 400});
    release();
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_EQ(placeOf(*card), "100,100");
}

TEST_F(CardDrag, ADragThatTheCardDidNotStartCanBeRunAndEnded) {
    // startDrag() makes the card draggable by itself and puts it at the given point, with no touch
    // having reached it.
    card->startDrag({10, 20});
    EXPECT_TRUE(card->isDraggable());
    platform::Touch touch;
    touch.phase = platform::TouchPhase::Moved;
    touch.position = {40, 50};
    card->followTouch(touch);
    // The touch keeps its position of 40,50, which is where the end of the drag is reported.
    touch.phase = platform::TouchPhase::Ended;
    card->endDrag(touch);
    EXPECT_THAT(heard, ElementsAre("startedDragging at 10,20", "inDragging at 10,20", "stoppedDragging at 40,50"));
}

}  // namespace
}  // namespace tessaro
