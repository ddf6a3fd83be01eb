/*
 * Checks how a socket cuts the bytes it receives into messages at zero bytes, and how it reports
 * closes and errors. Listeners write every event into one string, data in brackets and the others
 * as words, so that hears() waits for an exact sequence. A test opens the link first, which gives
 * it the peer's end to send on and close.
 */
#include "platform/runtime/TextSocket.h"

#include "support/platform/LoopbackPeer.h"
#include "support/platform/WaitUntil.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::string_view_literals;

class TextSocketTest : public testing::Test {
protected:
    TextSocketTest() {
        socket->addEventListener(TextSocketEvent::DATA, &owner,
                                 [this](const TextSocketEvent& event) { heard += '[' + event.text + ']'; });
        socket->addEventListener(TextSocketEvent::CLOSE, &owner, [this] { heard += "close"; });
        socket->addEventListener(TextSocketEvent::IO_ERROR, &owner, [this] { heard += "error"; });
    }

    support::LoopbackPeer::LinkID open() {
        socket->connect("127.0.0.1", peer.port());
        EXPECT_TRUE(support::waitUntil([this] { return socket->isConnected(); }));
        return peer.accept();
    }

    bool hears(std::string_view expected) {
        return support::waitUntil([&] { return heard == expected; });
    }

    support::LoopbackPeer peer;
    std::unique_ptr<TextSocket> socket = std::make_unique<TextSocket>();
    Owner owner;
    std::string heard;
};

TEST_F(TextSocketTest, CutsAtZeroBytesAndDeliversAllBeforeTheClose) {
    const auto link = open();
    peer.send(link, "one\0tw"sv);
    // Waiting here makes sure that "tw" came apart from its ending, so the socket has to keep it
    // until the next bytes complete "two".
    ASSERT_TRUE(hears("[one]")) << heard;
    peer.send(link, "o\0three\0rest"sv);
    peer.close(link);
    // The "rest" never got its zero byte and is dropped, not delivered as a message.
    EXPECT_TRUE(hears("[one][two][three]close")) << heard;
}

TEST_F(TextSocketTest, MayBeDestroyedByAListenerAndStillWritesWhatIsPending) {
    // The fixture's listener was added earlier and notes the message before this one destroys the
    // socket. The second message may already have arrived by then, but must not be delivered.
    socket->addEventListener(TextSocketEvent::DATA, &owner, [this] {
        socket->send("bye");
        socket.reset();
    });
    const auto link = open();
    peer.send(link, "one\0two\0"sv);
    // The zero byte at the end is added by the socket, as the listener sent only "bye".
    EXPECT_EQ(peer.awaitClose(link), "bye\0"sv);
    EXPECT_EQ(heard, "[one]");
}

TEST_F(TextSocketTest, FailsOnAnEndlessMessageAndOnARefusal) {
    peer.send(open(), std::string(TextSocket::MAXIMUM_MESSAGE_SIZE + 1, 'x'));
    ASSERT_TRUE(hears("error")) << heard;

    peer.stopListening();
    // The same socket is used again after its failure. Its error must come later from the event
    // loop, so the text is still unchanged right after the call.
    socket->connect("127.0.0.1", peer.port());
    EXPECT_EQ(heard, "error") << "a notice came from inside the call";
    EXPECT_TRUE(hears("errorerror")) << heard;
}

}  // namespace
}  // namespace platform
