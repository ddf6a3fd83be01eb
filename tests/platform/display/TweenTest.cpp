#include "platform/display/Quad.h"
#include "support/platform/StageFixture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

struct Tweens : testing::Test, support::StageFixture {
    std::shared_ptr<Quad> quad = show<Quad>(10, 10);
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(Tweens, WaitThenEaseFromWhereTheObjectIsAndEndOnTime) {
    quad->tween(320ms, {.x = 200, .delay = 160ms, .onComplete = count});
    EXPECT_EQ(scheduler.nextDueTime(), 160ms) << "no ticks while waiting";
    quad->setX(100);

    advance(320ms);
    EXPECT_DOUBLE_EQ(quad->x(), 175);
    advance(159ms);
    EXPECT_EQ(completions, 0);
    advance(1ms);
    EXPECT_EQ(quad->x(), 200);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(Tweens, AutoAlphaHidesAtZeroAndShowsOnTheWayUp) {
    quad->tween(500ms, {.autoAlpha = 0});
    advance(499ms);
    EXPECT_TRUE(quad->visible());
    advance(1ms);
    EXPECT_FALSE(quad->visible());

    quad->tween(500ms, {.autoAlpha = 1});
    EXPECT_TRUE(quad->visible());
}

TEST_F(Tweens, ANewOneReplacesOnlyItsOwnPropertiesAndTheOldCompletion) {
    quad->tween(500ms, {.x = 50, .autoAlpha = 0, .onComplete = [] { FAIL(); }});
    quad->tween(500ms, {.y = 70, .onComplete = count});
    advance(100ms);
    quad->tween(100ms, {.alpha = 1});
    settle();

    EXPECT_EQ(quad->position(), (Point{50, 70}));
    EXPECT_EQ(quad->alpha(), 1);
    EXPECT_TRUE(quad->visible());
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, AreKilledWhereTheyStandOrFinishedAtOnce) {
    double scroll = 0;
    quad->tween(320ms, {"scroll", [&] { return scroll; }, [&](double value) { scroll = value; }, 100},
                {.easing = Easing::Linear, .onComplete = count});
    advance(160ms);
    quad->killTweens();
    quad->tween(500ms, {.x = 9, .delay = 1s, .onComplete = count});
    quad->finishTweens();

    EXPECT_EQ(scroll, 50);
    EXPECT_EQ(quad->x(), 9);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(Tweens, EndWithTheirObjectAndSpareAnOwnerThatHasEnded) {
    auto owner = std::make_unique<Owner>();
    quad->tween(10ms, {.x = 1, .onComplete = count, .owner = owner.get()});
    owner.reset();
    std::make_shared<Quad>(1, 1)->tween(10ms, {.x = 1, .onComplete = count});
    const auto dispose = [object = quad.get()] { object->dispose(); };
    std::exchange(quad, nullptr)->tween(20ms, {.y = 1, .onComplete = dispose});
    settle();

    EXPECT_EQ(completions, 0);
    EXPECT_EQ(stage.numChildren(), 0U);
}

}  // namespace
}  // namespace platform
