#include "app/modules/pagecontroller/PageEvent.h"
#include "support/app/AppFixture.h"
#include "support/app/GameRecords.h"

#include <benchmark/benchmark.h>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using namespace TessaroGameConstants;

constexpr int GAMES = 50;

std::vector<GameVO> fiftyGames() {
    const std::string_view states[] = {GAMESTATE_PLAYING, GAMESTATE_PREPARING, GAMESTATE_OVER};
    const std::string_view modes[] = {FRIENDLY_GAME, RANKED_GAME, ADRENALINE_GAME, PASS_AND_PLAY_GAME};
    std::vector<GameVO> games;
    for (int index = 0; index < GAMES; ++index) {
        games.push_back(support::listedGame(std::to_string(index), states[index % 3], modes[index % 4], index % 2 == 0,
                                            "Opponent number " + std::to_string(index)));
    }
    return games;
}

/// The home page with its list of fifty games, long past the delay of an early list.
void startOnAFullHomePage(support::AppFixture& app) {
    app.startLoggedIn();
    app.server().listGames(fiftyGames());
    app.advance(1s);
    app.drawFrame();
}

/// From the old home page to a new one on the screen: tearing down, building and the first frame. The aim is 50 ms.
void changeToTheHomePage(benchmark::State& state) {
    support::AppFixture app;
    startOnAFullHomePage(app);
    double frames = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        app.send(PageEvent(PageEvent::HOME_PAGE));
        frames += app.drawFrame() ? 1 : 0;
    }
    state.counters["frames"] = frames;
}

/// A new list of fifty games, sorted, laid out and on the screen. The aim is 50 ms.
void redrawFiftyGames(benchmark::State& state) {
    support::AppFixture app;
    startOnAFullHomePage(app);
    const auto games = fiftyGames();
    double frames = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        app.server().listGames(games);
        frames += app.drawFrame() ? 1 : 0;
    }
    state.counters["frames"] = frames;
}

BENCHMARK(changeToTheHomePage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(redrawFiftyGames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace tessaro
