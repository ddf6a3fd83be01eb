/*
 * Checks the two panels that report results: the hands of a finished turn, and the reason, totals
 * and winner of a finished game. The tests fill a panel through its setters, put it on the stage,
 * let it settle and then read the visible texts and count the cards drawn. The turn's panel is one
 * object shown again and again within a test, while each game result gets a new panel.
 */
#include "app/views/game/Card.h"
#include "app/views/game/EndOfGamePanel.h"
#include "app/views/game/EndOfTurnPanel.h"
#include "support/app/ViewFixture.h"
#include "support/tessaro/CardText.h"

#include <gmock/gmock.h>

#include <climits>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using support::cards;
using testing::ElementsAre;

// The hands are handed over before the panel is added, so they are in place when it is shown.
struct EndOfTurn : testing::Test, support::ViewFixture {
    void showHands(std::vector<HandVO> hands) {
        panel->setHandsData(std::move(hands));
        stage.addChild(panel);
        settle();
    }

    // One panel serves the whole test, so calling showHands() twice exercises its reuse.
    std::shared_ptr<EndOfTurnPanel> panel =
        std::make_shared<EndOfTurnPanel>(scale(), stageWidth(), stageHeight(), uiFactory(), cardFactory(), false);
};

// The label gives the hand, a multiplier if it is above 1, and the points, which may be negative.
// The entry "--" formed no hand and gets no label, but its cards are still drawn, with the eighth
// left out: 5 + 2 + 7 cards.
TEST_F(EndOfTurn, LabelsEachHandAndDrawsAtMostSevenOfItsCards) {
    showHands({{"FH", 24, 2, cards("3H 3C 9H 9S 9D")},
               {"PA", -16, 1, cards("7H *7C")},
               {"--", 0, 0, cards("2H 3H 4H 5H 6H 7H 8H 9H")}});
    EXPECT_THAT(visibleTexts(), ElementsAre("(FH x2) = 24 pts", "(PA) = -16 pts", "Okay"));
    EXPECT_EQ(findAll<Card>().size(), 5 + 2 + 7);
}

// Uses wide letters and six hands to stretch the panel. It must grow evenly around the stage's
// centre without leaving the stage, and each text must fit both its own field and the panel.
TEST_F(EndOfTurn, GrowsAroundLongTextsAndManyHandsAndStaysCentred) {
    panel->setTopText(std::string(30, 'W') + " played the following cards");
    panel->setBottomText(std::string(30, 'W') + " scored 1234 points");
    showHands(std::vector(6, HandVO{"RF", 1000, 12, cards("10H JH QH KH AH")}));

    EXPECT_EQ(panel->activeArea().centre(), stage.area().centre());
    EXPECT_TRUE(stage.area().contains(panel->activeArea()));
    for (const auto& field : findAll<platform::TextField>()) {
        EXPECT_TRUE(panel->activeArea().contains(field->boundsIn(stage))) << field->text();
        EXPECT_LE(field->textBounds().height, field->height()) << field->text();
    }
    // The lowest row of cards must end above the bottom text.
    EXPECT_LT(findAll<Card>().back()->boundsIn(stage).bottom(), find(panel->bottomText())->y());
}

TEST_F(EndOfTurn, EachShowingReplacesTheRowsEvenDuringTheFadeOut) {
    int okays = 0;
    panel->addEventListener(EndOfTurnPanel::OKAY, &stage, [&] { ++okays; });
    // These three cards must be gone once the next hands are shown, which leaves 2 and not 5.
    showHands({{"3x", 10, 1, cards("7H 7C 7S")}});
    showHands({{"PA", 4, 1, cards("7H 7C")}});
    EXPECT_EQ(findAll<Card>().size(), 2);

    // The point is worked out once, so the second tap lands on the same spot while the panel is
    // already fading. It must not report a second Okay.
    const platform::Point okay = centreOf(*find("Okay"));
    tap(okay);
    tap(okay);
    EXPECT_EQ(okays, 1);
    // Shown again before the fade has finished. The old fade must neither keep the old rows nor
    // hide the four new cards.
    showHands({{"TP", 9, 1, cards("7H 7C 2S 2D")}});
    EXPECT_EQ(findAll<Card>().size(), 4);

    tap("Okay");
    settle();
    // After Okay the panel only becomes invisible and stays on the stage, unlike a panel that
    // removes itself.
    EXPECT_TRUE(panel->isAdded());
    EXPECT_THAT(visibleTexts(), testing::IsEmpty());
}

struct EndOfGame : testing::Test, support::ViewFixture {
    // One player's points before deductions, the cards still in the rack, and whether that player
    // gave up.
    struct Side {
        int score = 0;
        std::string_view rack;
        bool hasResigned = false;
    };

