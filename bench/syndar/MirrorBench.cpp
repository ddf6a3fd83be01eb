#include "support/syndar/ScriptedSyndar.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace syndar {
namespace {

// The server may send notices this large at any time, and the library runs on the app's only thread. The aim is
// under one second for 50,000 entries of each kind.
constexpr int ENTRIES = 50'000;
constexpr std::string_view LOBBY = "games.lobby";

/// A facade that is ready, as client "1", at the default log level.
std::unique_ptr<support::ScriptedSyndar> readyLibrary() {
    auto library = std::make_unique<support::ScriptedSyndar>();
    library->connect();
    return library;
}

std::string clientID(int entry) {
    return std::to_string(entry + 2);
}

std::string userID(int entry) {
    return "player" + std::to_string(entry);
}

/// One list of every client on the server, each logged in.
support::Frame clientList(int entries) {
    std::string list;
    for (int entry = 0; entry < entries; ++entry) {
        list += (entry == 0 ? "" : "|") + clientID(entry) + "|" + userID(entry);
    }
    return {"u101", "", list};
}

void feedClientList(support::ScriptedSyndar& library, int entries) {
    library.receive(clientList(entries));
}

void feedOccupants(support::ScriptedSyndar& library, int entries) {
    for (int entry = 0; entry < entries; ++entry) {
        library.receive({"u36", std::string(LOBBY), clientID(entry), userID(entry), "", ""});
    }
}

void feedWatchedRooms(support::ScriptedSyndar& library, int entries) {
    for (int entry = 0; entry < entries; ++entry) {
        library.receive({"u39", "games.table" + std::to_string(entry)});
    }
}

using Feed = void (*)(support::ScriptedSyndar&, int);

void enterLobby(support::ScriptedSyndar& library, int) {
    library.receive({"u6", std::string(LOBBY)});
}

/// Fills the mirror with all three lists, in the lobby.
void holdEverything(support::ScriptedSyndar& library, int entries) {
    enterLobby(library, entries);
    feedClientList(library, entries);
    feedOccupants(library, entries);
    feedWatchedRooms(library, entries);
}

void disconnect(support::ScriptedSyndar& library, int) {
    library.connection->closeFromServer();
}

/// Times `feed` alone, on a fresh library each time after `prepare`; building and destroying it is not counted.
void timeFeeding(benchmark::State& state, Feed feed, Feed prepare = nullptr) {
    const int entries = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        auto library = readyLibrary();
        if (prepare) {
            prepare(*library, entries);
        }
        const auto start = std::chrono::steady_clock::now();
        feed(*library, entries);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetItemsProcessed(state.iterations() * entries);
}

void receiveClientList(benchmark::State& state) {
    timeFeeding(state, feedClientList);
}

void receiveOccupants(benchmark::State& state) {
    timeFeeding(state, feedOccupants, enterLobby);
}

void receiveWatchedRooms(benchmark::State& state) {
    timeFeeding(state, feedWatchedRooms);
}

/// The clean-up at a disconnect, once the three lists above are held.
void cleanUpAfterDisconnect(benchmark::State& state) {
    timeFeeding(state, disconnect, holdEverything);
}

void largeNotices(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(ENTRIES)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}

BENCHMARK(receiveClientList)->Apply(largeNotices);
BENCHMARK(receiveOccupants)->Apply(largeNotices);
BENCHMARK(receiveWatchedRooms)->Apply(largeNotices);
BENCHMARK(cleanUpAfterDisconnect)->Apply(largeNotices);

}  // namespace
}  // namespace syndar
