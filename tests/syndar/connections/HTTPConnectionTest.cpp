/*
 * Exercises the HTTP transport against a real loopback peer that receives each request and answers
 * it by hand. A session opens with a hello (mode "d"), then keeps one long poll open (mode "c")
 * for incoming messages, while outgoing ones travel in batches (mode "s"). Two clocks are
 * involved: network traffic takes real time, so tests wait with receiveRequest(), reaches() or
 * logs(), whereas send and retry delays pass only through scheduler.advance(). Most tests
 * therefore start with awaitHello() or connectHttp() and finish by checking events, log lines and
 * an idle scheduler.
 */
#include "syndar/connections/HTTPConnection.h"

#include "support/syndar/LoopbackFixture.h"
#include "syndar/Errors.h"
#include "syndar/logger/Logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace syndar {
namespace {

using namespace std::chrono_literals;
using support::waitUntil;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using Form = std::map<std::string, std::string>;
using Request = support::LoopbackPeer::Request;

class HTTPConnectionTest : public support::LoopbackFixture {
protected:
    HTTPConnectionTest() { manager.addConnection(transport); }

    Request awaitHello() {
        syndar.connect();
        return peer.receiveRequest();
    }

    /// Returns the first long poll.
    Request connectHttp() {
        // One body may carry several messages, and the line break between two of them must not
        // count as stray content. Draining the events afterwards leaves each test with only those
        // it causes itself.
        peer.respond(awaitHello(), SERVER_HELLO + CLIENT_METADATA + "\n" + CLIENT_READY);
        Request poll = peer.receiveRequest();
        collectNotes();
        takeEvents();
        return poll;
    }

