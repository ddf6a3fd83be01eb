/*
 * Checks which events follow a request to move between pages. A request on the bus runs a command,
 * which consults the route model and sends further events; the fixture writes the names of these
 * down in order as one string. Most tests compare that string, and the last one drives the model
 * alone with a route table of its own.
 */
#include "app/modules/pagecontroller/PageControllerCommand.h"
#include "app/modules/pagecontroller/PageControllerModel.h"
#include "app/modules/pagecontroller/PageControllerStartupCommand.h"
#include "app/modules/pagecontroller/RouteEvent.h"
#include "platform/injection/CommandMap.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using Page = PageEvent;

class PageController : public testing::Test, public platform::Owner {
protected:
    PageController() {
        constexpr platform::EventType<platform::Event> STARTED{"started"};
        // The commands get the fixture's own model through its interface, so the tests can read
        // the state that the commands leave behind.
        injector.mapValue<IPageControllerModel>(model);
        commands.mapEvent<PageControllerStartupCommand>(STARTED);
        commands.mapEvent<PageControllerCommand>(Page::NEXT_PAGE);
        commands.mapEvent<PageControllerCommand>(Page::BACK_PAGE);
        commands.mapEvent<PageControllerCommand>(RouteEvent::START_ROUTE);
        for (const RouteVO& route : Page::PAGE_ROUTES) {
            for (const PageName page : route.events) {
                // The command is mapped before the recorder, so the destroyPage that it sends
                // while handling a page is written down ahead of that page.
                commands.mapEvent<PageControllerCommand>(page);
                record(page);
            }
        }
        record(Page::DESTROY_PAGE);
        record(RouteEvent::ROUTE_STARTED);
        record(RouteEvent::ROUTE_ENDED);
        bus.dispatchEvent(platform::Event(STARTED));
    }

    /// The events that follow a request, with each page where the page factory would hear it.
    std::string answerTo(const PageEvent& request) {
        // Clearing first drops whatever the setup or an earlier request has left.
        heard.clear();
        bus.dispatchEvent(request);
        return heard;
    }

    template <class E>
    void record(platform::EventType<E> type) {
        // The space is added only between names, so a single event gives its bare name and no
        // event gives an empty string.
        bus.addEventListener(type, this, [this, type] { (heard += heard.empty() ? "" : " ") += type.text(); });
    }

    PageControllerModel model{Page::PAGE_ROUTES};
    platform::EventDispatcher bus;
    platform::Injector injector;
    // The command map is built from the bus and the injector, which therefore have to stand above
    // it.
    platform::CommandMap commands{bus, injector};
    std::string heard;
};

TEST_F(PageController, LeadsBackAndOnFromEveryPage) {
    const auto* homeFromStart = "routeStarted destroyPage tessaroHomePage";
    const auto* homeFromEnd = "routeEnded destroyPage tessaroHomePage";
    // An empty back means that nothing at all is sent, not even destroyPage. Stepping back over
    // the start of a route gives routeStarted, and going on past its end gives routeEnded.
    const struct {
        PageName page;
        std::string_view back, next;
    } cases[] = {
        {Page::FIRST_TIME_LOADING_PAGE, "", "routeEnded destroyPage firstTimeLoadingPage"},
        {Page::LOGIN_PAGE, "", homeFromEnd},
        {Page::HOME_PAGE, "", "destroyPage tessaroGamePage"},
        {Page::GAME_PAGE, "destroyPage tessaroHomePage", homeFromEnd},
        {Page::SETTINGS_PAGE, homeFromStart, "destroyPage tessaroCreditsPage"},
        {Page::CREDITS_PAGE, "destroyPage tessaroSettingsPage", homeFromEnd},
        {Page::STATS_PAGE, homeFromStart, homeFromEnd},
        {Page::FIND_FRIENDS_FACEBOOK_PAGE, homeFromStart, homeFromEnd},
    };
    for (const auto& [page, back, next] : cases) {
        bus.dispatchEvent(Page(page));
        EXPECT_EQ(answerTo(Page(Page::BACK_PAGE)), back) << page.text();
        // The back request may have moved to another page, so the page is entered again before
        // next is tried.
        bus.dispatchEvent(Page(page));
        EXPECT_EQ(answerTo(Page(Page::NEXT_PAGE)), next) << page.text();
    }
}

TEST_F(PageController, StartsOnlyKnownRoutes) {
    EXPECT_TRUE(model.isFirstPage());
    EXPECT_EQ(answerTo(RouteEvent(RouteEvent::START_ROUTE, Page::MAIN_ROUTE)), "destroyPage tessaroHomePage");
    // The route restarts in the same way when the third argument is false.
    EXPECT_EQ(answerTo(RouteEvent(RouteEvent::START_ROUTE, Page::MAIN_ROUTE, false)), "destroyPage tessaroHomePage");
    EXPECT_FALSE(model.isFirstPage());

    EXPECT_EQ(answerTo(RouteEvent(RouteEvent::START_ROUTE, "nowhere")), "");
    // CREATE_PAGE is not a page of any route, so the current page stays as it was.
    model.updateCurrentPage(Page::CREATE_PAGE.text());
    EXPECT_EQ(model.currentPageName(), Page::HOME_PAGE);
}

TEST_F(PageController, KeepsTheOldPageWhenAsked) {
    // The false leaves out destroyPage, yet the model still moves on to the new page.
    EXPECT_EQ(answerTo(Page(Page::STATS_PAGE, "", false)), "tessaroStatsPage");
    EXPECT_EQ(model.currentPageName(), Page::STATS_PAGE);
}

TEST(PageControllerModel, RouteWithOpenEndsLeadsToWhereItWasEntered) {
    // The second route has a single page, entered here from the game page, so both ways out of it
    // lead back there.
    PageControllerModel model({{"first", {Page::HOME_PAGE, Page::GAME_PAGE}}, {"second", {Page::STATS_PAGE}}});
    model.updateCurrentPage(Page::GAME_PAGE.text());

    ASSERT_EQ(model.getStartOfRouteEvent("second"), Page::STATS_PAGE);
    model.updateCurrentPage(Page::STATS_PAGE.text());
    EXPECT_EQ(model.getPreviousPageEvent(), Page::GAME_PAGE);
    EXPECT_EQ(model.getNextPageEvent(), Page::GAME_PAGE);

    // Going back there forgets it, and the route then wraps round.
    model.updateCurrentPage(Page::GAME_PAGE.text());
    // The first route is home then game, so next from game wraps to home, and previous from home
    // wraps to game.
    EXPECT_EQ(model.getNextPageEvent(), Page::HOME_PAGE);
    model.updateCurrentPage(Page::HOME_PAGE.text());
    EXPECT_EQ(model.getPreviousPageEvent(), Page::GAME_PAGE);
}

}  // namespace
}  // namespace tessaro
