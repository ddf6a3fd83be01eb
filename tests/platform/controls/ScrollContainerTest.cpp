/*
 * Drives a scroll container with simulated touches, wheel turns and calls from code, and reads
 * back its scroll position. Time passes only as the fixture advances it, so a test can stop in the
 * middle of a glide or let it settle. The phase last heard by the sheet shows whether a touch
 * stayed with the content or was taken over for scrolling.
 */
#include "platform/controls/ScrollContainer.h"

#include "platform/display/Quad.h"
#include "support/platform/StageFixture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// A window of 400 x 400 onto content of 1000 x 3000.
class ScrollContainerTest : public testing::Test, public support::StageFixture {
protected:
    ScrollContainerTest() {
        sheet->addEventListener(TouchEvent::TOUCH, &stage, [this](const TouchEvent& e) { lastPhase = e.touch.phase; });
        scroller->addEventListener(ScrollContainer::DOUBLE_TAP, &stage, [this] { ++doubleTaps; });
    }

    /// Drags, and rests before letting go.
    void pull(Point from, Point to) {
        // The finger rests for 200 ms before it lifts, so the release starts no fling and the
        // position follows from the distance alone.
        press(from);
        moveTo(to);
        advance(200ms);
        release();
    }

    [[nodiscard]] Point position() const {
        return {scroller->horizontalScrollPosition(), scroller->verticalScrollPosition()};
    }

    std::shared_ptr<ScrollContainer> scroller = show<ScrollContainer>(400, 400);
    // Declared after the scroller because its initializer uses it. The scroll range is 600 across
    // and 2600 down, the sheet's size less the window's.
    std::shared_ptr<Quad> sheet = scroller->content().addNew<Quad>(1000, 3000, 0xFF0000);
    std::optional<TouchPhase> lastPhase;
    int doubleTaps = 0;
};

TEST_F(ScrollContainerTest, ADragScrollsAndIsNoTapForTheContent) {
    // Five pixels each way is too little for a drag, so the sheet gets a normal end and nothing
    // scrolls.
    pull({200, 300}, {205, 295});
    EXPECT_EQ(lastPhase, TouchPhase::Ended);
    EXPECT_EQ(position(), (Point{0, 0}));

    pull({200, 300}, {100, 100});
    settle();
    EXPECT_EQ(lastPhase, TouchPhase::Cancelled);
    // The finger also moved 100 to the left, but outside board mode this drag scrolls only
    // vertically.
    EXPECT_EQ(position(), (Point{0, 200}));
    EXPECT_EQ(sheet->boundsIn(stage).y, -200);
}

TEST_F(ScrollContainerTest, AFlingGlidesOnAndThenNothingRuns) {
    drag({200, 350}, {200, 50});
    const double atRelease = position().y;
    settle();

    EXPECT_GT(position().y, atRelease + 300);
    EXPECT_TRUE(scheduler.isIdle());
    drawFrame();
    // The first frame draws what was still pending; the second finds nothing new to draw.
    EXPECT_FALSE(drawFrame());
}

TEST_F(ScrollContainerTest, ATouchCatchesAFlingWithoutTappingTheContent) {
    drag({200, 350}, {200, 50});
    advance(100ms);
    const Point caughtAt = position();
    // The tap lands while the content still glides, so it stops the motion and is cancelled for
    // the sheet.
    tap(Point{200, 200});
    settle();

    EXPECT_EQ(position(), caughtAt);
    EXPECT_EQ(lastPhase, TouchPhase::Cancelled);
}

TEST_F(ScrollContainerTest, SpringsBackFromBeyondEitherEnd) {
    pull({200, 50}, {200, 350});
    EXPECT_LT(position().y, 0);
    // The finger moved 300 beyond the top, but the content follows by less than half of that.
    EXPECT_GT(position().y, -150);
    settle();
    EXPECT_EQ(position().y, 0);

    // The drag alone would lead to 2550, just short of the end at 2600, so it is the glide that
    // runs past it.
    scroller->setVerticalScrollPosition(2250);
    drag({200, 350}, {200, 50});
    settle();
    EXPECT_EQ(position().y, 2600);
}

TEST_F(ScrollContainerTest, ContentThatFitsMovesOnlyWhereScrollingIsAlwaysOn) {
    scroller->setVerticalScrollPosition(500);
    sheet->setHeight(300);
    // The sheet is now 300 high in a window of 400, so there is no range left and the old position
    // of 500 cannot stand.
    scroller->readjustLayout();
    pull({200, 250}, {200, 50});
    EXPECT_EQ(position().y, 0);

    scroller->setVerticalScrollPolicy(ScrollPolicy::On);
    pull({200, 390}, {200, 50});
    EXPECT_GT(position().y, 0);
    settle();
    EXPECT_EQ(position().y, 0);
}

