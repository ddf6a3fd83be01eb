/*
 * Covers the display tree: measuring and hit testing, the notices sent as objects join and leave
 * the stage, and what disposal ends. Watched sprites write "+name" on arrival and "-name" on
 * departure into one shared list, so the order across several objects can be checked. The lifetime
 * test builds its own fixtures, because there the stage has to die before the object.
 */
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "support/platform/StageFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct DisplayTree : testing::Test, support::StageFixture {
    std::shared_ptr<Sprite> watched(const std::string& name) {
        auto sprite = std::make_shared<Sprite>();
        sprite->addEventListener(Sprite::ADDED_TO_STAGE, &listener, [=, this] { notices.push_back('+' + name); });
        sprite->addEventListener(Sprite::REMOVED_FROM_STAGE, &listener, [=, this] { notices.push_back('-' + name); });
        return sprite;
    }

    // Empties the list as it returns it, so each check sees only what came since the last one.
    std::vector<std::string> takeNotices() { return std::exchange(notices, {}); }

    Owner listener;
    std::vector<std::string> notices;
};

TEST_F(DisplayTree, MeasuresThroughPivotScaleAndRotation) {
    const auto holder = show<Sprite>();
    holder->setPosition(100, 200);
    holder->setScale(2);
    holder->addNew<Sprite>();
    const auto quad = holder->addNew<Quad>(40, 20);
    quad->setPivot({20, 10});
    quad->setPosition(50, 50);

    // The pivot puts the quad's corner at (30, 40) in the holder. Doubled and moved by (100, 200)
    // that is (160, 280), and 40 x 20 becomes 80 x 40.
    EXPECT_EQ(holder->bounds(), (Rectangle{160, 280, 80, 40})) << "an empty sprite covers nothing";
    holder->setWidth(20);
    // The content is 40 wide unscaled, so a width of 20 means a scale of 0.5.
    EXPECT_EQ(holder->scaleX(), 0.5);

    holder->setScale(2);
    quad->setRotation(std::numbers::pi / 2);
    EXPECT_NEAR(quad->width(), 20, 1e-9);
    // The point lies 20 to the right of the pivot, which the quarter turn makes 20 below it. That
    // is y 70 in the holder, and 70 * 2 + 200 = 340.
    EXPECT_NEAR(quad->localToGlobal({40, 10}).y, 340, 1e-9);
    EXPECT_NEAR(quad->globalToLocal({200, 340}).x, 40, 1e-9);
}

TEST_F(DisplayTree, HitsTheTopmostTouchableObjectWhateverItsAlpha) {
    const auto below = show<Quad>(100, 100);
    const auto holder = show<Sprite>();
    const auto above = holder->addNew<Quad>(100, 100);
    above->setAlpha(0);
    EXPECT_EQ(stage.hitTest({50, 50}), above.get());
    // The right edge is outside: a quad 100 wide is hit for x below 100.
    EXPECT_EQ(stage.hitTest({100, 50}), nullptr);

    const std::function<void(bool)> waysOut[] = {
        [&](bool isOut) { holder->setTouchable(!isOut); },
        [&](bool isOut) { holder->setVisible(!isOut); },
        [&](bool isOut) { above->setScaleX(isOut ? 0 : 1); },
        [&](bool isOut) { holder->setClipRect(isOut ? std::optional(Rectangle{0, 0, 10, 10}) : std::nullopt); },
    };
    for (const auto& setOut : waysOut) {
        setOut(true);
        EXPECT_EQ(stage.hitTest({50, 50}), below.get());
        // Each way is undone before the next, so every one is tested by itself.
        setOut(false);
    }
}

