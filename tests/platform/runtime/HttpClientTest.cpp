/*
 * Drives an HTTP client against a peer on the loopback, with timeouts on a scheduler that moves
 * only when a test advances it. A test sends a request, lets the peer read it and then answer,
 * refuse or stay silent, and waits for the callback to fill in the response. That wait comes last,
 * since the answer depends on what the peer or the clock has done before it.
 */
#include "platform/runtime/HttpClient.h"

#include "support/platform/LoopbackPeer.h"
#include "support/platform/ManualScheduler.h"
#include "support/platform/TlsPeer.h"
#include "support/platform/WaitUntil.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Outcome = HttpResponse::Outcome;

class HttpClientTest : public testing::Test {
protected:
    void send(const HttpRequest& request) {
        // Without this, outcome() could return at once with the answer to an earlier request of
        // the same test.
        response.reset();
        call = client.send(request, &owner, [this](const HttpResponse& answer) {
            // The handle is destroyed inside its own callback, which the client has to bear. The
            // answer is read after that, so it must outlive the call.
            call.reset();
            response = answer;
        });
    }

    Outcome outcome() {
        // A failed wait does not end the function; value() then throws, which fails the test
        // instead of reading an empty answer.
        EXPECT_TRUE(support::waitUntil([this] { return response.has_value(); }));
        return response.value().outcome;
    }

    support::LoopbackPeer peer;
    support::ManualScheduler scheduler;
    HttpClient client{scheduler};
    Owner owner;
    std::unique_ptr<HttpCall> call;
    std::optional<HttpResponse> response;
};

TEST_F(HttpClientTest, PostsAFormAndReturnsTheBody) {
    send({.url = peer.url(), .form = {{"data", "a+b &c=é"}, {"mode", "d"}}});
    const auto request = peer.receiveRequest();
    // A bare plus would read as a space in a form, so it goes out as %2B. The é becomes its two
    // UTF-8 bytes, C3 and A9.
    EXPECT_EQ(request.body, "data=a%2Bb%20%26c%3D%C3%A9&mode=d");
    peer.respond(request, "thanks");
    EXPECT_EQ(outcome(), Outcome::Success);
    EXPECT_EQ(response->body, "thanks");
    // An answered request must leave no timeout behind.
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(HttpClientTest, TellsTheFailuresApart) {
    send({.url = peer.url()});
    peer.respond(peer.receiveRequest(), "sorry", 503);
    EXPECT_EQ(outcome(), Outcome::BadAnswer);

    send({.url = peer.url()});
    peer.respond(peer.receiveRequest(), std::string(HttpClient::MAXIMUM_BODY_SIZE + 1, 'x'));
    EXPECT_EQ(outcome(), Outcome::BadAnswer);

    send({.url = peer.url()});
    const auto unanswered = peer.receiveRequest();
    scheduler.advance(15s);
    EXPECT_EQ(outcome(), Outcome::TimedOut);
    peer.awaitClose(unanswered.link);

    peer.stopListening();
    for (const std::string& url : {peer.url(), std::string("file:///etc/passwd")}) {
        send({.url = url});
        EXPECT_EQ(outcome(), Outcome::Unreachable) << url;
    }
}

TEST_F(HttpClientTest, AnHttpsHostMustShowACertificateThatIsTrusted) {
    const support::TlsPeer host;
    send({.url = host.url()});
    EXPECT_EQ(outcome(), Outcome::Unreachable);

    // A client keeps its links to a host, and with them what it was told to trust when it made them.
    host.trustItsCertificate();
    HttpClient trusting(scheduler);
    std::optional<HttpResponse> answer;
    const auto call = trusting.send({.url = host.url()}, &owner, [&](const HttpResponse& done) { answer = done; });
    ASSERT_TRUE(support::waitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->outcome, Outcome::Success) << answer->error;
    EXPECT_EQ(answer->body, "hello");
}

TEST_F(HttpClientTest, DroppingTheCallClosesItSilently) {
    send({.url = peer.url()});
    const auto request = peer.receiveRequest();
    call.reset();
    peer.awaitClose(request.link);
    // A minute outlasts the 15 seconds after which an unanswered request times out, so a timer
    // left behind would show up as a response.
    scheduler.advance(1min);
    EXPECT_FALSE(response);
}

}  // namespace
}  // namespace platform
