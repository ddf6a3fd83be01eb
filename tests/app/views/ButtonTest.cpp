/*
 * Drives the buttons through touches and a clock moved by hand, and checks their clicks, sounds
 * and looks. showButton() puts a button at PLACE and records the text of every click in clicks, so
 * a test presses and releases there and reads the list. A click follows its release after a delay,
 * which is why tests advance or settle the time before they look. Skins and icons are recognised
 * by comparing their textures with those of the factory.
 */
#include "app/views/MainMenuHeader.h"
#include "app/views/generic/AnimatingTwoStateButton.h"
#include "app/views/generic/GameButton.h"
#include "platform/display/NineSliceImage.h"
#include "support/app/ViewFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using platform::Point;

/// At scale 2, so that a design length that was not scaled shows.
class Buttons : public testing::Test, public support::ViewFixture, public platform::Owner {
protected:
    static constexpr Point PLACE{640, 400};

    Buttons() : ViewFixture({1280, 1920}) {}

    template <class T, class... Arguments>
    std::shared_ptr<T> showButton(Arguments&&... arguments) {
        // The factory and the scale go to every button first; the caller passes just what is
        // particular to its type.
        auto button = show<T>(uiFactory(), scale(), std::forward<Arguments>(arguments)...);
        button->setPosition(PLACE);
        button->onClick(this, [this](const ButtonEvent& event) { clicks.push_back(event.buttonClicked.text()); });
        return button;
    }

    static platform::Texture skinOf(const Button& button) {
        // The cast is to a reference, so a skin of another kind throws std::bad_cast instead of
        // giving a wrong texture.
        return dynamic_cast<const platform::NineSliceImage&>(button.skin()).textures().texture;
    }

    std::vector<std::string> clicks;
    // Made once the fixture base has set up its factory. The tests compare these very objects with
    // what is on the stage, so a copy would not match.
    const std::shared_ptr<platform::Image> on = uiFactory().getImage(UITextureFactory::CHAT_BUTTON_ON);
    const std::shared_ptr<platform::Image> off = uiFactory().getImage(UITextureFactory::CHAT_BUTTON_OFF);
};

TEST_F(Buttons, SoundsAtTheReleaseAndClicksAMomentLater) {
    const auto button = showButton<Button>("Play");
    press(PLACE);
    EXPECT_EQ(button->skin().alpha(), 0.5);

    release();
    EXPECT_EQ(button->skin().alpha(), 1);
    EXPECT_THAT(sounds.played, testing::ElementsAre("SFX_ButtonClick"));
    // The sound is there at the release, but the click takes 50 ms: nothing at 49, one more
    // millisecond and it arrives.
    advance(49ms);
    EXPECT_TRUE(clicks.empty());
    advance(1ms);
    EXPECT_THAT(clicks, testing::ElementsAre("Play"));
}

TEST_F(Buttons, DraggingAwayCancelsThePressForGood) {
    const auto button = showButton<Button>("Play");
    // Taken as the sum of both distances, the first way is 24 and the others are 25, in different
    // directions. The first still clicks and the rest do not.
    const struct {
        Point way;
        std::size_t clicks;
    } cases[] = {{{12, 12}, 1}, {{13, 12}, 0}, {{-13, 12}, 0}, {{0, -25}, 0}};
    for (const auto& [way, expected] : cases) {
        clicks.clear();
        press(PLACE);
        moveTo(PLACE + way);
        // Coming back before the release must not revive a press that was cancelled on the way.
        moveTo(PLACE);
        release();
        settle();
        EXPECT_EQ(clicks.size(), expected) << way.x << ", " << way.y;
        EXPECT_TRUE(button->enabled());
    }
    // The list of sounds is not cleared between the cases, so a single sound shows that the
    // cancelled presses were silent.
    EXPECT_EQ(sounds.played.size(), 1U);
}

TEST_F(Buttons, TouchTakenOverByAContainerIsNoClick) {
    const auto button = showButton<Button>("Play");
    const auto list = show<platform::Sprite>();
    list->addChild(button);
    press(PLACE);
    // The release still follows, but the touch now belongs to the list. The button must become
    // enabled again without counting it as a click.
    stage.takeOverTouch(*list);
    release();
    settle();
    EXPECT_TRUE(button->enabled());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Buttons, DisposalCancelsThePendingClick) {
    const auto button = showButton<Button>("Play");
    press(PLACE);
    release();
    // At this point the click is still waiting out its delay. Neither the earlier listener nor one
    // added after the disposal may hear of it.
    button->dispose();
    button->onClick(this, [] { FAIL() << "A disposed button clicked"; });
    settle();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Buttons, ResizingKeepsTheTopLeftCorner) {
    const auto button = showButton<GameButton>("rankedMode", true);
    button->setSize(400, 80);
    // The size is in design units, so 400 x 80 becomes 800 x 160. The corner stays at -460, -95,
    // where centring the new size would have moved it to -400, -80.
    EXPECT_EQ(button->skin().bounds(), (platform::Rectangle{-460, -95, 800, 160}));
    EXPECT_EQ(button->label().bounds(), button->skin().bounds());
    EXPECT_EQ(button->width(), 800);
    // The icon keeps a distance of 40 from the left edge at -460.
    EXPECT_EQ(button->gameIcon().x(), -420);
    EXPECT_TRUE(button->skin().bounds().contains(button->isMyTurnIcon().bounds()));
}

