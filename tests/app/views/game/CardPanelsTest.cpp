/*
 * Tests two panels that handle cards, one that collects cards to swap and one that gives a joker a
 * face, by touching them as a player would. A shared base records the events they send as text, so
 * a test can compare type, faces and order in one go. The swap tests drop cards from a rack onto a
 * panel that is already showing. The joker tests hand the panel a card before it goes on the
 * stage, and then use its slider, suit cards and buttons.
 */
#include "app/events/CardEvent.h"
#include "app/views/game/Card.h"
#include "app/views/game/JokerPanel.h"
#include "app/views/game/SwapCardsPanel.h"
#include "support/app/ViewFixture.h"
#include "support/tessaro/CardText.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using platform::Point;
using testing::ElementsAre;

struct CardPanel : testing::Test, support::ViewFixture {
    /// Keeps each event as its type and the faces that it carries.
    void listenTo(BasePanel& panel, std::initializer_list<platform::EventType<CardEvent>> types) {
        for (const auto type : types) {
            panel.addEventListener(type, &stage, [this](const CardEvent& event) {
                heard.push_back(std::string(event.type()) + ": " + support::facesOf(event.cardVO));
            });
        }
    }

    // Rebuilds each face from its suit and pips alone, so a named joker reads as the plain card it
    // stands for: *QS gives QS.
    static std::string facesIn(const platform::DisplayObject& view) {
        CardList faces;
        for (const auto& card : findAll<Card>(view)) {
            faces.emplace_back(card->suit_toInt(), card->pips_toInt());
        }
        return support::facesOf(faces);
    }

    std::vector<std::string> heard;
};

struct SwapCards : CardPanel {
    // The members are initialised in the order of their declaration, so the rack is on the stage
    // before the panel and both exist when this body runs.
    SwapCards() {
        rack->setPosition(320, 800);
        listenTo(*panel, {SwapCardsPanel::CONFIRM_SWAP_CARDS, SwapCardsPanel::CANCEL_SWAP_CARDS,
                          SwapCardsPanel::RETURN_CARD_BY_VO});
        settle();
    }

    /// How many of the cards the panel takes.
    int drop(std::string_view cards, Point where = {320, 480}) {
        int taken = 0;
        for (const CardVO& record : support::cards(cards)) {
            const auto card = rack->addNew<Card>(cardFactory(), record, CardSize::Large);
            // The drop point is in stage coordinates, but the card is a child of the rack, which
            // stands at 320,800. Without the conversion a drop at 320,480 would land far outside
            // the panel.
            card->setPosition(rack->globalToLocal(where));
            card->setVisible(false);
            // A refused card gives no record, so lastTaken still holds the last card that was
            // accepted.
            if (auto record = panel->addCard(card, 1)) {
                lastTaken = std::move(record);
                ++taken;
            }
        }
        settle();
        return taken;
    }

    std::shared_ptr<platform::Sprite> rack = show<platform::Sprite>();
    std::optional<CardVO> lastTaken;
    std::shared_ptr<SwapCardsPanel> panel =
        show<SwapCardsPanel>(scale(), stageWidth(), stageHeight(), uiFactory(), cardFactory(), false);
};

TEST_F(SwapCards, RefusesJokersDropsOutsideAndAnEighthCard) {
    EXPECT_EQ(drop("*"), 0);
    EXPECT_EQ(drop("7H", {320, 200}), 0);
    // Eight cards are offered and the 9H is the one refused, which leaves 8H as the last taken.
    EXPECT_EQ(drop("2H 3H 4H 5H 6H 7H 8H 9H"), 7);
    EXPECT_EQ(facesIn(*panel), "2H 3H 4H 5H 6H 7H 8H");
    ASSERT_TRUE(lastTaken);
    EXPECT_EQ(support::textOf(*lastTaken), "8H");
    // The record carries the name of the card in the rack, which stays there while the panel shows
    // one of its own. That name is the link between the two.
    EXPECT_NE(rack->getChildByName(lastTaken->name), nullptr);
}

TEST_F(SwapCards, ATouchTakesACardBackAndTheRestCloseUp) {
    drop("2H 3C 4S 5D");
    const auto faces = findAll<Card>(*panel);
    // Both centres are read before the first tap, because the cards move. Once 3C has gone, 5D
    // belongs in the third place, and a touch on the old fourth place must take nothing.
    const Point second = centreOf(*faces[1]);
    const Point fourth = centreOf(*faces[3]);
    int touchesBehind = 0;
    stage.addEventListener(platform::TouchEvent::TOUCH, &stage, [&] { ++touchesBehind; });

    tap(second);
    tap(fourth);
    EXPECT_EQ(touchesBehind, 0);
    EXPECT_EQ(facesIn(*panel), "2H 4S 5D");
    EXPECT_TRUE(panel->cancelledCard()->shows(support::card("3C")));
    // The card that was taken back stands where it was touched, so whoever carries on with it can
    // start from there.
    EXPECT_EQ(panel->cancelledCard()->localToGlobal({}), second);

    drop("KS");
    tap("Okay");
    settle();
    // CONFIRM_SWAP_CARDS is heard under the text SELECT_CARDS.
    EXPECT_THAT(heard, ElementsAre("RETURN_CARD_BY_VO: 3C", "SELECT_CARDS: 2H 4S 5D KS"));
    EXPECT_EQ(facesIn(*panel), "2H 4S 5D KS");
}