TEST_F(ScrollContainerTest, TurnsOfTheWheelAddUpAndStopAtTheEnds) {
    turnWheel({200, 200}, 1);
    settle();
    const double notch = position().y;
    ASSERT_GT(notch, 0);

    turnWheel({200, 200}, 1);
    advance(20ms);
    // This turn comes 20 ms after the last one, and must add to the distance already asked for
    // instead of starting again from the current position.
    turnWheel({200, 200}, 1);
    settle();
    EXPECT_DOUBLE_EQ(position().y, 3 * notch);

    // Nine turns back from three notches would pass the top, so the position stops at 0.
    turnWheel({200, 200}, -9);
    settle();
    EXPECT_EQ(position().y, 0);
}

TEST_F(ScrollContainerTest, PositionsFromCodeAreHeldWithinTheContentAndReplaceATween) {
    scroller->scrollVerticallyTo(9999, 500ms);
    advance(500ms);
    EXPECT_EQ(position().y, 2600);

    scroller->scrollVerticallyTo(1000, 500ms);
    // Setting a position ends the running tween, which would otherwise carry on to 1000. The -5 is
    // held at 0.
    scroller->setVerticalScrollPosition(-5);
    settle();
    EXPECT_EQ(position().y, 0);
}

TEST_F(ScrollContainerTest, ClipsItsContentUnlessToldNotTo) {
    EXPECT_NE(screenshot().pixel(450, 450), 0xFFFF0000U);
    EXPECT_NE(stage.hitTest({450, 450}), sheet.get());

    scroller->setClipContent(false);
    scroller->setSize(410, 410);
    // With the sheet out of the hit test, a hit at this point falls to the scroller itself,
    // although the point lies outside its 410 x 410 window.
    sheet->setTouchable(false);
    EXPECT_EQ(screenshot().pixel(450, 450), 0xFFFF0000U);
    EXPECT_EQ(stage.hitTest({450, 450}), scroller.get());
}

TEST_F(ScrollContainerTest, ABoardPansBothWaysAndStopsDeadAtItsEdges) {
    scroller->enableBoardMode();
    pull({300, 300}, {200, 250});
    EXPECT_EQ(position(), (Point{100, 50}));
    pull({50, 50}, {350, 350});
    // From (100, 50) the pull of 300 each way would lead below zero. No settle comes first, so a
    // board must stop at its edge without a spring.
    EXPECT_EQ(position(), (Point{0, 0}));
}

TEST_F(ScrollContainerTest, StopScrollingLeavesTheRestOfTheTouchToOthers) {
    scroller->enableBoardMode();
    drag({350, 350}, {200, 200});
    advance(32ms);
    press({200, 200});
    // From here on the finger belongs to others: its moves no longer scroll, and the sheet hears a
    // normal end.
    scroller->stopScrolling();
    const Point stoppedAt = position();
    moveTo({50, 50});
    release();
    settle();

    EXPECT_EQ(position(), stoppedAt);
    EXPECT_EQ(lastPhase, TouchPhase::Ended);
}

TEST_F(ScrollContainerTest, ADoubleTapIsTwoTapsCloseInTimeAndPlace) {
    scroller->enableBoardMode();
    const struct {
        Milliseconds gap;
        double distance, sensitivity;
        int expected;
    } cases[] = {{300ms, 25, 5, 1}, {301ms, 0, 5, 0}, {100ms, 26, 5, 0}, {100ms, 50, 10, 1}};
    for (const auto& [gap, distance, sensitivity, expected] : cases) {
        doubleTaps = 0;
        scroller->setDoubleTapAreaSensitivity(sensitivity);
        tap(Point{100, 100});
        // The first tap's own time is part of the gap, so it is taken off the wait.
        advance(gap - TAP_TIME);
        tap(Point{100 + distance, 100});
        // A full second keeps the last tap of one case from pairing with the first tap of the
        // next.
        advance(1s);
        EXPECT_EQ(doubleTaps, expected) << gap.count() << " ms, " << distance << " px";
    }
}

TEST_F(ScrollContainerTest, NeitherAThirdTapNorADragCountsTowardsADoubleTap) {
    scroller->enableBoardMode();
    doubleTap({100, 100});
    // The double tap has used up its two taps, so this one starts afresh. The drag after it ends
    // at the same place, yet must not form a pair with the taps around it.
    tap(Point{100, 100});
    drag({120, 100}, {100, 100}, 32ms);
    tap(Point{100, 100});
    EXPECT_EQ(doubleTaps, 1);
}

TEST_F(ScrollContainerTest, MayBeDestroyedByTheDragThatItStarts) {
    sheet->addEventListener(TouchEvent::TOUCH, &stage, [this](const TouchEvent& event) {
        if (event.touch.phase == TouchPhase::Cancelled && scroller) {
            // The member is cleared before dispose runs, so a further cancelled touch finds it
            // null and does not dispose twice.
            std::exchange(scroller, nullptr)->dispose();
        }
    });
    drag({200, 350}, {200, 50});
    EXPECT_EQ(scroller, nullptr);
    EXPECT_TRUE(scheduler.isIdle());
}

}  // namespace
}  // namespace platform
