/*
 * Checks the server's log from its rate limit to its escaped output. LogThrottle is tried alone
 * with made-up times, the logging functions by capturing standard error. Those functions share
 * their count of left-out lines across tests, so a test that needs exact output has to flush it
 * first. StepScheduler replaces real timers, so a minute passes when a test says so.
 */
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

    // The caller owns the handle and the list holds a weak reference, so dropping the handle
    // cancels the timer without a call to the scheduler.
    [[nodiscard]] Timer after(Duration delay, Task task) override {
        auto handle = std::make_shared<int>();
        _timers.push_back({delay, handle, std::move(task)});
        return handle;
    }

    // Runs both steps on the calling thread, so done has already run when this returns.
    void inBackground(Task work, Task done) override {
        work();
        done();
    }
    void inParallel(Task work, Task done) override { inBackground(std::move(work), std::move(done)); }

    /// The delays of the timers that were still wanted.
    std::vector<Duration> runDue() {
        std::vector<Duration> delays;
        // The list is emptied before the tasks run. A task that sets a new timer then adds to the
        // fresh list, which waits for the next call, instead of growing the one being walked.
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

    // The example is the first line held back. Taking the reports clears them.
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
    // Ten lines are written and two left out. The timer's task reports them and sets the next
    // timer, so the delay turns up again in the second call.
    flood(12);
    EXPECT_THAT(scheduler.runDue(), ElementsAre(1min)) << "even though no further line comes";
    EXPECT_THAT(scheduler.runDue(), ElementsAre(1min));
    // Letting go of the handle ends the chain of timers, which leaves the next report to
    // logLastLine().
    telling.reset();
    EXPECT_THAT(scheduler.runDue(), IsEmpty());
    flood(LogThrottle::LINES_PER_SECOND + 1);
    logLine("a line of another kind");
    logLastLine("stopping");

    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_THAT(output, HasSubstr("tessaro-server: left out 2 more lines like this: flood 10\n"));
    // The count and the example are matched loosely, because how many of the last eleven lines
    // pass depends on whether the second of the first flood is over.
    EXPECT_THAT(output.substr(output.rfind("a line of another kind")),
                MatchesRegex("a line of another kind\ntessaro-server: left out [0-9]+ more lines like this: flood "
                             "[0-9]+\ntessaro-server: stopping\n"));
}

/// What the writer makes of `text`. The last line is never held back, so a table of cases may all go through at once.
std::string written(std::string_view text) {
    // Reports still pending from earlier tests go out before the capture starts; otherwise
    // logLastLine() would put them into the captured text.
    logLeftOutLines();
    testing::internal::CaptureStderr();
    logLastLine(text);
    return testing::internal::GetCapturedStderr();
}

TEST(Log, WhatCouldSteerATerminalOrIsNotUtf8StandsAsAnEscape) {
    // A character that decodes is escaped by its code point, a byte outside valid UTF-8 by its own
    // value. A three-byte sequence without its last byte thus becomes two escapes.
    const struct {
        std::string_view text, shown;
    } cases[] = {
        {"\x1B[2J", "\\u001B[2J"},
        {"\n\r\t\x7F", "\\u000A\\u000D\\u0009\\u007F"},
        {"\u009B31m", "\\u009B31m"},  // the C1 form of an escape sequence
        {"\u0085\u0080\u009F", "\\u0085\\u0080\\u009F"},
        {"\u202A\u202E", "\\u202A\\u202E"},  // bidirectional overrides
        {"\u2066\u2069", "\\u2066\\u2069"},  // bidirectional isolates
        {"\u2028\u2029", "\\u2028\\u2029"},  // line and paragraph separators
        {"\xFF\xC0\x80", "\\xFF\\xC0\\x80"},
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a surrogate
        {"\xE2\x82", "\\xE2\\x82"},           // cut short
        {"\x80", "\\x80"},
        {"POST /\u009B31m\u0085\u202E HTTP/1.1", "POST /\\u009B31m\\u0085\\u202E HTTP/1.1"},
        // Printable text is written as it came, even right beside the characters that are escaped.
        {"caf\u00E9 \u6F22\u5B57 \U0001F600 ? \\", "caf\u00E9 \u6F22\u5B57 \U0001F600 ? \\"},
        {"\u00A0\u2027\u202F\u2065", "\u00A0\u2027\u202F\u2065"},
    };
    for (const auto& [text, shown] : cases) {
        // In the middle, a sequence cut short must not swallow the bracket after it; at the end,
        // decoding must stop where the bytes stop.
        const std::string inMiddle = std::string("<").append(text).append(">");
        const std::string atEnd = std::string("<").append(text);
        EXPECT_EQ(written(inMiddle), std::string("tessaro-server: <").append(shown).append(">\n"))
            << testing::PrintToString(inMiddle);
        EXPECT_EQ(written(atEnd), std::string("tessaro-server: <").append(shown).append("\n"))
            << testing::PrintToString(atEnd);
    }
}

TEST(Log, ALongLineIsCutBetweenCharactersAndTheEscapesOfWhatIsKept) {
    const std::string start(299, 'a');
    const struct {
        std::string_view last, shown;
    } cases[] = {
        {"\u202E", "\\u202E"},
        {"\xF0\x9F\x98", "\\xF0\\x9F\\x98"},
        {"\U0001F600", "\U0001F600"},
    };
    for (const auto& [last, shown] : cases) {
        // The cut goes by the text and not by its escapes: 302, 302 and 303 bytes are kept, which
        // come out as 305, 311 and 303.
        const std::string text = std::string(start).append(last).append("\u202Ebeyond");
        EXPECT_EQ(written(text), "tessaro-server: " + std::string(start).append(shown) + "\n")
            << testing::PrintToString(last);
    }
}

TEST(Log, TheExampleOfALeftOutKindIsEscapedToo) {
    testing::internal::CaptureStderr();
    // Runs one past the limit, so that at least one line is left out and serves as the example.
    for (int index = 0; index <= LogThrottle::LINES_PER_SECOND; ++index) {
        logLine("\u202Eflood\n" + std::to_string(index));
    }
    logLeftOutLines();
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_THAT(output, HasSubstr(" more lines like this: \\u202Eflood\\u000A"));
    EXPECT_EQ(output.find("\u202E"), std::string::npos) << output;
}

}  // namespace
}  // namespace tessaro::server