    // The racks are built after all setters have run and before the panel is shown, since they
    // depend on the values set.
    std::shared_ptr<EndOfGamePanel> showResult(Side ada, Side bob, bool isPassAndPlay = false) {
        auto panel = std::make_shared<EndOfGamePanel>(scale(), stageWidth(), stageHeight(), uiFactory(), cardFactory(),
                                                      false, isFacebookUser);
        panel->setPlayerName("Ada");
        panel->setPlayerScore(ada.score);
        panel->setPlayerRack(cards(ada.rack));
        panel->setPlayerResigned(ada.hasResigned);
        panel->setOpponentName("Bob");
        panel->setOpponentScore(bob.score);
        panel->setOpponentRack(cards(bob.rack));
        panel->setOpponentResigned(bob.hasResigned);
        panel->setIsPassAndPlay(isPassAndPlay);
        panel->buildRacks();
        stage.addChild(panel);
        settle();
        return panel;
    }

    bool isFacebookUser = false;
};

// Cards left in a rack are deducted before the totals are compared: 130 less 30 for a joker and a
// king is 100, so 110 wins, and 50 - 10 equals 42 - 2, a draw. An empty rack means the last card
// was played; cards on both sides mean both passed. In pass-and-play, Ada is named and not called
// "You". INT_MIN with a joker left checks that the deduction does not wrap round into a huge
// winning score.
TEST_F(EndOfGame, GivesTheReasonAndTheWinner) {
    const struct {
        Side ada, bob;
        bool isPassAndPlay;
        std::string reason, result;
    } cases[] = {
        {{130, "* KH"}, {110, ""}, false, "Bob has played their last card", "Bob wins with 110pts"},
        {{50, ""}, {60, "AS"}, false, "You have played your last card", "You win with 50pts"},
        {{50, ""}, {60, "2S"}, true, "Ada has played their last card", "Bob wins with 58pts"},
        {{50, "10H"}, {42, "2S"}, false, "Both players have passed twice", "Both players score 40pts\nIt is a draw!"},
        {{-20, "2H"}, {-20, "3H"}, false, "Both players have passed twice", "You win with -22pts"},
        {{10, "5H"}, {99, "2H", true}, false, "Bob has resigned!", "You win with 5pts"},
        // A resignation decides the game, and the winner's total keeps the winner's own deduction.
        {{10, "KH KS KD QH QS QD"}, {4, "2H", true}, false, "Bob has resigned!", "You win with -50pts"},
        {{99, "2H", true}, {10, "5H"}, false, "You have resigned!", "Bob wins with 5pts"},
        {{5, "2H", true}, {10, "5H"}, true, "Ada has resigned!", "Bob wins with 5pts"},
        {{INT_MIN, "*"}, {0, ""}, false, "Bob has played their last card", "Bob wins with 0pts"},
    };
    for (const auto& [ada, bob, isPassAndPlay, reason, result] : cases) {
        const auto panel = showResult(ada, bob, isPassAndPlay);
        EXPECT_EQ(panel->reasonText(), "The Game is Over\n" + reason);
        EXPECT_EQ(panel->resultText(), result);
        // Holds for a draw too, where neither side counts as the winner.
        EXPECT_EQ(panel->playerHasWon(), result.starts_with("You win")) << result;
        // Takes the panel away before the next case is shown.
        panel->dispose();
    }
}

TEST_F(EndOfGame, ShowsEachSidesSumOrThatItResigned) {
    const auto played = showResult({130, "* KH"}, {110, ""});
    EXPECT_THAT(visibleTexts(), ElementsAre(played->reasonText(), "Ada", "Points", "= 130pts", "-30pts",
                                            "TOTAL =", "100pts", "Bob", "Points", "= 110pts", "No Deductions", "0pts",
                                            "TOTAL =", "110pts", played->resultText(), "Menu", "Close"));
    EXPECT_EQ(played->playerScore(), 100);
    EXPECT_EQ(findAll<Card>().size(), 2);
    played->dispose();

    // Ada's rack is empty, so finding no card at all means that the cards of the player who
    // resigned are not drawn. His 110 points are hidden as well, yet opponentScore() still returns
    // them without a deduction.
    const auto resigned = showResult({130, ""}, {110, "* KH", true});
    EXPECT_TRUE(shows("RESIGNED"));
    EXPECT_FALSE(showsPart("110"));
    EXPECT_EQ(resigned->opponentScore(), 110);
    EXPECT_EQ(find<Card>(), nullptr);
}

TEST_F(EndOfGame, OnlyShareLeavesThePanelUp) {
    // Set before showResult(), because the panel takes it in its constructor and offers Share
    // accordingly.
    isFacebookUser = true;
    for (const auto& [button, event] : {std::pair{"Menu", "menu"}, {"Close", ""}, {"Share", "share"}}) {
        const auto panel = showResult({}, {});
        std::string heard;
        // Close has no event of its own, so nothing may be heard for it. The types are joined into
        // one text, so a doubled or wrong event would show up too.
        for (const auto type : {EndOfGamePanel::MENU, EndOfGamePanel::SHARE}) {
            panel->addEventListener(type, &stage, [&heard, type] { heard += type.text(); });
        }
        tap(button);
        settle();
        EXPECT_EQ(heard, event);
        EXPECT_EQ(panel->isAdded(), heard == "share") << button;
    }
}

}  // namespace
}  // namespace tessaro
