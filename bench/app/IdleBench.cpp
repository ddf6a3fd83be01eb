#include "app/events/CreateGameEvent.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "app/modules/pagecontroller/RouteEvent.h"
#include "support/app/AppFixture.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace tessaro {
namespace {

using namespace std::chrono_literals;

/// How long the screen is watched once it has settled.
constexpr platform::Milliseconds STILL_TIME = 10s;

struct Screen {
    const char* name;
    std::function<void(support::AppFixture&)> reach;
};

void toRoute(support::AppFixture& app, std::string_view route) {
    app.startLoggedIn();
    app.send(RouteEvent(RouteEvent::START_ROUTE, route));
}

const Screen SCREENS[] = {
    {"login", [](support::AppFixture& app) { app.startOnline(); }},
    {"home",
     [](support::AppFixture& app) {
         // Until the server's game list comes, the home page shows that it is loading.
         app.startLoggedIn();
         app.server().listGames({});
     }},
    {"offlineHome", [](support::AppFixture& app) { app.startOffline(); }},
    {"settings", [](support::AppFixture& app) { toRoute(app, PageEvent::SETTINGS_ROUTE); }},
    {"stats", [](support::AppFixture& app) { toRoute(app, PageEvent::STATS_ROUTE); }},
    {"passAndPlayGame",
     [](support::AppFixture& app) {
         app.startOffline();
         app.send(
             CreateGameEvent(CreateGameEvent::CREATE_GAME, TessaroGameConstants::PASS_AND_PLAY_GAME, 0, "Bob", "Ann"));
     }},
};

/// Shows a screen, lets it settle, and counts what happens while nothing moves: the aim is no frame and no timer.
void idleScreen(benchmark::State& state) {
    const Screen& screen = SCREENS[state.range(0)];
    for ([[maybe_unused]] const auto iteration : state) {
        support::AppFixture app;
        screen.reach(app);
        app.settle();
        while (app.drawFrame()) {
        }

        int wakeUps = 0;
        int frames = 0;
        const auto end = app.scheduler.now() + STILL_TIME;
        for (auto due = app.scheduler.nextDueTime(); due && *due <= end; due = app.scheduler.nextDueTime()) {
            app.advance(std::max(*due - app.scheduler.now(), platform::Milliseconds{0}));
            ++wakeUps;
            frames += app.drawFrame() ? 1 : 0;
        }
        state.SetLabel(std::string(screen.name) + ", " + std::string(app.currentPage()));
        state.counters["timersRun"] = wakeUps;
        state.counters["framesDrawn"] = frames;
    }
}

BENCHMARK(idleScreen)->DenseRange(0, std::size(SCREENS) - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaro
