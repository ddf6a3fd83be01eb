/*
 * Checks the log lines that are written when events occur. The first test sends frames that lead
 * to events of several sources and looks for the matching line after each one. The second makes
 * sure that the line is already there when a listener with a high priority runs.
 */
#include "support/syndar/SyndarFixture.h"
#include "syndar/logger/Logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace syndar {
namespace {

using support::Frame;
using testing::EndsWith;
using testing::HasSubstr;

using CoreEventLoggerTest = support::SyndarFixture;

TEST_F(CoreEventLoggerTest, WritesALineForEventsOfEverySource) {
    // The ban of 90061 seconds is 86400 + 3600 + 60 + 1, hence "1d 01:01:01". The time 1e300 lies
    // beyond any date and must come out as "Invalid Date".
    const struct {
        Frame frame;
        std::string line;
    } cases[] = {
        {{"u32", "games.7", "ROOM_EXISTS"},
         "INFO: [ROOM_MANAGER] Room creation result for room [games.7]: ROOM_EXISTS\n"},
        {{"u39", "lobby"}, "INFO: [ROOM_MANAGER] New room count: 1.\n"},
        {{"u47", "ann", "ERROR"}, "INFO: [ACCOUNT_MANAGER] Result for createAccount(). Account: ann, Status: ERROR\n"},
        {{"u112", "ann"}, "INFO: [ACCOUNT_MANAGER] Account removed: null\n"},
        {{"u110", "ERROR"}, "INFO: [SERVER] 'Stop watching for accounts' result: ERROR\n"},
        {{"u102", "9"}, "INFO: [CLIENT_MANAGER] Foreign client connected. ClientID: [9].\n"},
        {{"u50", "1e300"}, "Approximate time on server is now: Invalid Date\n"},
        {{"u164", "FULL", "a|b"},
         "WARN: [SYNDAR] Halcyra Server refused the connection. Reason: [FULL]. Description: [a|b].\n"},
        {{"u164", "BANNED", "0|3600|rude"}, "the  client address is banned for the following reason: [rude]."},
        {{"u164", "BANNED", "0|90061"}, "The ban duration is: [1d 01:01:01].\n"},
        {{"u66", "", "", "2.1", "false"}, "Client HRX version: 1.10.3. Server version: 2.1.0.\n"},
    };
    for (const auto& [frame, line] : cases) {
        receive(frame);
        EXPECT_THAT(takeLog(), HasSubstr(line));
    }
    syndar.getLog().setLevel("debug");
    // Can compare the whole log because the loop has taken everything before it. The level is
    // shown as it was passed in, in lower case.
    EXPECT_EQ(takeLog(), "INFO: [LOGGER] Log level set to: [debug].\n");
}

TEST_F(CoreEventLoggerTest, WritesBeforeAnyOtherListenerRuns) {
    std::string logSoFar;
    // Taking the log inside the listener captures what was written up to that moment. A line
    // written after the listener would be missing, even though this priority puts it far ahead.
    syndar.addEventListener(SyndarEvent::READY, this, [&] { logSoFar = takeLog(); }, 1'000'000);
    // The fixture is connected already, so a new connection is needed for READY to be dispatched
    // again.
    connect();
    EXPECT_THAT(logSoFar, EndsWith("[SYNDAR] Syndar now connected and ready.\n"));
}

}  // namespace
}  // namespace syndar
