/*
 * Tests how the message manager registers listeners, delivers messages, survives failures and logs
 * what it sends. The fixture starts each test connected and with an empty log, so the exact log
 * texts below hold just what the test itself caused. Messages are handled within `receive`, which
 * is why results can be checked straight after it.
 */
#include "syndar/MessageManager.h"

#include "support/syndar/SyndarFixture.h"
#include "syndar/logger/Logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace syndar {
namespace {

using support::Frames;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Being an `Owner`, it ties its registrations to its own life, which the test with `doomed`
// depends on.
struct Ear final : platform::Owner {
    void hear(const Message& message) { heard.push_back(message.optional(0)); }

    std::vector<std::string> heard;
};

class MessageManagerTest : public support::SyndarFixture {
protected:
    MessageManager& messages = syndar.getMessageManager();
    Ear ear;
    const ListenerFunction listener{&ear, &Ear::hear};
};

TEST_F(MessageManagerTest, HoldsAFunctionOncePerName) {
    EXPECT_TRUE(messages.addMessageListener("note", listener));
    // The same owner and method count as the same listener, even when a third argument is given
    // that the first registration did not have.
    EXPECT_FALSE(messages.addMessageListener("note", {&ear, &Ear::hear}, {{"lobby"}}));
    receive({"note", "one"});
    EXPECT_TRUE(messages.removeMessageListener("note", listener));
    EXPECT_FALSE(messages.removeMessageListener("note", listener));
    receive({"note", "two"});

    EXPECT_THAT(ear.heard, ElementsAre("one"));
    EXPECT_EQ(takeLog(), "WARN: Message delivery failed. No listeners found. Message: note.\n");
}

TEST_F(MessageManagerTest, DeliversToThoseRegisteredAtTheStartWhoseOwnersStillLive) {
    Ear late;
    auto doomed = std::make_unique<Ear>();
    // Runs first for "one", while that message is being delivered. `listener` still hears it
    // although just removed, `late` does not although just added, and `doomed` is gone before its
    // turn. For "two" it runs again, but adding `late` a second time has no effect, so `late`
    // hears the text once.
    const auto meddle = [&] {
        messages.removeMessageListener("note", listener);
        messages.addMessageListener("note", {&late, &Ear::hear});
        doomed.reset();
    };
    messages.addMessageListener("note", {this, meddle});
    messages.addMessageListener("note", {doomed.get(), &Ear::hear});
    messages.addMessageListener("note", listener);
    receive({"note", "one"});
    receive({"note", "two"});

    EXPECT_THAT(ear.heard, ElementsAre("one"));
    EXPECT_THAT(late.heard, ElementsAre("two"));
}

TEST_F(MessageManagerTest, LogsAFailedMessageAndHandlesTheNext) {
    messages.addMessageListener("bad", {this, [] { throw std::logic_error("Broken."); }});
    // Registered behind the listener that throws, so it never hears "one": a failure ends the
    // delivery of that message, but not of the next.
    messages.addMessageListener("bad", listener);
    messages.addMessageListener("note", listener);
    receive({"bad", "one"});
    // Two arguments, where the facade's own listener for this message takes one.
    receive({"u29", "too", "many"});
    receive({"note", "two"});

    EXPECT_THAT(ear.heard, ElementsAre("two"));
    EXPECT_EQ(takeLog(), "ERROR: [MESSAGE_MANAGER] Could not handle message [bad]. Broken.\n"
                         "ERROR: [MESSAGE_MANAGER] Could not handle message [u29]. Message [u29] has 2 argument(s), "
                         "but its listener takes at most 1.\n");
}

TEST_F(MessageManagerTest, EmptiesTheRegistryAtADisconnectUnlessToldNotTo) {
    messages.addMessageListener("note", listener);
    messages.removeMessageListenersOnDisconnect(false);
    connection->closeFromServer();
    EXPECT_TRUE(messages.hasMessageListener("note", listener));
    EXPECT_EQ(messages.getTotalMessages(), 0);

    messages.removeMessageListenersOnDisconnect(true);
    connect();
    // The three are the handshake's frames u66, u29 and u63. The count starts again with the
    // connection, as the zero above shows.
    EXPECT_EQ(messages.getNumMessagesReceived(), 3);
    connection->closeFromServer();
    EXPECT_FALSE(messages.hasMessageListener("note", listener));
}

TEST_F(MessageManagerTest, SendsSecretsButNeverLogsThem) {
    // The line about a sent HRX has level DEBUG and would otherwise not be certain to appear.
    syndar.getLog().setLevel(Logger::DEBUG);
    // The client's ID becomes part of the session ID in the server's hello, which gives the log a
    // text to be searched for.
    connect("secret");
    EXPECT_THAT(takeLog(), Not(HasSubstr("session-secret")));

    EXPECT_TRUE(messages.sendHRXObject(HRX(HRX::LOGIN, {"ann", "hunter2"})));
    EXPECT_EQ(takeLog(), "DEBUG: [MESSAGE_MANAGER] HRX sent: <U><M>u14</M><L><A>ann</A><A></A></L></U>\n");

    syndar.disconnect();
    // Drops the lines about the disconnect, so that the next check sees just the refused login.
    takeLog();
    EXPECT_FALSE(messages.sendHRX(HRX::LOGIN, "ann", "hunter2"));
    EXPECT_EQ(takeLog(), "WARN: [MESSAGE_MANAGER] Connection not ready. HRX not sent. Message: u14. Arguments: ann,\n");
    // The one frame is the first login with its password in full, blank though it was in the log.
    // The refused login left none.
    EXPECT_EQ(takeSent(), (Frames{{"u14", "ann", "hunter2"}}));
}

}  // namespace
}  // namespace syndar