    /// An I/O error: the link breaks in the middle of the answer. Broken before it, the request would be sent again
    /// by the network stack itself.
    void cutOff(const Request& request) {
        // The header promises 100 bytes but only 3 follow, so the close is seen as a failure in
        // mid-answer.
        peer.send(request.link, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n<U>");
        peer.close(request.link);
    }

    void sendNote(const std::string& text) { syndar.getMessageManager().sendHRX("note", text); }

    // Batches and long polls count their rid separately, each from 1, and both counts run on
    // across sessions. The "&" in the session ID checks that form values are escaped.
    static Form batch(int number, const std::string& data) {
        return {{"mode", "s"}, {"rid", std::to_string(number)}, {"sid", "s&1"}, {"data", data}};
    }

    static Form longPoll(int number) { return {{"mode", "c"}, {"rid", std::to_string(number)}, {"sid", "s&1"}}; }

    std::shared_ptr<HTTPConnection> transport = std::make_shared<HTTPConnection>(HOST, peer.port());
};

TEST_F(HTTPConnectionTest, OpensASessionAndKeepsOneLongPollOpen) {
    const Request hello = awaitHello();
    EXPECT_THAT(hello.head, StartsWith("POST / HTTP/1.1"));
    EXPECT_THAT(hello.form(),
                ElementsAre(testing::Pair("data", StartsWith("<U><M>u65</M>")), testing::Pair("mode", "d")));
    peer.respond(hello, SERVER_HELLO);
    collectNotes();

    int number = 0;
    // Whatever a poll is answered with, the next one must follow: a ready message, an empty body,
    // notes around a stray element, and a body that is not well-formed. The last is dropped whole,
    // so "c" is never delivered although its own frame is complete.
    for (const auto& body : {CLIENT_READY, std::string(), note("a") + "<V/>" + note("b"), note("c") + "<U>"}) {
        const Request poll = peer.receiveRequest();
        EXPECT_EQ(poll.form(), longPoll(++number));
        peer.respond(poll, body);
    }
    EXPECT_EQ(peer.receiveRequest().form(), longPoll(5));
    EXPECT_THAT(notes, ElementsAre("a", "b"));
    EXPECT_THAT(takeEvents(), ElementsAre("READY"));
}

TEST_F(HTTPConnectionTest, BatchesWhatIsSentWithinTheDelayOrDuringARequest) {
    connectHttp();
    record("", *transport, ConnectionEvent::SEND_DATA);
    sendNote("a");
    sendNote("b");
    // The first note left at once and its request is still unanswered, so even after the delay "b"
    // has to wait and is joined by "c". One SEND_DATA event is therefore all there is.
    scheduler.advance(200ms);
    sendNote("c");
    EXPECT_EQ(takeEvents().size(), 1U);
    const Request first = peer.receiveRequest();
    EXPECT_EQ(first.form(), batch(1, note("a")));
    peer.respond(first, "");

    const Request second = peer.receiveRequest();
    EXPECT_EQ(second.form(), batch(2, note("b") + note("c")));
    takeEvents();
    // Here the answer comes first and the delay is what holds "d" back: the simulated clock stands
    // still during the 50 ms of real waiting, so nothing may be sent until it advances.
    sendNote("d");
    peer.respond(second, "");
    EXPECT_FALSE(waitUntil([&] { return !takeEvents().empty(); }, 50ms));
    scheduler.advance(200ms);
    EXPECT_EQ(peer.receiveRequest().form(), batch(3, note("d")));
}

TEST_F(HTTPConnectionTest, WithoutADelayWaitsOnlyForTheAnswerAndKeepsTheOrder) {
    connectHttp();
    transport->setSendDelay(HTTPConnection::NO_SEND_DELAY);
    // Sends "b" from inside the event for "a", when the first request is only just under way. It
    // must neither slip into that batch nor overtake it. The listener removes itself first, or the
    // event for "b" would send another note.
    transport->addEventListener(ConnectionEvent::SEND_DATA, this, [this] {
        transport->removeEventListeners(this);
        sendNote("b");
    });
    sendNote("a");
    const Request first = peer.receiveRequest();
    EXPECT_EQ(first.form(), batch(1, note("a")));
    peer.respond(first, "");
    EXPECT_EQ(peer.receiveRequest().form(), batch(2, note("b")));

    // Zero is no way to ask for sending without a delay; that takes the constant NO_SEND_DELAY.
    EXPECT_THROW(transport->setSendDelay(0ms), Error);
    EXPECT_THROW(transport->setRetryDelay(-1ms), Error);
}

TEST_F(HTTPConnectionTest, RetriesEachKindOfRequestUnchanged) {
    // Comparing whole bodies proves that the rid stays the same too, so a retry is a repetition
    // and not a new request.
    const auto retryOf = [&](const Request& request, const std::string& line) {
        cutOff(request);
        EXPECT_TRUE(logs(line));
        scheduler.advance(500ms);
        Request retry = peer.receiveRequest();
        EXPECT_EQ(retry.body, request.body);
        return retry;
    };
    peer.respond(retryOf(awaitHello(), "request failed.  Retrying in 500ms."), SERVER_HELLO + CLIENT_READY);
    retryOf(peer.receiveRequest(), "Incoming request failed. Retrying in 500ms.");
    sendNote("a");
    sendNote("b");
    peer.respond(retryOf(peer.receiveRequest(), "Outgoing request failed. Retrying in 500ms."), "");
    // "b" was queued while batch 1 failed and was repeated; it follows under number 2 only after
    // the retry is answered.
    EXPECT_EQ(peer.receiveRequest().form(), batch(2, note("b")));
}

TEST_F(HTTPConnectionTest, FailsAnAttemptThatIsAnsweredWithAnythingElse) {
    // A hello's answer is judged more strictly than a poll's: stray text or a stray element spoils
    // it even when a valid ready message follows. Redirects are not followed but fail like other
    // error statuses.
    const struct {
        std::string body;
        int status;
        std::string line;
    } cases[] = {
        {"<html>", 200, "XML parsing failed: <html>"},
        {"<html/>" + CLIENT_READY, 200, "Not HRX or malformed HRX: <html/>"},
        {"Please log in", 200, "Not HRX or malformed HRX: Please log in"},
        {"Welcome" + CLIENT_READY, 200, "Not HRX or malformed HRX: Welcome"},
        {"", 302, "Security error message follows: [HTTP status 302]. Disconnecting..."},
        {"Too large", 413, "u65 (CLIENT_HELLO) request failed. Security error message follows: [HTTP status 413]."},
        {"", 500, "Security error message follows: [HTTP status 500]. Disconnecting..."},
        {"<U><M>u84</M></U>", 200, "Server terminated session before READY state was achieved."},
        {"<U><M>u85</M></U>", 200,
         "Client attempted to reestablish an expired session or establish an unknown session."},
    };
    for (const auto& [body, status, line] : cases) {
        peer.respond(awaitHello(), body, status);
        EXPECT_TRUE(logs(line)) << line;
        EXPECT_THAT(takeEvents(), ElementsAre("CONNECT_FAILURE")) << line;
        // No retry may be left pending, and the next round needs a fresh start for its own hello.
        EXPECT_TRUE(scheduler.isIdle());
    }
}

TEST_F(HTTPConnectionTest, LogsABodyWithStrayPartsOnceAndWithoutItsSecrets) {
    const Request poll = connectHttp();
    takeLog();
    peer.respond(poll, "<V/><W/><U><M>u7</M><L><A>note</A><A>2</A><A/><A/><A>hunter2</A></L></U>");
    // By the time the next poll arrives, the previous body has been dealt with.
    peer.receiveRequest();
    EXPECT_THAT(notes, ElementsAre("hunter2"));
    // The note reaches its listener with its text intact, while the log shows that argument empty.
    // Two stray elements still give a single entry.
    EXPECT_EQ(takeLog(), "ERROR: [HTTP_CONNECTION] Received an invalid message. Not HRX or malformed HRX: "
                         "<V/><W/><U><M>u7</M><L><A>note</A><A>2</A><A></A><A></A><A></A></L></U>\n");
}

TEST_F(HTTPConnectionTest, AnErrorStatusEndsTheLinkAtOnceInsteadOfRetrying) {
    const struct {
        bool isOutgoing;
        int status;
        std::string line;
    } cases[] = {
        {false, 500, "Request for server update failed. Security error message follows: [HTTP status 500]."},
        {true, 413, "Request for server update failed. Security error message follows: [HTTP status 413]."},
    };
    for (const auto& [isOutgoing, status, line] : cases) {
        // Starts with the poll and swaps in the outgoing request where the case asks for it; the
        // poll then stays unanswered, so the status of the outgoing request alone must end the
        // link.
        Request refused = connectHttp();
        if (isOutgoing) {
            sendNote("turn");
            refused = peer.receiveRequest();
        }
        peer.respond(refused, "<html>No</html>", status);
        ASSERT_TRUE(reaches(ConnectionState::NOT_CONNECTED)) << status;
        EXPECT_TRUE(logs(line + " Disconnecting...")) << status;
        EXPECT_THAT(takeEvents(), ElementsAre("CLIENT_KILL_CONNECT", "DISCONNECT")) << status;
        EXPECT_TRUE(scheduler.isIdle()) << status;
    }
}

TEST_F(HTTPConnectionTest, ABodyThatIsTooLongEndsTheLink) {
    // One byte over the limit is enough. Unlike an error status, this is reported as
    // SERVER_KILL_CONNECT.
    peer.respond(connectHttp(), std::string(platform::HttpClient::MAXIMUM_BODY_SIZE + 1, ' '));
    ASSERT_TRUE(reaches(ConnectionState::NOT_CONNECTED));
    EXPECT_THAT(takeEvents(), ElementsAre("SERVER_KILL_CONNECT", "DISCONNECT"));
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(HTTPConnectionTest, IgnoresTheAnswerToAHelloOnceAListenerHasEndedItsAttempt) {
    // The listener runs before the body is interpreted, so by the time the hello is read its
    // attempt has been replaced by a new one.
    auto interference = transport->subscribe(ConnectionEvent::RECEIVE_DATA, [this] { syndar.connect(); });
    peer.respond(awaitHello(), SERVER_HELLO + CLIENT_READY);
    EXPECT_TRUE(logs("Redundant u66 (SERVER_HELLO) received. Ignoring."));

    interference = transport->subscribe(ConnectionEvent::RECEIVE_DATA, [this] { syndar.disconnect(); });
    // The replaced attempt has already sent its successor's hello, so it is received here without
    // another connect().
    peer.respond(peer.receiveRequest(), SERVER_HELLO + CLIENT_READY);
    EXPECT_TRUE(logs("u66 (SERVER_HELLO) received, but client is not connected. Ignoring."));
    EXPECT_THAT(takeEvents(), ElementsAre("CONNECT_FAILURE", "CONNECT_FAILURE"));
}

TEST_F(HTTPConnectionTest, DoesNotRetryOnceAListenerOfTheErrorHasDisconnected) {
    const Request poll = connectHttp();
    // At this level only errors reach the log, so that no lesser entry can trigger the disconnect
    // early.
    syndar.getLog().setLevel(Logger::ERROR);
    syndar.getLog().addEventListener(LogEvent::UPDATE, this, [this] { syndar.disconnect(); });
    cutOff(poll);
    EXPECT_TRUE(logs("Incoming request failed. Connection is closed, so no retry scheduled."));
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(HTTPConnectionTest, AnEndedSessionLeavesNothingForTheNext) {
    const Request poll = connectHttp();
    sendNote("sent");
    // "sent" is already on its way, so "stale" is still queued when the session ends.
    sendNote("stale");
    const Request open = peer.receiveRequest();
    peer.respond(poll, "<U><M>u84</M></U>");
    // The client itself has to drop the request that is still open.
    peer.awaitClose(open.link);
    EXPECT_THAT(takeEvents(), ElementsAre("SERVER_KILL_CONNECT", "DISCONNECT"));
    EXPECT_TRUE(scheduler.isIdle());

    connectHttp();
    sendNote("fresh");
    // Number 1 was used up by "sent"; "stale" must not turn up in front of "fresh".
    EXPECT_EQ(peer.receiveRequest().form(), batch(2, note("fresh")));
}

TEST_F(HTTPConnectionTest, AListenerThatReconnectsEndsTheOldBody) {
    const Request poll = connectHttp();
    syndar.getMessageManager().addMessageListener("note", {&manager, [this] { syndar.connect(); }});
    // The ready message behind the note belongs to the old session. Read on after the reconnect,
    // it would make the new attempt ready before its hello was answered.
    peer.respond(poll, note("a") + CLIENT_READY);
    const Request hello = peer.receiveRequest();
    EXPECT_FALSE(syndar.isReady());
    peer.respond(hello, SERVER_HELLO + CLIENT_READY);
    EXPECT_EQ(peer.receiveRequest().form(), longPoll(2));
}

TEST_F(HTTPConnectionTest, SendsTheRestOfTheAttemptToTheAffinityAddress) {
    // The hello names "localhost" as the host for later requests. The check stops at the colon
    // because the port comes from the running peer.
    peer.respond(awaitHello(), "<U><M>u66</M><L><A/><A>s</A><A/><A>true</A><A>localhost</A><A>5</A></L></U>");
    EXPECT_THAT(peer.receiveRequest().head, HasSubstr("Host: localhost:"));
}

}  // namespace
}  // namespace syndar
