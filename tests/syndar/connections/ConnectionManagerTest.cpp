/*
 * Tests how the connection manager tries its connections in turn, gives up, closes and remembers
 * the host it was assigned. Two scripted connections stand in for the network, and time moves only
 * through the scheduler, so timeouts and expiry are exact. The affinity tests start a second
 * program on the same stored data to see what was kept. The reentry tests repeat one long scenario
 * and call connect, disconnect or dispose from inside one event after another, checking each time
 * that at most one link is left.
 */
#include "syndar/connections/ConnectionManager.h"

#include "support/syndar/ScriptedSyndar.h"
#include "syndar/MessageManager.h"
#include "syndar/logger/Logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace syndar {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

using ManagerEvent = ConnectionManagerEvent;
using support::ScriptedConnection;

// Serves both for recording and for interrupting, so a manager event missing here would be neither
// compared nor interfered with.
constexpr std::array MANAGER_EVENTS{
    ManagerEvent::BEGIN_CONNECT,   ManagerEvent::SELECT_CONNECTION,   ManagerEvent::READY,
    ManagerEvent::CONNECT_FAILURE, ManagerEvent::CLIENT_KILL_CONNECT, ManagerEvent::SERVER_KILL_CONNECT,
    ManagerEvent::DISCONNECT};

/// A facade with two scripted connections.
struct TwoLinks : support::ScriptedSyndar {
    TwoLinks() {
        // The facade's own connection is already there, so `connection` is tried first and
        // `second` after it.
        manager.addConnection(second);
        for (const auto type : MANAGER_EVENTS) {
            record("", manager, type);
        }
    }

    /// Does `action` to the connection that is being tried or is ready, if any.
    void withCurrent(const std::function<void(ScriptedConnection&)>& action) const {
        const auto current = manager.isReady() ? manager.getActiveConnection() : manager.getInProgressConnection();
        if (current) {
            action(dynamic_cast<ScriptedConnection&>(*current));
        }
    }

    ConnectionManager& manager = syndar.getConnectionManager();
    std::shared_ptr<ScriptedConnection> second = std::make_shared<ScriptedConnection>("second.test");
};

class ConnectionManagerTest : public testing::Test, public TwoLinks {
protected:
    // Sends the assignment in the middle of the handshake, while the attempt is still in progress.
    // The duration is a text in minutes and may be fractional or empty.
    void assignAffinity(const std::string& address, const std::string& minutes) {
        syndar.connect();
        receive({"u66", "1.0", "s", "1.10.3", "true", address, minutes});
    }

    /// Where the next run of the program would go.
    std::string affinityAfterRestart() {
        // A new LocalStores on the same folder sees only what was really written out. The
        // scheduler is shared, so both programs agree on the time.
        platform::LocalStores nextStores(folder.path());
        const Syndar next(scheduler, nextStores, http, "", LogTracing::Off);
        return next.getConnectionManager().getAffinity("scripted.test");
    }
};

TEST_F(ConnectionManagerTest, FailsOverAndStartsTheNextRoundWhereItSucceeded) {
    syndar.connect();
    connection->closeFromServer();
    second->completeHandshake();
    EXPECT_THAT(takeEvents(), ElementsAre("BEGIN_CONNECT", "SELECT_CONNECTION", "SELECT_CONNECTION", "READY"));
    EXPECT_THAT(takeLog(), HasSubstr("(Connection 2 of 2. Attempt 1 since last successful connection)."));

    // Connecting while a link is ready closes that link first. The new round then begins with the
    // connection that last succeeded and wraps around to the first when it fails.
    syndar.connect();
    EXPECT_THAT(takeEvents(), ElementsAre("CLIENT_KILL_CONNECT", "DISCONNECT", "BEGIN_CONNECT", "SELECT_CONNECTION"));
    EXPECT_EQ(manager.getInProgressConnection(), second);
    second->closeFromServer();
    EXPECT_EQ(manager.getInProgressConnection(), connection);
}

