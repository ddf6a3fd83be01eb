/*
 * Drives the footer of the game page on a simulated screen and checks where its buttons lie, which
 * of them are lit and which events they send. Screen puts the footer on the stage together with
 * the rack it is built from, and the tests tap buttons, let time pass and read places back in
 * stage coordinates. Folding is a slide that takes time, so a test settles before it relies on the
 * resting layout, or advances by a fixed span to catch the slide half way. The ACTIONS list feeds
 * both the tap check and the lighting check.
 */
#include "app/views/game/GamePageFooterSection.h"

#include "app/views/game/GamePageRackSection.h"
#include "app/views/generic/TwoStateButton.h"
#include "support/app/ViewFixture.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using Footer = GamePageFooterSection;

constexpr Footer::Action ACTIONS[] = {
    Footer::BUTTON_HANDS_GUIDE, Footer::BUTTON_RECALL_CARDS, Footer::BUTTON_PLAY, Footer::BUTTON_SWAP_CARDS,
    Footer::BUTTON_HELP,        Footer::BUTTON_RESIGN,       Footer::BUTTON_PASS,
};

struct Screen : support::ViewFixture {
    explicit Screen(platform::PixelSize size = DESIGN_SIZE, std::string_view device = {})
        : ViewFixture(size, device),
          rack(std::make_shared<GamePageRackSection>(scale(), cardFactory(), uiFactory())),
          footer(show<Footer>(scale(), stageWidth(), stageHeight(), uiFactory(), rack, device == "iPhone5")) {}

    // The button must be on the stage, since the result of find is dereferenced at once.
    [[nodiscard]] platform::Rectangle placeOf(Footer::Action action) const {
        return find(action.text())->boundsIn(stage);
    }

    [[nodiscard]] std::vector<std::string> litButtons() const {
        std::vector<std::string> names;
        for (const auto& button : findAll<TwoStateButton>()) {
            if (button->selected()) {
                names.push_back(button->name());
            }
        }
        return names;
    }

    /// Every button lies on the screen, clear of the rack's tray, and a tap on it sends its action alone.
    void expectEveryButtonToWork() {
        std::vector<std::string_view> heard;
        platform::Owner listener;
        for (const auto action : ACTIONS) {
            footer->addEventListener(action, &listener, [&heard, action] { heard.push_back(action.text()); });
        }
        for (const auto action : ACTIONS) {
            EXPECT_TRUE(stage.area().contains(placeOf(action))) << action.text();
            EXPECT_FALSE(placeOf(action).intersects(rack->boundsIn(stage))) << action.text();
            tap(action.text());
            // Emptying the list after each tap means that a second event, or one from a
            // neighbouring button, fails the comparison.
            EXPECT_THAT(std::exchange(heard, {}), testing::ElementsAre(action.text()));
        }
    }

    // Members are built in the order of declaration and the footer takes the rack, so rack has to
    // stay above footer.
    std::shared_ptr<GamePageRackSection> rack;
    std::shared_ptr<Footer> footer;
};

TEST(GameFooter, FoldedShowsOneRowAndTheArrowBringsTheOther) {
    Screen screen({480, 800});
    EXPECT_EQ(screen.footer->y(), 800 - screen.footer->visualHeight());
    EXPECT_LE(screen.placeOf(Footer::BUTTON_PLAY).bottom(), 800);
    // Folded, the second row begins at or below 800, the bottom edge of the screen.
    EXPECT_GE(screen.placeOf(Footer::BUTTON_PASS).y, 800);

    screen.tap(Footer::EXPAND_BUTTON);
    EXPECT_TRUE(screen.footer->isExpanded());
    screen.settle();
    screen.expectEveryButtonToWork();

    screen.tap(Footer::EXPAND_BUTTON);
    EXPECT_FALSE(screen.footer->isExpanded());
}

TEST(GameFooter, ASecondToggleTurnsTheSlideRoundAndHidesTheRowAtItsEnd) {
    Screen screen;
    const double folded = screen.footer->y();
    screen.footer->toggleExpansion();
    screen.advance(300ms);
    screen.footer->toggleExpansion();
    screen.advance(300ms);
    // A smaller y is higher up: 300 ms into the way back the footer has not reached its folded
    // place, so the second row must still be there.
    EXPECT_LT(screen.footer->y(), folded);
    EXPECT_NE(screen.find("passButton"), nullptr);

    screen.settle();
    EXPECT_EQ(screen.footer->y(), folded);
    EXPECT_EQ(screen.find("passButton"), nullptr);

    // While it folds away, the second row still answers.
    screen.footer->toggleExpansion();
    screen.settle();
    screen.footer->toggleExpansion();
    screen.advance(100ms);
    int passes = 0;
    screen.footer->addEventListener(Footer::BUTTON_PASS, &screen.stage, [&passes] { ++passes; });
    screen.tap(Footer::BUTTON_PASS.text());
    EXPECT_EQ(passes, 1);
}

TEST(GameFooter, OnATallScreenIsOpenForGoodAndCentred) {
    Screen screen({640, 1136}, "iPhone5");
    // The toggle has no effect here: the footer is open afterwards and offers no arrow.
    screen.footer->toggleExpansion();
    screen.settle();

    EXPECT_TRUE(screen.footer->isExpanded());
    EXPECT_EQ(screen.find(Footer::EXPAND_BUTTON), nullptr);
    // Centred means that the left margin of the first button equals the right margin of the swap
    // button, to within one unit.
    EXPECT_NEAR(screen.placeOf(Footer::BUTTON_HANDS_GUIDE).x, 640 - screen.placeOf(Footer::BUTTON_SWAP_CARDS).right(),
                1);
    screen.expectEveryButtonToWork();
}

TEST(GameFooter, ThePageLightsOnlyRecallPlaySwapAndPass) {
    Screen screen;
    const auto atStart = screen.litButtons();
    EXPECT_THAT(atStart, testing::UnorderedElementsAre("handsGuideButton", "helpButton", "resignButton"));

    for (const bool lit : {true, false}) {
        for (const auto action : ACTIONS) {
            screen.footer->setButtonSelectedState(action, lit);
        }
        // Lighting gives seven lit buttons, and unlighting falls back to three, so the guide, help
        // and resign buttons ignore a call to put them out.
        EXPECT_EQ(screen.litButtons().size(), lit ? std::size(ACTIONS) : atStart.size());
    }
    EXPECT_EQ(screen.litButtons(), atStart);
}

}  // namespace
}  // namespace tessaro
