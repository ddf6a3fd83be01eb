/*
 * Tests the logger by itself: levels, suppressed terms, the limited history, time stamps and the
 * tracer that prints its lines. The tests write through `log` and mostly compare its history,
 * which here holds three lines. A manual clock and a time zone set for a limited scope make the
 * time stamps predictable.
 */
#include "syndar/logger/Logger.h"

#include "support/platform/CapturedTraces.h"
#include "support/platform/ManualScheduler.h"
#include "syndar/logger/LogTracer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace syndar {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class LoggerTest : public testing::Test {
protected:
    // Without stamps the history can be compared as plain text; the test for stamps turns them on
    // again.
    LoggerTest() { log.disableTimeStamp(); }

    support::ManualScheduler clock;
    Logger log{clock, 3};
};

// Sets the time zone of the whole process while it exists and then puts the earlier one back, or
// removes the variable if there was none.
class TimeZone {
public:
    explicit TimeZone(const char* rule) { select(rule); }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone() { select(_previous ? _previous->c_str() : nullptr); }

private:
    static void select(const char* rule) {
        rule ? setenv("TZ", rule, 1) : unsetenv("TZ");
        // Makes the C library read the variable again, without which local times could stay in the
        // old zone.
        tzset();
    }

    // Initialised before the constructor's body runs, so it still sees the old value. It is a
    // copy, because the pointer from getenv may not survive the next setenv.
    std::optional<std::string> _previous =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(LoggerTest, FormatsOnlyTheLinesThatItsLevelLetsThrough) {
    int formatted = 0;
    // Counts how often it is called: the "1" in the expected history proves that the first
    // debug(), below the level, never called it.
    const auto costly = [&] { return ++formatted; };
    log.debug(costly);
    log.setLevel("debug");
    log.debug(costly, " ", std::optional<int>(), " ", 2.5);
    log.setLevel("loud");
    EXPECT_EQ(log.getLevel(), "DEBUG");
    EXPECT_THAT(log.getHistory(), ElementsAre("DEBUG: 1 null 2.5", "WARN: Invalid log level specified: loud"));
}

TEST_F(LoggerTest, SuppressesATermUntilEachAdditionIsRemoved) {
    log.addSuppressionTerm("ping");
    // Additions are counted, so after one removal "first ping" is still held back. Terms are
    // case-sensitive, which lets "Ping" through.
    log.addSuppressionTerm("ping");
    log.info("Ping");
    EXPECT_TRUE(log.removeSuppressionTerm("ping"));
    log.error("first ping");
    EXPECT_TRUE(log.removeSuppressionTerm("ping"));
    EXPECT_FALSE(log.removeSuppressionTerm("ping"));
    log.error("second ping");
    EXPECT_THAT(log.getHistory(), ElementsAre("INFO: Ping", "ERROR: second ping"));
}

TEST_F(LoggerTest, DropsTheOldestLineButShortensFromTheNewest) {
    for (const int number : {1, 2, 3, 4}) {
        log.info(number);
    }
    // The limit of 3 has already pushed out 1, leaving 2, 3 and 4. Shortening to 2 then drops 4,
    // the newest.
    log.setHistoryLength(2);
    EXPECT_THAT(log.getHistory(), ElementsAre("INFO: 2", "INFO: 3"));
}

TEST_F(LoggerTest, StampsLinesWithLocalTime) {
    clock.setWallTime(std::chrono::sys_days(std::chrono::March / 7 / 2006) + 2h + 5min + 3s + 42ms);
    log.enableTimeStamp();
    // In these rules a minus sign means east of Greenwich: "EAST-5:30" turns 02:05 into 07:35, and
    // "WEST5" goes back to 21:05 on the day before.
    for (const auto* rule : {"UTC0", "EAST-5:30", "WEST5"}) {
        const TimeZone zone(rule);
        log.info("x");
    }
    EXPECT_THAT(log.getHistory(),
                ElementsAre("3/7/06 02:05:03.042 UTC-0 INFO: x", "3/7/06 07:35:03.042 UTC+5.5 INFO: x",
                            "3/6/06 21:05:03.042 UTC-5 INFO: x"));
}

TEST_F(LoggerTest, TracerPrintsTheHistoryAndThenAlignedLines) {
    const support::CapturedTraces traces;
    log.info("before");
    // Prints the existing history on construction, as it is. Lines written later are padded after
    // the level, so "WARN:" gets one more space than "ERROR:".
    const LogTracer tracer(log);
    log.warn("short");
    log.error("long");
    EXPECT_EQ(traces.text(), "INFO: before\nWARN:  short\nERROR: long\n");
}

}  // namespace
}  // namespace syndar
