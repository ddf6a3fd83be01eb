/*
 * Times how the app gets from one menu page to another, and how pages take in long lists. Each
 * benchmark logs in through an app fixture, brings the home page to rest, then sends the app
 * events and draws the frame that follows. Pages are reached only through route and page events,
 * and the data of the lists is built before the timed loop.
 */
#include "app/events/FacebookFriendListEvent.h"
#include "app/events/UserStatsDataEvent.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "app/modules/pagecontroller/RouteEvent.h"
#include "support/app/AppFixture.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace tessaro {
namespace {

using Stats = UserStatsDataEvent;

constexpr const char* ROUTES[] = {PageEvent::SETTINGS_ROUTE, PageEvent::STATS_ROUTE, PageEvent::FIND_FRIENDS_FB_ROUTE};

/// The home page, drawn and at rest.
void startAtHome(support::AppFixture& app) {
    app.startLoggedIn();
    app.settle();
    // Draws until no frame is left, so that leftovers from the home page don't fall into the first
    // timed pass.
    while (app.drawFrame()) {
    }
}

/// From the home page to one of the routes, up to the first frame of the new page.
void pageChange(benchmark::State& state) {
    support::AppFixture app;
    startAtHome(app);
    const char* route = ROUTES[state.range(0)];
    for ([[maybe_unused]] const auto iteration : state) {
        app.send(RouteEvent(RouteEvent::START_ROUTE, route));
        app.drawFrame();

        // The way back is not timed. It must end with the home page at rest, or the next pass
        // would also pay for what this one left undone.
        state.PauseTiming();
        app.send(PageEvent(PageEvent::HOME_PAGE));
        app.settle();
        while (app.drawFrame()) {
        }
        state.ResumeTiming();
    }
    state.SetLabel(route);
}

/// A board of a hundred rows arrives on the statistics page and is drawn.
void leaderboardOfAHundred(benchmark::State& state) {
    support::AppFixture app;
    startAtHome(app);
    app.send(RouteEvent(RouteEvent::START_ROUTE, PageEvent::STATS_ROUTE));
    std::vector<ScoreVO> rows;
    // The rows come in falling order of score: place 1 has 8999, place 100 has 8900.
    for (int place = 1; place <= 100; ++place) {
        rows.push_back(
            {.username = "Player number " + std::to_string(place), .position = place, .score = 9000 - place});
    }
    // The player's own row lies outside the hundred, at position 1234.
    const ScoreVO own{.username = "Ada", .position = 1234, .score = 5};
    for ([[maybe_unused]] const auto iteration : state) {
        app.send(Stats(Stats::PROCESSED_TODAYS_SCORES, {}, rows, own));
        app.drawFrame();
    }
}

/// Five hundred friends arrive on the friends page and are drawn.
void fiveHundredFriends(benchmark::State& state) {
    support::AppFixture app;
    startAtHome(app);
    FacebookFriendList list;
    // Names run against the ids, from "Friend 500" with id 0 to "Friend 1" with id 499. Every
    // fifth friend has the app installed, 100 in all.
    for (int index = 0; index < 500; ++index) {
        list.friends.push_back({.name = "Friend " + std::to_string(500 - index),
                                .id = std::to_string(index),
                                .installed = index % 5 == 0});
    }
    for ([[maybe_unused]] const auto iteration : state) {
        // Opening the page is kept out of the time; only the arrival of the list and its frame
        // count.
        state.PauseTiming();
        app.send(RouteEvent(RouteEvent::START_ROUTE, PageEvent::FIND_FRIENDS_FB_ROUTE));
        app.drawFrame();
        state.ResumeTiming();
        app.send(FacebookFriendListEvent(FacebookFriendListEvent::VALIDATE_FRIENDS_LIST_COMPLETE, list));
        app.drawFrame();
    }
}

BENCHMARK(pageChange)->DenseRange(0, std::size(ROUTES) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(leaderboardOfAHundred)->Unit(benchmark::kMillisecond);
BENCHMARK(fiveHundredFriends)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaro
