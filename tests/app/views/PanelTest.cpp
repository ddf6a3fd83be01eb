/*
 * Exercises the panels on a stage: fades, blocking of touches, button layout, text fitting and
 * typed input. The fixture first lays a quad over the whole stage as the page below, and
 * reachesThePage() taps a point and tells whether the touch got through to it. showPanel() adds a
 * panel, which starts its fade in, so tests settle before they tap. Dismissal runs on the same
 * clock, and a dismissed panel can be added again.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "app/views/panels/BasicInputPanel.h"
#include "app/views/panels/ConfirmPanel.h"
#include "platform/display/Quad.h"
#include "support/app/ViewFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using platform::Point;

class Panels : public testing::Test, public support::ViewFixture, public platform::Owner {
protected:
    Panels() {
        // Added before any panel, so it lies beneath them and receives just the touches they let
        // through.
        show<platform::Quad>(stageWidth(), stageHeight())->addEventListener(platform::TouchEvent::TOUCH, this, [this] {
            _pageWasTouched = true;
        });
    }

    template <class Panel>
    std::shared_ptr<Panel> showPanel(std::string_view text = "Hello", bool is3GS = false) {
        auto panel = std::make_shared<Panel>(scale(), stageWidth(), stageHeight(), uiFactory(), is3GS);
        panel->setText(text);
        stage.addChild(panel);
        return panel;
    }

    bool reachesThePage(Point point) {
        // Cleared first, so that an earlier touch on the page does not count for this tap.
        _pageWasTouched = false;
        tap(point);
        return _pageWasTouched;
    }

private:
    bool _pageWasTouched = false;
};

TEST_F(Panels, FadesInAndIsKeptOrRemovedAfterItsFadeOut) {
    const auto panel = showPanel<AutoTextPanel>();
    panel->addDismissButton("Okay");
    EXPECT_EQ(panel->alpha(), 0);
    settle();
    EXPECT_EQ(panel->alpha(), 1);

    // Without an argument the panel is hidden but stays on the stage. Touches are refused at once,
    // before the fade has ended.
    panel->dismiss();
    EXPECT_FALSE(panel->touchable());
    settle();
    EXPECT_FALSE(panel->visible());
    EXPECT_TRUE(panel->isAdded());

    // Adding a panel that is still a child must start the fade in again.
    stage.addChild(panel);
    settle();
    tap("Okay");
    // A dismiss button does remove the panel, between 400 and 500 ms after the tap. That span
    // covers the button's click delay as well as the fade.
    advance(400ms);
    EXPECT_TRUE(panel->isAdded());
    advance(100ms);
    EXPECT_FALSE(panel->isAdded());
}

TEST_F(Panels, ShowingAgainCancelsTheFadeOutAndItsRemoval) {
    const auto panel = showPanel<AutoTextPanel>();
    settle();
    panel->dismiss(true);
    // Part of the way through the fade out. If its end step were still pending, settling would
    // remove the panel that was just shown again.
    advance(300ms);
    stage.addChild(panel);
    settle();
    EXPECT_TRUE(shows("Hello"));
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_TRUE(panel->touchable());
}

TEST_F(Panels, DisposalCancelsTheFadeAndItsEndStep) {
    struct Watched : AutoTextPanel {
        using AutoTextPanel::AutoTextPanel;
        // Replaces the step at the end of a dismissal, so that reaching it at all fails the test.
        void onDismissEnded(bool /*remove*/) override { ADD_FAILURE() << "A disposed panel ended its dismissal"; }
    };
    const auto panel = showPanel<Watched>();
    panel->dismiss(true);
    panel->dispose();
    // Disposing twice must be harmless.
    panel->dispose();
    settle();
    EXPECT_FALSE(panel->isAdded());
}

TEST_F(Panels, SmallDevicesSkipTheFades) {
    const auto panel = showPanel<AutoTextPanel>("Hello", true);
    // Checked without moving the clock: with the flag set, showing and removing take effect within
    // the call.
    EXPECT_EQ(panel->alpha(), 1);
    panel->dismiss(true);
    EXPECT_FALSE(panel->isAdded());
}

TEST_F(Panels, OnlyTheDimMakesAPanelModal) {
    const auto panel = showPanel<AutoTextPanel>();
    // Without the dim even the box itself lets touches through to the page.
    EXPECT_TRUE(reachesThePage(panel->activeArea().centre()));

    // The dim must cover the whole stage however far the panel is moved. The points lie near the
    // top and bottom edges of a stage 960 high, where a dim that moved along with the panel would
    // leave a gap.
    for (const double y : {200, -200}) {
        panel->setY(y);
        panel->setDisableBackground(true);
        EXPECT_FALSE(reachesThePage({5, 1})) << y;
        EXPECT_FALSE(reachesThePage({5, 958})) << y;
    }

    panel->setDisableBackground(false);
    EXPECT_TRUE(reachesThePage({5, 1}));
}

TEST_F(Panels, SubclassCanLetTouchesThroughItsDimButNotItsBox) {
    struct SeeThrough : AutoTextPanel {
        using AutoTextPanel::AutoTextPanel;
        using AutoTextPanel::letTouchesThroughDim;
    };
    const auto panel = showPanel<SeeThrough>();
    panel->letTouchesThroughDim();
    panel->setDisableBackground(true);
    EXPECT_TRUE(reachesThePage({5, 5}));
    // With the dim switched on the box catches touches itself, even though the dim around it lets
    // them pass.
    EXPECT_FALSE(reachesThePage(panel->activeArea().centre()));
}

TEST_F(Panels, SpacesItsButtonsEvenlyAlongTheBottom) {
    const auto panel = showPanel<AutoTextPanel>();
    panel->setBordering(10);
    // The figures fit a row from 50 to 590. Widths 200 and 100 leave 240, three gaps of 80, so the
    // centres are 50 + 80 + 100 = 230 and 330 + 80 + 50 = 460. Two of 300 leave no room: the gaps
    // become 0 and the centres 200 and 500. A single button that is too wide is centred at 320.
    const struct {
        std::vector<double> widths, centres;
    } cases[] = {
        {{600}, {320}},
        {{200, 100}, {230, 460}},
        {{300, 300}, {200, 500}},
    };
    for (const auto& [widths, centres] : cases) {
        panel->setButtons({});
        for (const double width : widths) {
            panel->addButton("Button", width, 80);
        }
        std::vector<double> found;
        for (const auto& button : panel->buttons()) {
            found.push_back(button->x());
            // Half the button's height of 80 plus the border of 10.
            EXPECT_EQ(button->y(), panel->activeArea().bottom() - 50);
        }
        EXPECT_EQ(found, centres);
        settle();
        // Counts the buttons on the stage, so those of the previous case must have left it.
        EXPECT_EQ(findAll<Button>().size(), widths.size());
    }
}

TEST_F(Panels, MessageBoxFitsItsTextAndStaysCentred) {
    const auto panel = showPanel<AutoTextPanel>();
    const auto button = panel->addButton("Okay");
    settle();
    // One panel takes the texts in turn, so its box has to shrink as well as grow.
    for (const auto* message : {TessaroCopyConstants::LOST_CONNECTION_BUT_CAN_PLAY_LOCALLY, "Short", "1\n2\n3\n4\n5"}) {
        panel->setText(message);
        const auto field = std::dynamic_pointer_cast<platform::TextField>(find(message));
        // The text bounds are relative to the field, so they are moved by its position before
        // being compared with the field and the button.
        const auto text = field->textBounds().translated(field->position());
        EXPECT_TRUE(field->bounds().contains(text)) << message;
        // Allows less than about one spare line, so a field that is far too tall fails as well.
        EXPECT_LT(field->height() - text.height, field->fontSize() + 5) << message;
        EXPECT_LT(text.bottom(), button->bounds().y) << message;
        EXPECT_EQ(panel->activeArea().centre(), (Point{320, 480})) << message;
    }
}

TEST_F(Panels, ConfirmPanelAnswersAndLeaves) {
    const auto panel = showPanel<ConfirmPanel>("Sure?");
    std::string answers;
    for (const auto type : {ConfirmPanel::OKAY, ConfirmPanel::CANCEL}) {
        panel->addEventListener(type, this, [&answers](const platform::Event& event) { answers += event.type(); });
    }
    for (const auto* label : {"Okay", "Cancel"}) {
        // The same panel is shown again for the second answer, so answering must leave it
        // reusable.
        stage.addChild(panel);
        settle();
        tap(label);
        settle();
        EXPECT_FALSE(panel->isAdded());
    }
    EXPECT_EQ(answers, "OKAYCANCEL");
}

TEST_F(Panels, ConfirmPanelSurvivesAnOwnerThatDropsItOnTheAnswer) {
    auto panel = showPanel<ConfirmPanel>("Sure?");
    const std::weak_ptr watched = panel;
    // The listener gives up the test's pointer and disposes the panel while the panel is still
    // sending the event. The panel must outlast that call by itself, and the weak pointer shows
    // that nothing holds on to it afterwards.
    panel->addEventListener(ConfirmPanel::OKAY, this, [&panel] { std::exchange(panel, nullptr)->dispose(); });
    settle();
    tap("Okay");
    settle();
    EXPECT_TRUE(watched.expired());
}

TEST_F(Panels, InputTakesThirtyCharactersAndShowsThemWhenTheTypingEnds) {
    const auto panel = showPanel<BasicInputPanel>("Name?");
    settle();
    const auto field = find<MobileInputTextField>();
    panel->setInputText("é");

    // On the backing, beside the field itself.
    tap(Point{field->x() - 10, centreOf(*field).y});
    type(std::string(35, 'a'));
    // The limit counts characters, not bytes: "é" takes two bytes but one place, which leaves 29
    // of the 35 typed letters.
    EXPECT_EQ(panel->inputText(), "é" + std::string(29, 'a'));
    // The field itself is transparent during the typing. The tap elsewhere ends it and brings the
    // text back.
    EXPECT_EQ(field->alpha(), 0);

    tap(Point{5, 5});
    EXPECT_TRUE(shows(panel->inputText()));
    EXPECT_LE(field->textBounds().width, field->width());
}

TEST_F(Panels, HiddenInputNeverShowsThePassword) {
    const auto panel = showPanel<BasicInputPanel>("Password?");
    panel->setHideTyping(true);
    panel->addDismissButton("Submit");
    settle();
    const auto field = find<MobileInputTextField>();
    const auto lookWhileTyping = [&](std::string_view password) {
        // The text of the previous round is still in the panel and would be added to.
        panel->setInputText("");
        tap(*field);
        type(password);
        auto look = screenshot().encodePng();
        tap(Point{5, 5});
        return look;
    };
    // Narrow and wide letters in equal number must give the same picture. Any trace of the letters
    // themselves, even their width, would make the two differ.
    const auto narrowLetters = lookWhileTyping("iiii");
    EXPECT_TRUE(lookWhileTyping("WWWW") == narrowLetters);
    EXPECT_EQ(panel->inputText(), "WWWW");
    // Holds after the typing has ended too, when the field shows its content again.
    EXPECT_FALSE(showsPart("W"));
}

TEST_F(Panels, EnterClicksTheFirstButtonAndLeavingEndsTheTyping) {
    const auto panel = showPanel<BasicInputPanel>("Name?");
    int submissions = 0;
    // Added first, which makes it the button that Enter clicks.
    panel->addButton("Submit", 250, 75)->onClick(this, [&submissions] { ++submissions; });
    panel->addDismissButton("Cancel", 250, 75);
    settle();
    const auto field = find<MobileInputTextField>();
    tap(*field);
    pressKey(support::Key::Enter);
    settle();
    EXPECT_EQ(submissions, 1);

    tap(*field);
    ASSERT_TRUE(field->nativeTextfield().isEditing());
    // Leaving the stage must close the native text field, which would otherwise stay in editing,
    // and make the transparent field visible again.
    panel->removeFromParent();
    EXPECT_FALSE(field->nativeTextfield().isEditing());
    EXPECT_EQ(field->alpha(), 1);
}

}  // namespace
}  // namespace tessaro
