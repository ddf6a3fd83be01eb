/*
 * Measures the cost of receiving small frames and of a log call below the log level. The first
 * case completes the handshake by hand over a loopback socket, then sends a ready-made burst in
 * each iteration and pumps the event loop until the listener has counted the messages down to
 * zero. Connecting and building the burst stay outside the timed loop.
 */
#include "platform/runtime/Application.h"
#include "support/platform/LoopbackPeer.h"
#include "support/platform/WaitUntil.h"
#include "support/syndar/ScriptedSyndar.h"
#include "syndar/MessageManager.h"
#include "syndar/hrx/Frame.h"
#include "syndar/logger/Logger.h"

#include <benchmark/benchmark.h>

namespace syndar {
namespace {

// The zero byte ends a frame, so many frames can be joined into one string and sent together.
std::string onTheWire(std::string_view id, const std::vector<Argument>& arguments = {}) {
    return writeFrame(id, arguments) + '\0';
}

/// From bytes on a loopback socket to an application's listener, at the default log level. The aim is 200,000 a second.
void receiveSmallFrames(benchmark::State& state) {
    constexpr int FRAMES_PER_BURST = 1000;
    support::ScriptedSyndar library;
    support::LoopbackPeer server;
    library.syndar.connect("127.0.0.1", {server.port()});
    const auto link = server.accept();
    server.receiveMessage(link);
    server.send(link, onTheWire(HRX::CLIENT_READY));
    if (!support::waitUntil([&] { return library.syndar.isReady(); })) {
        state.SkipWithError("The handshake did not complete");
        return;
    }

    int outstanding = 0;
    library.syndar.getMessageManager().addMessageListener("CHAT", {&library, [&] { --outstanding; }});
    std::string burst;
    for (int frame = 0; frame < FRAMES_PER_BURST; ++frame) {
        burst += onTheWire(HRX::RECEIVE_MESSAGE, {"CHAT", "2", "7", "", "Good game!"});
    }
    for ([[maybe_unused]] auto iteration : state) {
        // Set before the send, since the listener lowers it from 1,000 as messages arrive. The
        // wait below ends when the last message of this burst has been heard, so bursts do not
        // overlap.
        outstanding = FRAMES_PER_BURST;
        server.send(link, burst);
        while (outstanding > 0) {
            platform::Application::processEvents();
        }
    }
    state.SetItemsProcessed(state.iterations() * FRAMES_PER_BURST);
}
BENCHMARK(receiveSmallFrames);

/// A line below the log level should cost one comparison.
void dropLogLine(benchmark::State& state) {
    support::ScriptedSyndar library;
    for ([[maybe_unused]] auto iteration : state) {
        library.syndar.getLog().debug("[CONNECTION] ", library.connection, " Send delay changed to: [", 200, "].");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(dropLogLine);

}  // namespace
}  // namespace syndar
