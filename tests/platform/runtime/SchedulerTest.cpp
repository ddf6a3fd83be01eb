/*
 * Checks when, in what order and whether scheduled calls run, first on a clock moved by hand and
 * then on the system's. Each note adds its mark and the manual clock's milliseconds to one string,
 * so a single comparison covers all three.
 */
#include "platform/runtime/SystemScheduler.h"
#include "support/platform/ManualScheduler.h"
#include "support/platform/WaitUntil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace platform {
namespace {

using namespace std::chrono_literals;

class SchedulerTest : public testing::Test {
protected:
    auto note(char mark) {
        return [this, mark] { calls += mark + std::to_string(scheduler.now().count()) + ' '; };
    }

    support::ManualScheduler scheduler;
    Owner owner;
    std::string calls;
};

TEST_F(SchedulerTest, RunsCallsAtTheirTimeAndInTheirOrder) {
    scheduler.advance(5ms);
    scheduler.after(20ms, &owner, note('a'));
    scheduler.after(20ms, &owner, note('b'));
    scheduler.every(15ms, &owner, note('e'));
    scheduler.everyFrame(&owner, note('f'));
    scheduler.advance(30ms);
    // From 5 ms, the 20 ms calls fall due at 25, in the order they were made, and the repeating
    // one at 20 and 35. Frames fall at 16 and 32, counted from zero. A call due exactly at the
    // end, 35, still runs.
    EXPECT_EQ(calls, "f16 e20 a25 b25 f32 e35 ");
}

TEST_F(SchedulerTest, NeverCallsACancelledTimerOrOneWhoseOwnerIsGone) {
    auto gone = std::make_unique<Owner>();
    Timer cancelled;
    // All three timers fall due at 10 ms. This one was made first, so it runs first and stops the
    // other two, and itself while it is running.
    Timer repeating = scheduler.every(10ms, &owner, [&] {
        gone.reset();
        cancelled.cancel();
        repeating.cancel();
    });
    cancelled = scheduler.after(10ms, &owner, note('c'));
    const Timer orphan = scheduler.every(10ms, gone.get(), note('g'));

    scheduler.advance(10ms);
    EXPECT_EQ(calls, "");
    EXPECT_FALSE(orphan.isActive());
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(SchedulerTest, TheSystemSchedulerWakesTheEventLoopForEachCall) {
    SystemScheduler system;
    bool isDone = false;
    // A timer an hour away must not hold up the nearer ones.
    system.after(1h, &owner, note('x'));
    system.after(2ms, &owner, [&] { system.after(3ms, &owner, [&] { isDone = true; }); });
    ASSERT_TRUE(support::waitUntil([&] { return isDone; }));
    EXPECT_GE(system.now(), 5ms);
    EXPECT_EQ(calls, "");
}

}  // namespace
}  // namespace platform