TEST_F(Buttons, ChangingColourSwapsTheSkinInPlace) {
    const auto button = showButton<ColouredButton>("Play");
    const auto place = button->skin().bounds();
    button->changeColour("");
    EXPECT_EQ(skinOf(*button), uiFactory().getTexture(UITextureFactory::GREY_BUTTON_BACKGROUND));
    EXPECT_EQ(button->skin().bounds(), place);
    // The new skin must take the old one's place as first child, or it would be drawn over the
    // label. Two children show that the old skin is gone.
    EXPECT_EQ(button->children().front().get(), &button->skin());
    EXPECT_EQ(button->numChildren(), 2U);
}

TEST_F(Buttons, GameButtonDressesForItsMode) {
    // Each button is told that it is the player's turn, but pass and play does not show it. An
    // unknown mode falls back to the grey skin and borrows the pass and play icon, yet does show
    // the turn.
    const struct {
        const char *mode, *skin, *icon;
        bool showsTurn;
    } cases[] = {
        {"friendlyGame", "friendlyGameButtonBackground", "friendlyGameIcon", true},
        {"rankedMode", "rankedGameButtonBackground", "rankedGameIcon", true},
        {"adrenalineMode", "adrenalineGameButtonBackground", "adrenalineGameIcon", true},
        {"passAndPlayMode", "passAndPlayGameButtonBackground", "passnplayGameIcon", false},
        {"other", "greyButtonBackground", "passnplayGameIcon", true},
    };
    for (const auto& [mode, skin, icon, showsTurn] : cases) {
        const auto button = showButton<GameButton>(mode, true);
        EXPECT_EQ(skinOf(*button), uiFactory().getTexture(skin)) << mode;
        EXPECT_EQ(button->gameIcon().texture(), uiFactory().getTexture(icon)) << mode;
        EXPECT_EQ(button->isMyTurn(), showsTurn) << mode;
    }
}

TEST_F(Buttons, TwoStateButtonShowsOnePictureAndLeavesTogglingToItsOwner) {
    const auto button = showButton<TwoStateButton>(on, off, std::make_shared<platform::Sprite>());
    button->setText("Ignored");
    tap(PLACE);
    EXPECT_THAT(clicks, testing::ElementsAre(""));
    // The tap clicked but did not change the picture. That takes a call to setSelected() by the
    // owner.
    EXPECT_THAT(findAll<platform::Image>(), testing::ElementsAre(off));

    button->setSelected(true);
    EXPECT_THAT(findAll<platform::Image>(), testing::ElementsAre(on));
}

TEST_F(Buttons, AnimatingButtonPulsesOnlyWhileSelected) {
    const auto button = showButton<AnimatingTwoStateButton>(on, off);
    button->setSelected(true);
    // One sweep takes about a second: nearly opaque after 1010 ms, nearly clear 1000 ms later. The
    // tolerance of 0.05 absorbs the odd 10 ms.
    advance(1010ms);
    EXPECT_GT(on->alpha(), 0.95);
    advance(1000ms);
    EXPECT_LT(on->alpha(), 0.05);
    advance(500ms);
    // While selected, the off picture stays beneath the pulsing one.
    EXPECT_THAT(findAll<platform::Image>(), testing::ElementsAre(off, on));

    button->setSelected(false);
    EXPECT_THAT(findAll<platform::Image>(), testing::ElementsAre(off));

    // Without the loop the picture fades in once and stays opaque. An idle scheduler shows that no
    // animation keeps running.
    button->setLoopAnimation(false);
    button->setSelected(true);
    advance(2500ms);
    EXPECT_EQ(on->alpha(), 1);
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(Buttons, HeaderBarPlacesItsButtons) {
    const auto header = show<MainMenuHeader>(stageWidth(), scale(), uiFactory());
    const double barHeight = uiFactory().getMenuBackground()->height();
    EXPECT_EQ(header->height(), barHeight);
    // The buttons mirror each other: 192 from the left edge, and 1280 - 192 = 1088.
    EXPECT_EQ(header->backButton().position(), (Point{192, barHeight / 2}));
    EXPECT_EQ(header->settingsButton().position(), (Point{1088, barHeight / 2}));

    header->settingsButton().onClick(this, [this] { clicks.emplace_back("settings"); });
    tap(header->settingsButton());
    EXPECT_THAT(clicks, testing::ElementsAre("settings"));
}

}  // namespace
}  // namespace tessaro
