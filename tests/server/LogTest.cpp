#include "server/base/Log.h"

#include "server/base/LogThrottle.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tessaro::server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

/// Timers that come due only when told to, all at once.
class StepScheduler final : public Scheduler {
public:
    [[nodiscard]] WallTime now() const override { return {}; }

    [[nodiscard]] Timer after(Duration delay, Task task) override {
        auto handle = std::make_shared<int>();
        _timers.push_back({delay, handle, std::move(task)});
        return handle;
    }

    void inBackground(Task work, Task done) override {
        work();
        done();
    }
    void inParallel(Task work, Task done) override { inBackground(std::move(work), std::move(done)); }

    /// The delays of the timers that were still wanted.
    std::vector<Duration> runDue() {
        std::vector<Duration> delays;
        for (auto& timer : std::exchange(_timers, {})) {
            if (!timer.handle.expired()) {
                delays.push_back(timer.delay);
                timer.task();
            }
        }
        return delays;
    }

private:
    struct Pending {
        Duration delay;
        std::weak_ptr<void> handle;
        Task task;
    };

    std::vector<Pending> _timers;
};

TEST(Log, EachKindWritesTenLinesASecondAndCountsTheRest) {
    LogThrottle throttle;
    const WallTime start{};
    int written = 0;
    for (int index = 0; index < 25; ++index) {
        written += throttle.admit("flood", "line " + std::to_string(index), start + index * 10ms) ? 1 : 0;
    }
    EXPECT_EQ(written, LogThrottle::LINES_PER_SECOND);
    EXPECT_TRUE(throttle.admit("other", "quiet", start + 250ms)) << "another kind is not held back";
    EXPECT_FALSE(throttle.admit("flood", "line 25", start + 999ms));
    EXPECT_TRUE(throttle.admit("flood", "line 26", start + 1s)) << "a second after the first";

    EXPECT_THAT(throttle.takeReports(), ElementsAre("left out 16 more lines like this: line 10"));
    EXPECT_THAT(throttle.takeReports(), IsEmpty());
}

TEST(Log, WhatWasLeftOutIsToldWithinAMinuteAndBeforeTheLastLine) {
    StepScheduler scheduler;
    testing::internal::CaptureStderr();
    Timer telling = tellLeftOutLinesEachMinute(scheduler);
    const auto flood = [](int count) {
        for (int index = 0; index < count; ++index) {
            logLine("flood " + std::to_string(index));
        }
    };
    flood(12);
    EXPECT_THAT(scheduler.runDue(), ElementsAre(1min)) << "even though no further line comes";
    EXPECT_THAT(scheduler.runDue(), ElementsAre(1min));
    telling.reset();
    EXPECT_THAT(scheduler.runDue(), IsEmpty());
    flood(LogThrottle::LINES_PER_SECOND + 1);
    logLine("a line of another kind");
    logLastLine("stopping");

    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_THAT(output, HasSubstr("tessaro-server: left out 2 more lines like this: flood 10\n"));
    EXPECT_THAT(output.substr(output.rfind("a line of another kind")),
                MatchesRegex("a line of another kind\ntessaro-server: left out [0-9]+ more lines like this: flood "
                             "[0-9]+\ntessaro-server: stopping\n"));
}

}  // namespace
}  // namespace tessaro::server
