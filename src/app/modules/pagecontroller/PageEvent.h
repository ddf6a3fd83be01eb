/*
 * Defines the event that drives navigation, in which an event type doubles as a page name. A page
 * constant can therefore stand in a route table, be compared with an event's type, and be
 * dispatched to show that page. Route names are plain text instead, because a route is requested
 * through an event that carries its name.
 */
#pragma once

#include "app/modules/pagecontroller/RouteVO.h"
#include "platform/events/Event.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaro {

/// Names the page to show now, or asks for the next page, the previous page or the end of the current one.
class PageEvent : public platform::Event {
public:
    // Requests rather than pages, although they are written in the same type as the page names
    // below.
    static constexpr platform::EventType<PageEvent> NEXT_PAGE{"nextPage"};
    static constexpr platform::EventType<PageEvent> BACK_PAGE{"backPage"};
    static constexpr platform::EventType<PageEvent> DESTROY_PAGE{"destroyPage"};

    static constexpr PageName FIRST_TIME_LOADING_PAGE{"firstTimeLoadingPage"};
    static constexpr PageName LOGIN_PAGE{"tessaroLoginPage"};
    static constexpr PageName HOME_PAGE{"tessaroHomePage"};
    static constexpr PageName SETTINGS_PAGE{"tessaroSettingsPage"};
    static constexpr PageName CREDITS_PAGE{"tessaroCreditsPage"};
    static constexpr PageName STATS_PAGE{"tessaroStatsPage"};
    static constexpr PageName CREATE_PAGE{"tessaroCreateGamePage"};
    static constexpr PageName GAME_PAGE{"tessaroGamePage"};
    static constexpr PageName FIND_FRIENDS_FACEBOOK_PAGE{"tessaroFindFriendsFacebookPage"};
    static constexpr PageName FIND_FRIENDS_EMAIL_PAGE{"tessaroFindFriendsEmailPage"};

    // Matched by text against RouteVO::routeName; a name without a match starts nothing.
    static constexpr const char* FIRST_TIME_LOADING_ROUTE = "firstTimeLoadingRoute";
    static constexpr const char* LOGIN_ROUTE = "loginRoute";
    static constexpr const char* MAIN_ROUTE = "mainRoute";
    static constexpr const char* SETTINGS_ROUTE = "settingsRoute";
    static constexpr const char* STATS_ROUTE = "statsRoute";
    static constexpr const char* FIND_FRIENDS_FB_ROUTE = "findFriendsFacebookRoute";
    static constexpr const char* FIND_FRIENDS_EMAIL_ROUTE = "findFriendsEmailRoute";

    /// Every route of the app. No page stands in it twice.
    static const std::vector<RouteVO> PAGE_ROUTES;

    // A template, so that a derived event can pass its own kind of type, as RouteEvent does with
    // EventType<RouteEvent>.
    template <class EventClass>
    explicit PageEvent(platform::EventType<EventClass> type, std::string overrideAnimationIn = {},
                       bool autoDestroyPage = true)
        : Event(type), autoDestroyPage(autoDestroyPage), _overrideAnimationIn(std::move(overrideAnimationIn)) {}

    // Only the exact text "true" counts: "false" and "TRUE" both give false here, yet both count
    // as set below.
    [[nodiscard]] bool overrideAnimationIn() const { return _overrideAnimationIn == "true"; }
    [[nodiscard]] bool overrideAnimationHasBeenSet() const { return !_overrideAnimationIn.empty(); }

    /// Whether showing this page destroys the one before it.
    bool autoDestroyPage;

private:
    // Text and not a flag, so that empty can mean that the sender made no choice.
    std::string _overrideAnimationIn;
};

}  // namespace tessaro
