/*
 * Exercises the socket transport against a loopback peer, where each message is one XML document
 * ended by a zero byte. connectSocket() plays the server's side of the handshake and leaves the
 * link and the client's hello in fields. The tests then cover framing, closing from either side
 * and the fallback to HTTP when the socket closes before the session is ready.
 */
#include "syndar/connections/XMLSocketConnection.h"

#include "platform/runtime/Application.h"
#include "support/syndar/LoopbackFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace syndar {
namespace {

using namespace std::chrono_literals;
using support::waitUntil;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class XMLSocketConnectionTest : public support::LoopbackFixture {
protected:
    // ASSERT_TRUE needs a function that returns void, so the results are handed over through link
    // and hello.
    void connectSocket() {
        syndar.connect(HOST, {peer.port()});
        link = peer.accept();
        hello = peer.receiveMessage(link);
        peer.send(link, SERVER_HELLO + '\0' + CLIENT_METADATA + '\0' + CLIENT_READY + '\0');
        ASSERT_TRUE(reaches(ConnectionState::READY));
        collectNotes();
        takeEvents();
    }

    support::LoopbackPeer::LinkID link = 0;
    std::string hello;
};

TEST_F(XMLSocketConnectionTest, SendsTheHelloAndWhatIsPendingAtAClose) {
    connectSocket();
    EXPECT_THAT(hello, testing::MatchesRegex(R"(<U><M>u65</M><L><A>Syndar</A><A>[^<(]+\([a-z, ]+\); )"
                                             R"(2\.0\.1 \(Build 1271\)</A><A>1\.10\.3</A></L></U>)"));
    EXPECT_EQ(syndar.getSessionID(), "s&1");

    // Keeps hold of the connection so that it can still be used after the disconnect.
    const auto socket = manager.getActiveConnection();
    syndar.getMessageManager().sendHRX(HRX::LOGOFF, "ann", "a&b");
    syndar.disconnect();
    socket->send("<U/>");
    // The logoff must arrive before the close, and "<U/>" must not. The explicit std::string is
    // needed because adding '\0' to a bare literal would be pointer arithmetic.
    EXPECT_EQ(peer.awaitClose(link), std::string("<U><M>u86</M><L><A>ann</A><A><![CDATA[a&b]]></A></L></U>") + '\0');
    EXPECT_THAT(takeLog(), EndsWith("Socket is not open. Message not sent.\n"));
    EXPECT_THAT(takeEvents(), ElementsAre("CLIENT_KILL_CONNECT", "DISCONNECT"));
}

TEST_F(XMLSocketConnectionTest, ReadsFramesSplitAtAnyByte) {
    connectSocket();
    for (const char byte : note("é") + '\0' + note("𝄞") + '\0') {
        peer.send(link, {&byte, 1});
        // Lets the client read after every byte. Otherwise several could arrive together and no
        // character, such as the four bytes of "𝄞", would be split.
        platform::Application::processEvents(1ms);
    }
    ASSERT_TRUE(waitUntil([&] { return notes.size() == 2; }));
    EXPECT_THAT(notes, ElementsAre("é", "𝄞"));
}

TEST_F(XMLSocketConnectionTest, SkipsMalformedFramesAndDeliversTheLastOneBeforeAClose) {
    connectSocket();
    // The first three frames yield nothing: one is unclosed, one has the wrong root, and one holds
    // two documents, which an HTTP body may do but a frame may not. The good frame "c" is followed
    // directly by the close and must still be delivered.
    peer.send(link, std::string("<U>") + '\0' + "<V/>" + '\0' + note("a") + note("b") + '\0' + note("c") + '\0');
    peer.close(link);
    ASSERT_TRUE(reaches(ConnectionState::NOT_CONNECTED));
    EXPECT_THAT(notes, ElementsAre("c"));
    EXPECT_THAT(takeLog(),
                HasSubstr("ERROR: [XMLSOCKET_CONNECTION] Received invalid message (not HRX or malformed HRX): <V/>\n"));
    EXPECT_THAT(takeEvents(), ElementsAre("SERVER_KILL_CONNECT", "DISCONNECT"));
}

TEST_F(XMLSocketConnectionTest, AnErrorAfterReadyIsACloseAndNoReasonToFailOver) {
    connectSocket();
    // One character beyond the limit makes the socket fail without a complete message.
    peer.send(link, std::string(platform::TextSocket::MAXIMUM_MESSAGE_SIZE + 1, 'x'));
    ASSERT_TRUE(reaches(ConnectionState::NOT_CONNECTED));
    EXPECT_THAT(takeEvents(), ElementsAre("SERVER_KILL_CONNECT", "DISCONNECT"));
}

TEST_F(XMLSocketConnectionTest, AListenerThatReplacesTheConnectionEndsTheOldBatch) {
    connectSocket();
    syndar.getMessageManager().addMessageListener("note", {&manager, [this] {
                                                               syndar.connect(HOST, {peer.port()});
                                                               // Collects notes on the new connection as well, so
                                                               // that "b" would show up if the old batch went on.
                                                               collectNotes();
                                                           }});
    peer.send(link, note("a") + '\0' + note("b") + '\0');
    EXPECT_EQ(peer.receiveMessage(peer.accept()), hello);
    EXPECT_THAT(notes, ElementsAre("a"));
}

TEST_F(XMLSocketConnectionTest, FailsOverToHttpOnTheSamePort) {
    syndar.connect(HOST, {peer.port()});
    link = peer.accept();
    peer.receiveMessage(link);
    // Closing before the ready message triggers the fallback. The application sees only READY,
    // with no failure event for the socket.
    peer.close(link);
    peer.respond(peer.receiveRequest(), SERVER_HELLO + CLIENT_READY);
    ASSERT_TRUE(reaches(ConnectionState::READY));
    EXPECT_EQ(manager.getActiveConnection()->getType(), "HTTP");
    EXPECT_THAT(takeEvents(), ElementsAre("READY"));
    EXPECT_THAT(takeLog(), HasSubstr("Status: [Server closed connection before READY state was achieved.]"));
}

TEST_F(XMLSocketConnectionTest, FailsWhereNothingListensAndAtOnceOnAnImpossiblePort) {
    // With the fallback on, a failed socket would lead to an HTTP attempt instead of a final
    // failure.
    syndar.disableHTTPFailover();
    peer.stopListening();
    syndar.connect(HOST, {peer.port()});
    ASSERT_TRUE(reaches(ConnectionState::NOT_CONNECTED));
    // 65536 is one above the highest TCP port. The failure is expected before connect() returns,
    // so nothing waits for it.
    syndar.connect(HOST, {65536});
    EXPECT_THAT(takeEvents(), ElementsAre("CONNECT_FAILURE", "CONNECT_FAILURE"));
}

}  // namespace
}  // namespace syndar