TEST_F(SwapCards, CancelAndAnEmptyOkayCloseItAndNothingIsCarriedOver) {
    drop("2H");
    tap("Cancel");
    settle();
    EXPECT_FALSE(panel->isAdded());

    // The same panel is shown again. Had it kept 2H from the first showing, Okay would confirm a
    // swap; being empty, it sends a cancel.
    stage.addChild(panel);
    settle();
    tap("Okay");
    settle();
    EXPECT_FALSE(panel->isAdded());
    EXPECT_THAT(heard, ElementsAre("CANCEL_SWAP_CARDS: ", "CANCEL_SWAP_CARDS: "));
}

struct Joker : CardPanel {
    Joker() { listenTo(*panel, {JokerPanel::SELECT_JOKER, JokerPanel::CANCEL_JOKER}); }

    std::shared_ptr<Card> open(std::string_view joker) {
        auto card = std::make_shared<Card>(cardFactory(), support::card(joker), CardSize::Small);
        // The card is set before the panel is added, so that the showing can start from that
        // card's face.
        panel->setCurrentCard(card);
        stage.addChild(panel);
        settle();
        return card;
    }

    void slideTo(double x) {
        const Point knob = centreOf(*find("scrobber"));
        drag(knob, {x, knob.y});
        settle();
    }

    std::shared_ptr<JokerPanel> panel =
        std::make_shared<JokerPanel>(scale(), stageWidth(), stageHeight(), cardFactory(), uiFactory(), false);
};

TEST_F(Joker, TheSliderReachesEveryValueAndATapOnTheKnobKeepsIt) {
    open("*");
    const platform::Rectangle start = find("scrobber")->boundsIn(stage);
    // The slider's travel is divided into 13 steps, one for each value from ace to king.
    const double step = (340 - start.width / 2) / 13;

    for (int pips = CardVO::KING; pips >= CardVO::ACE; --pips) {
        // The finger stops in the middle of a value's step and the knob settles at its beginning.
        // For a seven that is 6.5 steps from the start, and the knob rests at 6.
        slideTo(start.x + (pips - 0.5) * step);
        tap("scrobber");
        settle();
        EXPECT_EQ(findAll<Card>(*panel).front()->pips_toInt(), pips);
        EXPECT_NEAR(find("scrobber")->x(), start.x + (pips - 1) * step, 0.01);
    }
    slideTo(639);
    EXPECT_TRUE(shows("King"));
    slideTo(1);
    EXPECT_TRUE(shows("Ace"));
}

TEST_F(Joker, OkayNamesTheLaidJokerAndSendsAPlainCard) {
    const auto joker = open("*");
    slideTo(639);
    tap("heartCard");
    EXPECT_EQ(find("heartCard")->alpha(), 1);
    EXPECT_EQ(find("clubCard")->alpha(), 0.5);

    tap("Okay");
    settle();
    // The event carries a plain KH, while the card that was passed in becomes the joker *KH and
    // stays small.
    EXPECT_THAT(heard, ElementsAre("selectJoker: KH"));
    EXPECT_TRUE(joker->shows(support::card("*KH")));
    EXPECT_FALSE(joker->isLarge());
    // Okay hides the panel but leaves it on the stage.
    EXPECT_TRUE(panel->isAdded());
    EXPECT_FALSE(panel->visible());
}

TEST_F(Joker, TheCardHangsFromTheValuesCornerWithTheSliderBesideIt) {
    open("*");
    const platform::Rectangle value = find("Ace")->boundsIn(stage);
    const platform::Rectangle card = findAll<Card>(*panel).front()->boundsIn(stage);
    EXPECT_NEAR(card.x, value.x, 0.01);
    EXPECT_NEAR(card.y, value.bottom(), 0.01);
    EXPECT_NEAR(find("clubCard")->boundsIn(stage).x, value.x + 1.5 * card.width, 0.01);
}

TEST_F(Joker, EachShowingStartsFromItsOwnCard) {
    const auto named = open("*QS");
    EXPECT_TRUE(shows("Queen"));
    EXPECT_EQ(facesIn(*panel), "QS");
    tap("diamondCard");
    tap("Cancel");
    EXPECT_THAT(heard, ElementsAre("cancelJoker: "));
    // The tap on diamonds changed the panel's choice only, so after a cancel the laid joker is
    // still the queen of spades.
    EXPECT_TRUE(named->shows(support::card("*QS")));

    // A joker without a face opens at the ace of clubs, not at the queen left from the showing
    // before.
    open("*");
    EXPECT_TRUE(shows("Ace"));
    EXPECT_EQ(facesIn(*panel), "AC");
}

}  // namespace
}  // namespace tessaro
