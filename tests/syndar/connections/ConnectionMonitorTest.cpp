/*
 * Runs the heartbeat, the connection timeout and the automatic reconnects on the fixture's
 * simulated clock, so long waits cost no real time. Tests move that clock with
 * scheduler.advance(), answer heartbeats by hand through echo(), and check the frames sent, the
 * log text and the attempt count. takeSent() and takeLog() also empty what they return, so a bare
 * call discards earlier output.
 */
#include "syndar/connections/ConnectionMonitor.h"

#include "support/syndar/SyndarFixture.h"
#include "syndar/clients/IClient.h"
#include "syndar/connections/ConnectionManager.h"
#include "syndar/logger/Logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace syndar {
namespace {

using namespace std::chrono_literals;
using support::Frames;
using testing::HasSubstr;

class ConnectionMonitorTest : public support::SyndarFixture {
protected:
    // The default sender is the one whose echo counts; the tests pass "9" or an empty sender for
    // echoes that must be ignored.
    void echo(int number, const std::string& sender = "1") {
        receive({"u7", "CLIENT_HEARTBEAT", "2", sender, "", std::to_string(number)});
    }

    ConnectionMonitor& monitor = syndar.getConnectionMonitor();
    ConnectionManager& manager = syndar.getConnectionManager();
};

TEST_F(ConnectionMonitorTest, MeasuresThePingWithoutFillingTheLog) {
    syndar.getLog().setLevel(Logger::DEBUG);
    takeLog();
    // The heartbeat goes out at 10000 ms and its echo arrives at 10035 ms, hence the ping of 35.
    scheduler.advance(10s + 35ms);
    EXPECT_EQ(takeSent(), (Frames{{"u2", "CLIENT_HEARTBEAT", "1", "", "0"}}));
    echo(0);
    EXPECT_EQ(syndar.self()->getPing(), 35);
    EXPECT_EQ(takeLog(), "");

    for (int number = 1; number < 20; ++number) {
        scheduler.advance(10s);
        echo(number);
    }
    EXPECT_TRUE(syndar.isReady());
}

TEST_F(ConnectionMonitorTest, LeavesASilentServerWhoeverElseAnswers) {
    // Heartbeat 0 leaves at 10 s. At 70 s it has waited exactly 60000 ms, which the timeout still
    // allows; at 80 s it has waited 70000 ms and the link is given up.
    for (int number = 0; number < 7; ++number) {
        scheduler.advance(10s);
        echo(number, "9");
        echo(number, "");
    }
    EXPECT_TRUE(syndar.isReady());
    scheduler.advance(10s);
    EXPECT_FALSE(syndar.isReady());
    EXPECT_THAT(takeLog(), HasSubstr("No response from server in 70000ms. Starting automatic disconnect."));
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(ConnectionMonitorTest, ARestartForgetsOpenHeartbeatsButNotTheirCount) {
    scheduler.advance(10s);
    takeSent();
    monitor.setHeartbeatFrequency(300ms);
    EXPECT_THAT(takeLog(), HasSubstr("will generate 3.3 messages per second"));
    // Heartbeat 0 belongs to the time before the restart, so its echo is late, and the next
    // heartbeat is numbered 1 instead of starting at 0 again.
    echo(0);
    scheduler.advance(300ms);
    EXPECT_EQ(takeSent(), (Frames{{"u2", "CLIENT_HEARTBEAT", "1", "", "1"}}));

    // Disabling has to outlast a new connection: connect() must leave no timer behind.
    monitor.disableHeartbeat();
    connect();
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(ConnectionMonitorTest, AHeartbeatStartedWhileClosedStopsAtItsFirstTick) {
    syndar.disconnect();
    takeSent();
    monitor.enableHeartbeat();
    scheduler.advance(10s);
    EXPECT_EQ(takeSent(), Frames{});
    EXPECT_THAT(takeLog(), HasSubstr("[CONNECTION_MONITOR] Syndar is not connected. Stopping heartbeat."));
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(ConnectionMonitorTest, RefusesSettingsOutOfRange) {
    monitor.setHeartbeatFrequency(19ms);
    monitor.setConnectionTimeout(0ms);
    monitor.setAutoReconnectFrequency(-2ms);
    monitor.setAutoReconnectAttemptLimit(0);
    EXPECT_EQ(concatenate(monitor.getHeartbeatFrequency(), ' ', monitor.getConnectionTimeout(), ' ',
                          monitor.getAutoReconnectFrequency(), ' ', monitor.getAutoReconnectAttemptLimit()),
              "10000 60000 -1 -1");
    // Zero is accepted here, unlike for the timeout and the attempt limit, and only draws a
    // warning.
    monitor.setAutoReconnectFrequency(0ms);
    EXPECT_THAT(takeLog(), HasSubstr("will cause 1000 reconnection attempts per second"));
}

TEST_F(ConnectionMonitorTest, ReconnectsAtItsPeriodUpToTheLimit) {
    monitor.setAutoReconnectFrequency(2s);
    monitor.setAutoReconnectAttemptLimit(3);
    connection->closeFromServer();
    // With this first step the counts are read at 2000, 4000, 6000 and 8000 ms after the first
    // close, 1 ms before each round ends.
    scheduler.advance(1ms);
    for (int attempt = 1; attempt <= 4; ++attempt) {
        connection->closeFromServer();
        scheduler.advance(2s - 1ms);
        EXPECT_EQ(manager.getConnectAttemptCount(), attempt);
        scheduler.advance(1ms);
    }
    EXPECT_THAT(takeLog(), HasSubstr("Automatic reconnect attempt limit reached."));
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(ConnectionMonitorTest, LetsAnAttemptInProgressRun) {
    monitor.setAutoReconnectFrequency(2s);
    syndar.connect();
    // Several periods of 2 s pass, yet the count stays at 1 because a pending attempt is not
    // replaced.
    scheduler.advance(9s);
    EXPECT_EQ(manager.getConnectAttemptCount(), 1);

    scheduler.advance(9s);
    EXPECT_EQ(manager.getConnectAttemptCount(), 2);
    connection->completeHandshake();
    scheduler.advance(9s);
    EXPECT_TRUE(syndar.isReady());
}

}  // namespace
}  // namespace syndar