TEST_F(ConnectionManagerTest, GivesEachConnectionTheReadyTimeoutAndThenFailsOnce) {
    manager.setReadyTimeout(3s);
    // A timeout of zero is refused and the 3 s stay in force. With two connections the round
    // therefore lasts 6000 ms: the second is still being tried at 5999 ms, and one millisecond
    // later everything has failed.
    manager.setReadyTimeout(0s);
    syndar.connect();
    scheduler.advance(5999ms);
    EXPECT_EQ(manager.getInProgressConnection(), second);
    scheduler.advance(1ms);

    EXPECT_THAT(takeEvents(),
                ElementsAre("BEGIN_CONNECT", "SELECT_CONNECTION", "SELECT_CONNECTION", "CONNECT_FAILURE"));
    EXPECT_THAT(takeLog(), EndsWith("[CONNECTION_MANAGER] Connection failed for all specified hosts and ports.\n"));
    EXPECT_EQ(manager.getConnectFailedCount(), 1);
    EXPECT_FALSE(second->isValid());
    // No connection succeeded in that round, so the next one starts with the first again.
    syndar.connect();
    EXPECT_EQ(manager.getInProgressConnection(), connection);
}

TEST_F(ConnectionManagerTest, AnAbortEndsTheRoundAndLeavesTheConnectionValid) {
    syndar.connect();
    syndar.disconnect();
    // The second call finds nothing to end and adds no event, which keeps the abort count at 1.
    syndar.disconnect();
    EXPECT_THAT(takeEvents(), ElementsAre("BEGIN_CONNECT", "SELECT_CONNECTION", "CONNECT_FAILURE"));
    EXPECT_THAT(takeLog(), HasSubstr("[CONNECTION_MANAGER] Connection closed by client.\n"));
    EXPECT_EQ(manager.getConnectAbortCount(), 1);
    EXPECT_TRUE(connection->isValid());
    // A ready timeout left in the scheduler would later strike an attempt that no longer exists.
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(ConnectionManagerTest, GoesOnWithoutAConnectionThatIsRemovedWhileItIsTried) {
    syndar.connect();
    // Removing the first connection makes the manager select the second, and this listener removes
    // that one too while it is being selected. The round then ends for lack of connections, before
    // the second has sent anything.
    manager.addEventListener(ManagerEvent::SELECT_CONNECTION, this,
                             [this](const ManagerEvent& event) { manager.removeConnection(event.getConnection()); });
    EXPECT_TRUE(manager.removeConnection(connection));
    EXPECT_THAT(takeLog(), HasSubstr("No connections defined. Connection attempt failed."));
    EXPECT_THAT(second->takeSent(), IsEmpty());
    EXPECT_EQ(manager.getConnectionState(), ConnectionState::NOT_CONNECTED);
}

TEST_F(ConnectionManagerTest, HandshakeMessagesActOnlyOnALiveAttempt) {
    // Message listeners normally go with the link. Keeping them means that the closed first
    // connection can still hear the messages of the second one's handshake, and it must not react.
    syndar.getMessageManager().removeMessageListenersOnDisconnect(false);
    syndar.connect();
    connection->closeFromServer();
    record("first ", *connection, ConnectionEvent::READY, ConnectionEvent::SESSION_TERMINATED);
    second->completeHandshake();
    // Throws away the handshake's events, along with any READY from the first connection. The
    // ready count of 0 checked below covers that case.
    takeEvents();
    // The second connection is already ready, so a repeated u63 must not count as another success,
    // and u84 must not end a session.
    second->receive({"u63"});
    second->receive({"u84"});
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(connection->getReadyCount(), 0);
    EXPECT_EQ(second->getReadyCount(), 1);
}

TEST_F(ConnectionManagerTest, AffinityOutlivesTheProgramUntilItExpires) {
    assignAffinity("node2.test", "1.5");
    EXPECT_EQ(connection->getHost(), "node2.test");
    receive({"u63"});
    syndar.disconnect();
    // 1.5 minutes are 90 s. One millisecond earlier the assignment still holds, and at exactly 90
    // s it has expired and the configured host returns.
    scheduler.advance(90s - 1ms);
    EXPECT_EQ(affinityAfterRestart(), "node2.test");
    scheduler.advance(1ms);
    EXPECT_EQ(affinityAfterRestart(), "scripted.test");
}

TEST_F(ConnectionManagerTest, AffinityEndsWithAFailureButNotWithAnAbort) {
    assignAffinity("node2.test", "60");
    // Connecting again aborts the attempt in progress, which keeps the assignment. The close from
    // the server below is a real failure and removes it, so the next start does not return to a
    // host that did not answer.
    syndar.connect();
    EXPECT_EQ(connection->getHost(), "node2.test");
    connection->closeFromServer();
    EXPECT_EQ(affinityAfterRestart(), "scripted.test");
}

TEST_F(ConnectionManagerTest, AffinityWithoutADurationServesOneAttempt) {
    // Without a duration the host applies to the current attempt but is not stored, so both a
    // restart and the next connect use the configured one.
    assignAffinity("node2.test", "");
    EXPECT_EQ(connection->getHost(), "node2.test");
    EXPECT_EQ(affinityAfterRestart(), "scripted.test");
    syndar.connect();
    EXPECT_EQ(connection->getHost(), "scripted.test");
}

TEST_F(ConnectionManagerTest, LocalAffinityStaysWithItsManager) {
    // With global affinity off, the assignment stays in this manager's memory, where a second
    // program cannot see it.
    manager.setGlobalAffinity(false);
    assignAffinity("node2.test", "60");
    EXPECT_EQ(manager.getAffinity("scripted.test"), "node2.test");
    EXPECT_EQ(affinityAfterRestart(), "scripted.test");
}

TEST_F(ConnectionManagerTest, AnAffinityThatIsNoHostIsRefusedFromServerAndStore) {
    assignAffinity("evil.test/path?", "60");
    EXPECT_EQ(connection->getHost(), "scripted.test");

    // Writes past the manager's own check to show that stored values are checked as well. The
    // large "until" makes sure that expiry is not the reason for the refusal. Reading the bad
    // record also deletes it.
    stores.open("affinity").set("scripted.test", platform::StoredValue::record({{"address", "a@b"}, {"until", 1e15}}));
    EXPECT_EQ(manager.getAffinity("scripted.test"), "scripted.test");
    EXPECT_TRUE(stores.open("affinity").get("scripted.test").isNone());
}

/// Runs a link through every kind of start and end, and interferes once, from inside the event with a given number.
class InterruptedLinks : public TwoLinks {
public:
    InterruptedLinks(int eventNumber, std::function<void(Syndar&)> interference) : _eventsToGo(eventNumber) {
        const auto count = [this, interference = std::move(interference)] {
            // The counter drops after the comparison, so number 2 strikes at the third event and
            // leaves -1. It never meets zero again, which keeps the events caused by the
            // interference from interfering in turn.
            if (_eventsToGo-- == 0) {
                interference(syndar);
            }
        };
        for (const auto type : MANAGER_EVENTS) {
            manager.addEventListener(type, this, count);
        }
        syndar.addEventListener(SyndarEvent::READY, this, count);
        syndar.addEventListener(SyndarEvent::CLOSE, this, count);
        // More log entries mean more places to interfere, including those between two connection
        // events.
        syndar.getLog().setLevel(Logger::DEBUG);
        syndar.getLog().addEventListener(LogEvent::UPDATE, this, count);
        for (const auto type :
             {ConnectionEvent::BEGIN_CONNECT, ConnectionEvent::BEGIN_HANDSHAKE, ConnectionEvent::SEND_DATA,
              ConnectionEvent::RECEIVE_DATA, ConnectionEvent::RECEIVE_HRX, ConnectionEvent::READY,
              ConnectionEvent::CONNECT_FAILURE, ConnectionEvent::CLIENT_KILL_CONNECT,
              ConnectionEvent::SERVER_KILL_CONNECT, ConnectionEvent::DISCONNECT}) {
            // Interferes both before and after listeners of priority 0, so a step is interrupted
            // once before it has been handled and once afterwards.
            for (const int priority : {1, -1}) {
                connection->addEventListener(type, this, count, priority);
                second->addEventListener(type, this, count, priority);
            }
        }
    }

    /// Stops right after the step in which it interfered. False when there were fewer events than that.
    bool run() {
        const auto connect = [this] { syndar.connect(); };
        const auto accept = [this] { withCurrent([](auto& link) { link.completeHandshake(); }); };
        const auto close = [this] { withCurrent(&ScriptedConnection::closeFromServer); };
        const auto disconnect = [this] { syndar.disconnect(); };
        const auto timeOut = [this] { scheduler.advance(10s); };
        // Goes through a failover, a close by the server, a reconnect over a ready link and one
        // over a running attempt, waiting for timeouts, and a disconnect both during an attempt
        // and when ready. Each step relies on the state left by the one before.
        const std::function<void()> steps[] = {connect, close,      accept,  close,   connect,
                                               accept,  connect,    connect, timeOut, timeOut,
                                               connect, disconnect, connect, accept,  disconnect};
        // any_of() stops at the first true, so later steps cannot repair or hide what the
        // interference left behind.
        return std::ranges::any_of(steps, [this](const auto& step) {
            step();
            return _eventsToGo < 0;
        });
    }

    // Expects that run() has already interfered. The counter is below zero by then, so the
    // listeners no longer disturb anything here.
    void expectWorkingLink() {
        if (manager.getConnectionState() == ConnectionState::NOT_CONNECTED) {
            // Checked before connecting again, since a new attempt would start a timer of its own
            // and hide a forgotten one.
            EXPECT_TRUE(scheduler.isIdle());
            syndar.connect();
        }
        // The interference may have left an attempt or a finished link, so completing the
        // handshake has to work for both.
        withCurrent([](auto& link) { link.completeHandshake("7"); });
        ASSERT_TRUE(syndar.self()) << takeLog();
        // Exactly one of the two may be ready. Both would mean that an old link survived next to
        // the new one.
        EXPECT_NE(connection->isReady(), second->isReady());

        takeEvents();
        withCurrent(&ScriptedConnection::closeFromServer);
        // Closing the one link must end everything. A further event or a waiting timer would
        // betray a second attempt.
        EXPECT_THAT(takeEvents(), ElementsAre("SERVER_KILL_CONNECT", "DISCONNECT"));
        EXPECT_TRUE(scheduler.isIdle());
    }

private:
    // Events still to pass before the interference; negative once it has happened.
    int _eventsToGo;
};

void interfereInEveryEvent(const std::function<void(Syndar&)>& interference) {
    // Builds a new pair of links for each number and ends when the scenario has fewer events than
    // that. The loop also stops at the first failure, which would otherwise repeat for many
    // numbers.
    for (int eventNumber = 0; !testing::Test::HasFailure(); ++eventNumber) {
        SCOPED_TRACE(eventNumber);
        InterruptedLinks links(eventNumber, interference);
        if (!links.run()) {
            // Guards against a scenario that ends early or listeners that are never called, in
            // which case the test would pass after checking almost nothing.
            EXPECT_GT(eventNumber, 100);
            return;
        }
        links.expectWorkingLink();
    }
}

TEST(ConnectionReentry, ConnectFromInsideAnyEventLeavesOneWorkingLink) {
    interfereInEveryEvent([](Syndar& syndar) { syndar.connect(); });
}

TEST(ConnectionReentry, DisconnectFromInsideAnyEventLeavesNothingRunning) {
    interfereInEveryEvent(&Syndar::disconnect);
}

TEST(ConnectionReentry, DisposeFromInsideAnyEventIsFinal) {
    // Cannot share the loop above, because a disposed facade is not expected to connect again. It
    // is enough that no link and no timer remain.
    for (int eventNumber = 0; !HasFailure(); ++eventNumber) {
        InterruptedLinks links(eventNumber, &Syndar::dispose);
        if (!links.run()) {
            return;
        }
        EXPECT_EQ(links.manager.getConnectionState(), ConnectionState::NOT_CONNECTED) << eventNumber;
        EXPECT_TRUE(links.scheduler.isIdle()) << eventNumber;
    }
}

TEST_F(ConnectionManagerTest, ConnectingFromAKillNoticeCleansUpTheOldLinkFirst) {
    connect();
    takeEvents();
    // The reconnect comes from inside the first of two closing events. DISCONNECT must still come
    // before BEGIN_CONNECT, or listeners would take the end of the old link for that of the new
    // one.
    manager.addEventListener(ManagerEvent::SERVER_KILL_CONNECT, this, [this] { syndar.connect(); });
    connection->closeFromServer();
    EXPECT_THAT(takeEvents(), ElementsAre("SERVER_KILL_CONNECT", "DISCONNECT", "BEGIN_CONNECT", "SELECT_CONNECTION"));
}

}  // namespace
}  // namespace syndar