TEST_F(DisplayTree, TellsEachObjectOnceOfEveryArrivalAndDeparture) {
    const auto page = watched("page");
    const auto panel = watched("panel");
    page->addChild(panel);
    page->addEventListener(Sprite::ADDED_TO_STAGE, &listener, [&] { page->addChild(watched("late")); });
    EXPECT_THAT(takeNotices(), IsEmpty());

    stage.addChild(page);
    // The new child is added during the page's own notice and hears of its arrival at once, before
    // the panel, and not a second time.
    EXPECT_THAT(takeNotices(), ElementsAre("+page", "+late", "+panel"));

    page->addChild(panel);
    // Adding a child again to the same parent counts as leaving and coming back.
    EXPECT_THAT(takeNotices(), ElementsAre("-panel", "+panel"));
    page->setChildIndex(*panel, 0);
    EXPECT_EQ(page->children().front(), panel);

    page->removeFromParent();
    // Moving the panel to the front sent no notice, but it now hears of the departure before the
    // later child.
    EXPECT_THAT(takeNotices(), ElementsAre("-page", "-panel", "-late"));
    EXPECT_EQ(panel->stage(), nullptr);
}

TEST_F(DisplayTree, ChildrenOfAViewThatLeavesAsItArrivesHearNothing) {
    auto page = watched("page");
    page->addChild(watched("panel"));
    // The listener holds a plain pointer, because a shared one stored inside the page would keep
    // the page alive for good.
    page->addEventListener(Sprite::ADDED_TO_STAGE, &listener, [view = page.get()] { view->dispose(); });
    const std::weak_ptr<Sprite> weak = page;

    // Handing over the only strong reference lets the page die once the stage drops it.
    stage.addChild(std::move(page));

    // The page has gone before its children's turn, so the panel hears neither notice.
    EXPECT_THAT(notices, ElementsAre("+page", "-page"));
    EXPECT_TRUE(weak.expired());
}

TEST_F(DisplayTree, DisposingEndsAllThatAViewAndItsChildrenHadGoing) {
    const auto page = show<Sprite>();
    const auto child = watched("child");
    page->addChild(child);
    child->after(10ms, [] { FAIL(); });
    child->tween(10ms, {.x = 5, .onComplete = [] { FAIL(); }});
    // The child owns this listener, so disposing of its parent must end it along with the timer
    // and the tween.
    stage.addEventListener(Stage::BACK_KEY, child.get(), [] { FAIL(); });

    page->dispose();
    // A second call has no effect, as the single "-child" below shows.
    page->dispose();

    pressKey(support::Key::Escape);
    EXPECT_TRUE(scheduler.isIdle());
    EXPECT_THAT(notices, ElementsAre("+child", "-child"));
    EXPECT_EQ(stage.numChildren() + page->numChildren(), 0U);
}

TEST(DisplayLifetimes, AnObjectOutlivesItsParentAndItsStage) {
    const auto shared = std::make_shared<Sprite>();
    int arrivals = 0;
    shared->addEventListener(Sprite::ADDED_TO_STAGE, shared.get(), [&] { ++arrivals; });
    shared->addEventListener(Sprite::REMOVED_FROM_STAGE, shared.get(), [] { FAIL() << "destructors send nothing"; });

    for (int run = 0; run < 2; ++run) {
        support::StageFixture fixture;
        // Nothing keeps the new parent but its stage, so both go at the end of each pass while the
        // shared sprite lives on.
        fixture.show<Sprite>()->addChild(shared);
    }
    // Changing the sprite must still work when its former parent and stage no longer exist.
    shared->setX(1);

    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(shared->parent(), nullptr);
}

TEST_F(DisplayTree, OnlyMinimisingAndRestoringDeactivateAndActivate) {
    for (const auto type : {Stage::ACTIVATE, Stage::DEACTIVATE, Stage::BACK_KEY}) {
        stage.addEventListener(type, &listener, [this](const Event& event) { notices.emplace_back(event.type()); });
    }
    // The app is already active, so this first restore announces nothing.
    restore();
    minimise();
    restore();
    // Enter adds no notice; only Escape is reported as the back key.
    pressKey(support::Key::Enter);
    pressKey(support::Key::Escape);

    EXPECT_THAT(notices, ElementsAre("deactivate", "activate", "backKey"));
}

}  // namespace
}  // namespace platform
